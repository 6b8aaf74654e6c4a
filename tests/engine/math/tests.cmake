ak_test(NAME test_math LABEL foundation SOURCES ${AK_TEST_DIR}/MathTest.cpp)
