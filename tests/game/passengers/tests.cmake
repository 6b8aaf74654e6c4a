ak_test(NAME test_passengers LABEL trip SOURCES
  ${AK_TEST_DIR}/HalteBehaviourTest.cpp
  ${AK_TEST_DIR}/PassengerBehaviourTest.cpp
  ${AK_TEST_DIR}/TerminalBehaviourTest.cpp
  ${AK_TEST_DIR}/KernekBehaviourTest.cpp)
ak_test(NAME test_telolet LABEL controls SOURCES
  ${AK_TEST_DIR}/TeloletTest.cpp
  ${AK_TEST_DIR}/CrowdAreaTest.cpp)
