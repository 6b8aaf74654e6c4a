# The play-time span type is tested here too: the core's own test list belongs to the runtime.
ak_test(NAME test_save_store LABEL storage
        SOURCES ${AK_TEST_DIR}/SaveStoreManagerTest.cpp
                ${PROJECT_SOURCE_DIR}/tests/engine/core/TimeSpanTest.cpp)
if(TARGET PkgConfig::HTTPLIB)
  ak_test(NAME test_varko_updater LABEL storage hardening
          SOURCES ${AK_TEST_DIR}/VarkoUpdaterTest.cpp
          LIBS PkgConfig::HTTPLIB)
endif()
ak_test(NAME test_save_store_hardening LABEL hardening
        SOURCES ${AK_TEST_DIR}/FullDiskPlayTest.cpp)
