ak_test(NAME test_vehicle LABEL packages SOURCES
  ${AK_TEST_DIR}/VehicleControllerTest.cpp
  ${AK_TEST_DIR}/VehicleCameraTest.cpp
  ${AK_TEST_DIR}/DashboardTest.cpp
  ${AK_TEST_DIR}/AICarControllerTest.cpp
  ${AK_TEST_DIR}/VehicleYardTest.cpp)
