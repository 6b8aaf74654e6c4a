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
  PASS_REGULAR_EXPRESSION [[route: press Agree
.*\[ +3.02\] scene Agreement unloaded. 1 objects in the loaded scenes
.*scene Splash loaded. 9 objects in the loaded scenes
.*scene Home loaded. 28 objects in the loaded scenes
.*scene Splash unloaded. 20 objects in the loaded scenes
.*route: press Jakarta
.*route: press Drive
.*scene Home unloaded. 1 objects in the loaded scenes
.*scene Loading loaded. 9 objects in the loaded scenes
.*scene Essential loaded.*
.*scene TestTown loaded.*
.*trip start at TerminalA
.*scene Loading unloaded.*
.*door open at Halte-01.*
.*trip end: [1-9] seated, displayed distance [0-9.]+. passenger bonus [1-9][0-9]*, distance bonus [1-9][0-9]*, telolet bonus 0, total [1-9][0-9]*. wallet 1000000
.*result closed: credited [1-9][0-9]*, wallet 100[0-9]+
.*route: press LobbyButton
.*scene Essential unloaded.*
.*scene TestTown unloaded. 1 objects in the loaded scenes
.*scene Splash loaded. 9 objects in the loaded scenes
.*scene Home loaded. 28 objects in the loaded scenes
.*scene Splash unloaded. 20 objects in the loaded scenes
.*end of the run: 1 trip\(s\) ended
exit=0]])
