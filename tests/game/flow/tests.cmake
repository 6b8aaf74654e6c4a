ak_test(NAME test_flow LABEL flow SOURCES
  ${AK_TEST_DIR}/MapManagerTest.cpp
  ${AK_TEST_DIR}/StartFlowTest.cpp)
ak_window_test(NAME flow_window LABEL flow TIMEOUT 1800 SOURCES ${AK_TEST_DIR}/FlowWindowTest.cpp)

# The scripted flow headless: each scene as it comes and goes, the trip, and the lobby again with
# the objects it had the first time.
add_test(NAME flow_full_flow_headless
         COMMAND sh -c "\"$0\" --headless --script \"$1\" 2>&1; echo exit=$?" $<TARGET_FILE:antarkota>
                 ${PROJECT_SOURCE_DIR}/content/scripts/full-flow.json)
set_tests_properties(flow_full_flow_headless PROPERTIES LABELS flow
  PASS_REGULAR_EXPRESSION [[scene loaded: Agreement.*
.*route: press Agree
\[ +3.02\] scene unloaded: Agreement
.*scene loaded: Splash. 22 objects in the scenes
.*scene loaded: Home. 89 objects in the scenes
.*scene unloaded: Splash
.*route: press Jakarta
.*route: press Drive
.*scene unloaded: Home
.*scene loaded: Loading
.*scene loaded: Essential
.*trip start at TerminalA
.*scene loaded: TestTown
.*scene unloaded: Loading
.*trip end: 2 seated, displayed distance 7.65. passenger bonus 450, distance bonus 229, telolet bonus 0, total 679. wallet 1000000
.*result closed: credited 679, wallet 1000679
.*route: press LobbyButton
.*scene unloaded: Essential
.*scene unloaded: TestTown
.*scene loaded: Splash. 22 objects in the scenes
.*scene loaded: Home. 89 objects in the scenes
.*scene unloaded: Splash
.*end of the run: 1 trip\(s\) ended
exit=0]])
