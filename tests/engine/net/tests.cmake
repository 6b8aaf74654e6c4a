if(TARGET PkgConfig::HTTPLIB)
  ak_test(NAME test_web_request LABEL storage
          SOURCES ${AK_TEST_DIR}/WebRequestTest.cpp
          LIBS PkgConfig::HTTPLIB)
endif()
