ak_test(NAME test_bus LABEL bus SOURCES
  ${AK_TEST_DIR}/MoneyManagerTest.cpp
  ${AK_TEST_DIR}/BusElementAssistantTest.cpp
  ${AK_TEST_DIR}/GameManagerTest.cpp
  ${AK_TEST_DIR}/BusRoadTest.cpp
  ${AK_TEST_DIR}/../infra/InstanceRulesTest.cpp)
ak_test(NAME test_horns LABEL controls SOURCES ${AK_TEST_DIR}/HornTest.cpp)
ak_test(NAME test_controls LABEL controls SOURCES ${AK_TEST_DIR}/BusEffectsTest.cpp)
