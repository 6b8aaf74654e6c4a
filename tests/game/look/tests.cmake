ak_test(NAME test_town_look LABEL look SOURCES
  ${AK_TEST_DIR}/TestTownLookTest.cpp)
