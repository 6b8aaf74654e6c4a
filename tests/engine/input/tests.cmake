ak_test(NAME test_input LABEL presentation hardening SOURCES
  ${AK_TEST_DIR}/InputStateTest.cpp
  ${AK_TEST_DIR}/InputScriptTest.cpp)
