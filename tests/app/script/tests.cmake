ak_test(NAME test_script_file LABEL hardening LIBS ak_app SOURCES ${AK_TEST_DIR}/ScriptFileTest.cpp)
