ak_test(NAME test_passengers LABEL trip drives SOURCES
  ${AK_TEST_DIR}/HalteBehaviourTest.cpp
  ${AK_TEST_DIR}/PassengerBehaviourTest.cpp
  ${AK_TEST_DIR}/TerminalBehaviourTest.cpp
  ${AK_TEST_DIR}/KernekBehaviourTest.cpp)
