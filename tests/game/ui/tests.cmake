ak_test(NAME test_hud LABEL hud SOURCES
  ${AK_TEST_DIR}/UIManagerTest.cpp)
