ak_test(NAME test_road LABEL roads SOURCES
  ${AK_TEST_DIR}/TriggerCheckSpeedTest.cpp)
ak_test(NAME test_crossing LABEL world SOURCES
  ${AK_TEST_DIR}/TrainGateTest.cpp
  ${AK_TEST_DIR}/TestTownCrossingTest.cpp)
ak_test(NAME test_rules_lights LABEL rules SOURCES
  ${AK_TEST_DIR}/TrafficLampTest.cpp
  ${AK_TEST_DIR}/TilangDetectorTest.cpp)
