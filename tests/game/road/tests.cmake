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

# The refuelling drive headless, twice, the same transcript: a third of a tank to full, with the
# fuel and the wallet before and after.
add_test(NAME rules_refuel COMMAND sh ${PROJECT_SOURCE_DIR}/tests/game/trip/trip.sh $<TARGET_FILE:antarkota>)
set_tests_properties(rules_refuel PROPERTIES LABELS rules ENVIRONMENT "SCRIPT=content/scripts/refuel.json"
  PASS_REGULAR_EXPRESSION [[same transcript twice
\[ +0.02\] trip start at TerminalA
.*route: stopped in PumpBayA, 0.[0-9] m [a-z ]+ its middle. the fuel prompt shows
.*route: fuel set to 21.67 of 65.00 L
.*fuel purchase open: fuel 21.67 of 65.00 L, wallet 1000000
.*fuel bought: 43.33 L for 10833, wallet 989167
.*refill done: fuel 65.[0-9]+ of 65.00 L
.*exit=0]])
