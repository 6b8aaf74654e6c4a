ak_test(NAME test_text LABEL presentation SOURCES
  ${AK_TEST_DIR}/TextFormatTest.cpp
  ${AK_TEST_DIR}/CultureTest.cpp)
