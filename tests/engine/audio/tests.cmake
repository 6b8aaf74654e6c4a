ak_test(NAME test_audio_source LABEL presentation SOURCES ${AK_TEST_DIR}/AudioSourceTest.cpp)
