ak_test(NAME test_road LABEL roads SOURCES
  ${AK_TEST_DIR}/TriggerCheckSpeedTest.cpp)
ak_test(NAME test_crossing LABEL world SOURCES
  ${AK_TEST_DIR}/TrainGateTest.cpp
  ${AK_TEST_DIR}/TestTownCrossingTest.cpp)
ak_test(NAME test_checkpoints LABEL flow SOURCES
  ${AK_TEST_DIR}/CheckPointTest.cpp
  ${AK_TEST_DIR}/CheckDistanceTest.cpp
  ${AK_TEST_DIR}/TownDetectorTest.cpp)
ak_test(NAME test_fuel_station LABEL rules SOURCES
  ${AK_TEST_DIR}/FuelStationTest.cpp)
ak_test(NAME test_rules_lights LABEL rules SOURCES
  ${AK_TEST_DIR}/TrafficLampTest.cpp
  ${AK_TEST_DIR}/TilangDetectorTest.cpp
  ${AK_TEST_DIR}/PoliceSceneTest.cpp
  ${AK_TEST_DIR}/TestTownJunctionTest.cpp)
# Running the test town's red light by route script (twice, the same transcript): the bus stops
# for the police, the police scene and view 3, the ticket of 1000 paid, control back, and the
# bus drives on. (No ';' in a pass expression: ctest would split it.)
add_test(NAME rules_red_light_drive COMMAND sh ${AK_TEST_DIR}/red-light.sh $<TARGET_FILE:antarkota>)
set_tests_properties(rules_red_light_drive PROPERTIES LABELS "rules;drives" TIMEOUT 300
  PASS_REGULAR_EXPRESSION [[same transcript twice
.*route: standing at a stop line
.*red light: the bus is past a stop line on red
\[ +[0-9.]+\] police: whistle at [0-9.]+ km/h. brake on, power cut, control taken
\[ +[0-9.]+\] bus placed at \(-2.8, 0.5, 166.0\)[^
]*
.*ticket: fine 1000 to pay. police car and officer beside the bus, the officer 0.[01] m from the driver. camera view 3. the bus at 0.0 km/h. wallet 1000000
.*route: press PayTicketButton
\[ +[0-9.]+\] ticket closed: wallet 999000. control back
.*route: in Halte-01 at [0-9.]+ km/h
.*exit=0]])
