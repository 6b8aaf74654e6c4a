ak_test(NAME test_drive_recording LABEL hardening LIBS ak_app SOURCES ${AK_TEST_DIR}/DriveRecordingTest.cpp)
