ak_test(NAME test_data_folder LABEL storage
        SOURCES ${AK_TEST_DIR}/DataFolderTest.cpp
                ${AK_TEST_DIR}/JsonReaderTest.cpp)
