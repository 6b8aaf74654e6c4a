ak_test(NAME test_hud LABEL hud LIBS ak_app SOURCES
  ${AK_TEST_DIR}/UIManagerTest.cpp
  ${AK_TEST_DIR}/HudDashboardTest.cpp
  ${AK_TEST_DIR}/WidgetsTest.cpp)
