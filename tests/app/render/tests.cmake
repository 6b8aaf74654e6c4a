ak_test(NAME test_obj_mesh LABEL hardening LIBS ak_app SOURCES ${AK_TEST_DIR}/ObjMeshTest.cpp)
