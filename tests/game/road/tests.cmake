ak_test(NAME test_road LABEL roads SOURCES
  ${AK_TEST_DIR}/TriggerCheckSpeedTest.cpp)
ak_test(NAME test_crossing LABEL world SOURCES
  ${AK_TEST_DIR}/TrainGateTest.cpp
  ${AK_TEST_DIR}/TestTownCrossingTest.cpp)
ak_test(NAME test_checkpoints LABEL flow SOURCES
  ${AK_TEST_DIR}/CheckPointTest.cpp
  ${AK_TEST_DIR}/CheckDistanceTest.cpp
  ${AK_TEST_DIR}/TownDetectorTest.cpp)
# Past terminal B to the north-west corner and east along the north road (town-edge.sh: twice,
# the same transcript): the road scene comes in as the bus nears the corner, stays while it is
# about it and goes 5 s after the bus has left the detector's box.
add_test(NAME flow_town_edge_streaming COMMAND sh ${AK_TEST_DIR}/town-edge.sh $<TARGET_FILE:antarkota>)
set_tests_properties(flow_town_edge_streaming PROPERTIES LABELS "flow;drives" TIMEOUT 300
  PASS_REGULAR_EXPRESSION [[same transcript twice
\[ +0.02\] trip start at TerminalA
.*trip end: 2 seated.*route: drive to CheckPoint-03, [0-9]+ m by the road
\[ +[0-9.]+\] scene TST-BDG loaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] route: in CheckPoint-03 at [0-9.]+ km/h
\[ +[0-9.]+\] route: drive to CrowdArea-NorthEast, [0-9]+ m by the road
\[ +[0-9.]+\] route: in CrowdArea-NorthEast at [0-9.]+ km/h
\[ +[0-9.]+\] scene TST-BDG unloaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] end of the run: 1 trip\(s\) ended
exit=0]])
