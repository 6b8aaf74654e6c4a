ak_test(NAME test_audio LABEL packages SOURCES ${AK_TEST_DIR}/AudioToolkitTest.cpp)
ak_test(NAME test_audio_files LABEL hardening SOURCES ${AK_TEST_DIR}/AudioLibraryBadFileTest.cpp)
