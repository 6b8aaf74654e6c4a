ak_test(NAME test_savefile LABEL storage
        SOURCES ${AK_TEST_DIR}/SaveFileTest.cpp
                ${AK_TEST_DIR}/DamagedFileTest.cpp
                ${AK_TEST_DIR}/PlayerPrefsTest.cpp
                ${AK_TEST_DIR}/CrashSafetyTest.cpp
        LIBS SQLite::SQLite3)

ak_test(NAME test_savefile_hardening LABEL hardening
        SOURCES ${AK_TEST_DIR}/FullDiskTest.cpp)
