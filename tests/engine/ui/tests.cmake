ak_test(NAME test_ui LABEL presentation SOURCES
  ${AK_TEST_DIR}/RectTransformTest.cpp
  ${AK_TEST_DIR}/ControlTest.cpp
  ${AK_TEST_DIR}/ToggleTest.cpp)
