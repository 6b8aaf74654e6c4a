ak_test(NAME test_audio LABEL packages SOURCES ${AK_TEST_DIR}/AudioToolkitTest.cpp)
