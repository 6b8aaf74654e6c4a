ak_test(NAME test_core LABEL foundation SOURCES
  ${AK_TEST_DIR}/LifecycleTest.cpp
  ${AK_TEST_DIR}/HandleTest.cpp
  ${AK_TEST_DIR}/DelayedCallTest.cpp
  ${AK_TEST_DIR}/RoutineTest.cpp
  ${AK_TEST_DIR}/EventTest.cpp
  ${AK_TEST_DIR}/RandomTest.cpp
  ${AK_TEST_DIR}/MessageTest.cpp
  ${AK_TEST_DIR}/TransformTest.cpp)

ak_test(NAME test_core_hardening LABEL hardening SOURCES
  ${AK_TEST_DIR}/SubscriberLivenessTest.cpp)

# Setting a part's whole local pose at once, as animated figures do every frame.
ak_test(NAME test_core_pose LABEL performance SOURCES
  ${AK_TEST_DIR}/LocalPoseTest.cpp)
