ak_test(NAME test_pool LABEL roads SOURCES
  ${AK_TEST_DIR}/ObjectPoolTest.cpp
  ${AK_TEST_DIR}/PassengerPoolTest.cpp)
