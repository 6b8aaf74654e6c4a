ak_test(NAME test_traffic LABEL roads SOURCES
  ${AK_TEST_DIR}/WaypointTest.cpp
  ${AK_TEST_DIR}/SpawnCandidateTest.cpp
  ${AK_TEST_DIR}/WaypointAlterTest.cpp
  ${AK_TEST_DIR}/PlayerDetectorTest.cpp
  ${AK_TEST_DIR}/WaypointRoadTest.cpp)
ak_test(NAME test_traffic_ai LABEL trip SOURCES
  ${AK_TEST_DIR}/AIWheelDriveTest.cpp
  ${AK_TEST_DIR}/AIManagerTest.cpp
  ${AK_TEST_DIR}/SpawnerTest.cpp
  ${AK_TEST_DIR}/SpawnPointTest.cpp)
ak_test(NAME test_traffic_hardening LABEL hardening SOURCES
  ${AK_TEST_DIR}/TestTownTrafficTest.cpp)
ak_test(NAME test_ai_vehicles LABEL ai-vehicles SOURCES
  ${AK_TEST_DIR}/VarkoAITest.cpp
  ${AK_TEST_DIR}/VarkoBusAITest.cpp
  ${AK_TEST_DIR}/TestTownAIBusTest.cpp)
ak_test(NAME test_raycast_vehicles LABEL ai-vehicles SOURCES
  ${AK_TEST_DIR}/SimpleAITest.cpp
  ${AK_TEST_DIR}/SimpleAISpawnerTest.cpp
  ${AK_TEST_DIR}/VarkoAI2Test.cpp)
# Half an hour of the test town's traffic, twice: nothing locks, the object counts stay flat.
ak_test(NAME test_traffic_soak LABEL ai-vehicles SOURCES
  ${AK_TEST_DIR}/TrafficSoakTest.cpp)
