ak_test(NAME test_road LABEL roads SOURCES
  ${AK_TEST_DIR}/TriggerCheckSpeedTest.cpp)
