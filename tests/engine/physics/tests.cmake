ak_test(NAME test_physics LABEL physics SOURCES
  ${AK_TEST_DIR}/TriggerTest.cpp
  ${AK_TEST_DIR}/QueryTest.cpp
  ${AK_TEST_DIR}/WheelColliderTest.cpp
  ${AK_TEST_DIR}/BodyTest.cpp
  ${AK_TEST_DIR}/RayShapesTest.cpp)
ak_test(NAME test_physics_membership LABEL performance SOURCES
  ${AK_TEST_DIR}/MembershipTest.cpp)
ak_test(NAME test_physics_pairs LABEL performance SOURCES
  ${AK_TEST_DIR}/PairTrackerTest.cpp)
ak_test(NAME test_physics_overlap LABEL performance SOURCES
  ${AK_TEST_DIR}/ShapeOverlapTest.cpp)
# It compares our overlap tests with Bullet's own narrow phase, so it alone sees Bullet.
target_include_directories(test_physics_overlap SYSTEM PRIVATE ${BULLET_INCLUDE_DIRS})
target_link_libraries(test_physics_overlap PRIVATE ${BULLET_LIBRARIES})
