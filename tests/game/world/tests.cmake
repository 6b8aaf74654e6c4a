ak_test(NAME test_world LABEL world SOURCES
  ${AK_TEST_DIR}/SkyCycleTest.cpp
  ${AK_TEST_DIR}/WeatherTest.cpp
  ${AK_TEST_DIR}/SunAndSkyCameraTest.cpp
  ${AK_TEST_DIR}/QualityManagerTest.cpp
  ${AK_TEST_DIR}/DynamicLODTest.cpp
  ${AK_TEST_DIR}/SceneryHelpersTest.cpp)
