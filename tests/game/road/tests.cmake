ak_test(NAME test_road LABEL roads SOURCES
  ${AK_TEST_DIR}/TriggerCheckSpeedTest.cpp)
ak_test(NAME test_crossing LABEL world SOURCES
  ${AK_TEST_DIR}/TrainGateTest.cpp
  ${AK_TEST_DIR}/TestTownCrossingTest.cpp)
ak_test(NAME test_checkpoints LABEL flow SOURCES
  ${AK_TEST_DIR}/CheckPointTest.cpp
  ${AK_TEST_DIR}/CheckDistanceTest.cpp
  ${AK_TEST_DIR}/TownDetectorTest.cpp)
ak_test(NAME test_fuel_station LABEL rules SOURCES
  ${AK_TEST_DIR}/FuelStationTest.cpp)
