ak_test(NAME test_flow LABEL flow SOURCES
  ${AK_TEST_DIR}/MapManagerTest.cpp
  ${AK_TEST_DIR}/StartFlowTest.cpp)
