ak_test(NAME test_physics LABEL physics SOURCES
  ${AK_TEST_DIR}/TriggerTest.cpp
  ${AK_TEST_DIR}/QueryTest.cpp
  ${AK_TEST_DIR}/WheelColliderTest.cpp
  ${AK_TEST_DIR}/BodyTest.cpp
  ${AK_TEST_DIR}/RayShapesTest.cpp)
ak_test(NAME test_physics_membership LABEL performance SOURCES
  ${AK_TEST_DIR}/MembershipTest.cpp)
