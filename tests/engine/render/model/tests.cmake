ak_test(NAME test_models LABEL look hardening SOURCES
  ${AK_TEST_DIR}/MeshCheck.cpp
  ${AK_TEST_DIR}/PartShapesTest.cpp
  ${AK_TEST_DIR}/ModelFileTest.cpp
  ${AK_TEST_DIR}/ContentModelsTest.cpp
  ${AK_TEST_DIR}/CodeTexturesTest.cpp
  ${AK_TEST_DIR}/MeshRowTest.cpp)
