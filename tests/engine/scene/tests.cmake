ak_test(NAME test_scenes LABEL scenes hardening SOURCES
  ${AK_TEST_DIR}/SceneFileTest.cpp
  ${AK_TEST_DIR}/SceneErrorTest.cpp
  ${AK_TEST_DIR}/InstantiateTest.cpp
  ${AK_TEST_DIR}/SceneManagerTest.cpp
  ${AK_TEST_DIR}/BuildListTest.cpp)
ak_test(NAME test_scenes_required LABEL flow scenes SOURCES
  ${AK_TEST_DIR}/RequiredSceneTest.cpp)
