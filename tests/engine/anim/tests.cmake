ak_test(NAME test_anim LABEL presentation SOURCES
  ${AK_TEST_DIR}/AnimatorTest.cpp
  ${AK_TEST_DIR}/AnimationTest.cpp)

ak_test(NAME test_rig LABEL look SOURCES
  ${AK_TEST_DIR}/PartRigTest.cpp)

ak_test(NAME test_anim_lookup LABEL performance SOURCES
  ${AK_TEST_DIR}/AnimatorLookupTest.cpp)
