ak_test(NAME test_passengers LABEL trip drives SOURCES
  ${AK_TEST_DIR}/HalteBehaviourTest.cpp
  ${AK_TEST_DIR}/PassengerBehaviourTest.cpp
  ${AK_TEST_DIR}/TerminalBehaviourTest.cpp
  ${AK_TEST_DIR}/KernekBehaviourTest.cpp)
ak_test(NAME test_telolet LABEL controls SOURCES
  ${AK_TEST_DIR}/TeloletTest.cpp
  ${AK_TEST_DIR}/CrowdAreaTest.cpp
  ${AK_TEST_DIR}/TestTownCrowdTest.cpp)

# The first trip with the telolet horn, end to end (telolet-drive.sh: twice, the same
# transcript): answered at the first group of children, a second horn there counts nothing more,
# the second group calls as the bus passes and falls quiet, so the horn at the terminal is
# ignored; the trip pays a telolet bonus of 100.
add_test(NAME controls_telolet_trip COMMAND sh ${AK_TEST_DIR}/telolet-drive.sh $<TARGET_FILE:antarkota>)
set_tests_properties(controls_telolet_trip PROPERTIES LABELS "controls;drives" TIMEOUT 300
  PASS_REGULAR_EXPRESSION [[same transcript twice
\[ +0.02\] trip start at TerminalA
.*\] TeloletGroup-01 calling
\[ +[0-9.]+\] route: in TeloletGroup-01 at [0-9.]+ km/h
\[ +[0-9.]+\] route: press Telolet1Button
\[ +[0-9.]+\] telolet horn
\[ +[0-9.]+\] route: wait 2 seconds
\[ +[0-9.]+\] TeloletGroup-01 cheers: 1 answered call\(s\) this trip
\[ +[0-9.]+\] route: press Telolet2Button
\[ +[0-9.]+\] telolet horn
\[ +[0-9.]+\] route: drive to Halte-01.*door closed at Halte-01.*
\[ +[0-9.]+\] TeloletGroup-02 calling
\[ +[0-9.]+\] TeloletGroup-02 quiet
.*route: stopped in TerminalB[^
]*
\[ +[0-9.]+\] route: press Telolet1Button
\[ +[0-9.]+\] telolet horn
\[ +[0-9.]+\] route: open the door
\[ +[0-9.]+\] trip end: 1 seated, displayed distance 7.65. passenger bonus 225, distance bonus 229, telolet bonus 100, total 554. wallet 1000000
.*result closed: credited 554, wallet 1000554
.*end of the run: 1 trip\(s\) ended
exit=0]])
