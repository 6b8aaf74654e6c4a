ak_test(NAME test_world LABEL world SOURCES
  ${AK_TEST_DIR}/QualityManagerTest.cpp
  ${AK_TEST_DIR}/DynamicLODTest.cpp
  ${AK_TEST_DIR}/SceneryHelpersTest.cpp)
