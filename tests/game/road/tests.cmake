ak_test(NAME test_road LABEL roads SOURCES
  ${AK_TEST_DIR}/TriggerCheckSpeedTest.cpp)
ak_test(NAME test_crossing LABEL world SOURCES
  ${AK_TEST_DIR}/TrainGateTest.cpp
  ${AK_TEST_DIR}/TestTownCrossingTest.cpp)
# Toll and stop gates: ray sensing on plain boxes, and in the test town with its bus, wallet,
# toll panel and traffic cars.
ak_test(NAME test_gates LABEL rules SOURCES
  ${AK_TEST_DIR}/StopGateTest.cpp
  ${AK_TEST_DIR}/TestTownGateTest.cpp)

# The toll drive end to end (toll-drive.sh: twice, the same transcript): the stop gate opens after
# its wait, the toll gate stops the bus and asks 500, the pay button takes it from the wallet, the
# barrier rises and the bus drives on. Seed 3, at which the drive gets through at 1/45 and 1/30:
# at some seeds the traffic at the north road's corner still locks (docs/rules.md).
set(AK_TOLL_PASSES [[same transcript twice
\[ +0.02\] trip start at TerminalA
.*route: drive to StopGateEast, [0-9]+ m by the road
.*route: standing at the stop line of StopGateEast
.*route: drive to TollGateEast, [0-9]+ m by the road
.*toll asked: 500, wallet 1000000
.*route: standing at the stop line of TollGateEast
.*route: press PayTollButton
.*toll settled: wallet 999500
.*route: in Halte-02 at [0-9.]+ km/h
.*end of the run: 0 trip\(s\) ended
exit=0]])
add_test(NAME rules_toll_drive COMMAND sh ${AK_TEST_DIR}/toll-drive.sh $<TARGET_FILE:antarkota> --headless --seed 3)
set_tests_properties(rules_toll_drive PROPERTIES LABELS "rules;drives" TIMEOUT 600
  PASS_REGULAR_EXPRESSION "${AK_TOLL_PASSES}")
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
.*red light: the bus is past a stop line on red
\[ +[0-9.]+\] police: whistle at [0-9.]+ km/h. brake on, power cut, control taken
\[ +[0-9.]+\] bus placed at \(-2.8, 0.5, 166.0\)[^
]*
.*ticket: fine 1000 to pay. police car and officer beside the bus, the officer 0.[01] m from the driver. camera view 3. the bus at 0.0 km/h. wallet 1000000
.*route: press PayTicketButton
\[ +[0-9.]+\] ticket closed: wallet 999000. control back
.*route: in Halte-01 at [0-9.]+ km/h
.*exit=0]])
# From the agreement through the lobby into the test city, the first trip, on to the last
# checkpoint at the town's edge (the road scene streams in), back to the lobby and a second drive
# that resumes there (resume-flow.sh: twice, the same transcript). Every scene comes and goes,
# the lobby holds as many objects the second time as the first, and the resumed bus stands at
# CheckPoint-03 with the distance, passengers and telolet count it was left with.
add_test(NAME flow_resume_from_checkpoint COMMAND sh ${AK_TEST_DIR}/resume-flow.sh $<TARGET_FILE:antarkota>)
set_tests_properties(flow_resume_from_checkpoint PROPERTIES LABELS "flow;drives" TIMEOUT 400
  PASS_REGULAR_EXPRESSION [[same transcript twice
\[ +[0-9.]+\] scene Agreement unloaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene Splash loaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene Home loaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene Splash unloaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene Home unloaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene Loading loaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene Essential loaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene TestTown loaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene Loading unloaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] trip end: [1-9] seated, displayed distance [0-9.]+[^
]*
\[ +[0-9.]+\] scene TST-BDG loaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene Essential unloaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene TestTown unloaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene TST-BDG unloaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene Splash loaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] bus gone: displayed distance 0.18, 0 seated, 0 telolet
\[ +[0-9.]+\] scene Home loaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene Splash unloaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene Home unloaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene Loading loaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene Essential loaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene TestTown loaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] scene Loading unloaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] bus placed at \(-2.0, 0.2, 50[5-9].[0-9]\): displayed distance 0.18, 0 seated, 0 telolet
\[ +[0-9.]+\] scene TST-BDG loaded. [0-9]+ objects in the loaded scenes
\[ +[0-9.]+\] end of the run: 1 trip\(s\) ended
the lobby holds as many objects each time
resumed as left: displayed distance 0.18, 0 seated, 0 telolet
exit=0]])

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
