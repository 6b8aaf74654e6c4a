# The first trip end to end, as the README runs it: twice, the same transcript, and the trip it
# tells of (passengers board at Halte-01 and are paid for at terminal B; closing the result
# credits the wallet with the total and starts the next trip there).
add_test(NAME trip_first_trip_end_to_end
         COMMAND sh -c "run() { \"$0\" --headless --scene TestTown --script content/scripts/first-trip.json 2>/dev/null; }
                        a=$(run); code=$?; b=$(run)
                        [ \"$a\" = \"$b\" ] && echo 'same transcript twice'; echo \"$a\"; echo exit=$code"
                 $<TARGET_FILE:antarkota>)
set_tests_properties(trip_first_trip_end_to_end PROPERTIES LABELS trip
  PASS_REGULAR_EXPRESSION "same transcript twice\n\\[ +0.02\\] trip start at TerminalA\n.*door open at Halte-01.*passengers: [1-9] on board, [1-9] seated\n.*door closed at Halte-01.*trip end: [1-9] seated, displayed distance [0-9.]+; passenger bonus [1-9][0-9]*, distance bonus [1-9][0-9]*, telolet bonus 0, total [1-9][0-9]*; wallet 1000000\n.*door open at TerminalB.*passengers: 0 on board.*result closed: credited [1-9][0-9]*, wallet 100[0-9]+\n.*trip start at TerminalB\n.*end of the run: 1 trip\\(s\\) ended\nexit=0")
