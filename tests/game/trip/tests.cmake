# The first trip end to end by its route script, as the README runs it (trip.sh: twice, the same
# transcript). With the default seed and step the outcome is exact: where the door opens, who
# boards, what the trip pays. (No ';' in a pass expression: ctest would split it in two and
# pass on either half.)
add_test(NAME trip_first_trip_end_to_end COMMAND sh ${AK_TEST_DIR}/trip.sh $<TARGET_FILE:antarkota>)
set_tests_properties(trip_first_trip_end_to_end PROPERTIES LABELS "trip;drives"
  PASS_REGULAR_EXPRESSION [[same transcript twice
\[ +0.02\] trip start at TerminalA
.*route: stopped in Halte-01, 0.[0-9] m [a-z ]+ its middle. the door is offered
.*door open at Halte-01, displayed distance 3.65
.*passengers: 5 on board, 5 seated
\[ +[0-9.]+\] route: boarded, 5 seated
.*door closed at Halte-01, displayed distance 3.65
.*route: stopped in TerminalB, 0.[0-9] m [a-z ]+ its middle. the door is offered
.*trip end: 5 seated, displayed distance 7.65. passenger bonus 1125, distance bonus 229, telolet bonus 0, total 1354. wallet 1000000
.*door open at TerminalB, displayed distance 7.65
.*passengers: 0 on board, 5 seated
.*result closed: credited 1354, wallet 1001354
.*trip start at TerminalB
.*end of the run: 1 trip\(s\) ended
exit=0]])

# A sample of seeds at each step the route script must handle, among them drives where traffic
# stands in the bus's lane and the driver goes round it (23 at 1/60: a car drives off beside the
# bus) or backs up (20 at 1/45, whose stop the bus once served from the kerb, its door in the
# middle of the waiting line): each trip completes, boards and pays.
foreach(case "16;0.0222222222;45" "20;0.0166666667;60" "27;0.0333333333;30" "20;0.0222222222;45" "23;0.0166666667;60")
  list(GET case 0 seed)
  list(GET case 1 dt)
  list(GET case 2 rate)
  add_test(NAME trip_first_trip_seed_${seed}_at_1_${rate}
           COMMAND sh ${AK_TEST_DIR}/trip.sh $<TARGET_FILE:antarkota> --seed ${seed} --dt ${dt})
  set_tests_properties(trip_first_trip_seed_${seed}_at_1_${rate} PROPERTIES LABELS "trip;drives"
    PASS_REGULAR_EXPRESSION [[same transcript twice
.*door open at Halte-01.*route: boarded, [1-9] seated
.*trip end: [1-9] seated, displayed distance [0-9.]+. passenger bonus [1-9][0-9]*, distance bonus [1-9][0-9]*, telolet bonus 0, total [1-9][0-9]*. wallet 1000000
.*door open at TerminalB.*passengers: 0 on board.*result closed: credited [1-9][0-9]*, wallet 100[0-9]+
.*end of the run: 1 trip\(s\) ended
exit=0]])
endforeach()
