# The route driver and drive recordings, end to end through the game's executable.
# unreachable: each kind of target the driver cannot reach ends the run with its reason and
# exit 3 (the blocked one after the driver's 60 s bound: the timeout guards against a hang).
add_test(NAME drives_unreachable_targets
         COMMAND sh ${AK_TEST_DIR}/unreachable.sh $<TARGET_FILE:antarkota> ${AK_TEST_DIR}/DeadEndRoad.json
                 ${CMAKE_CURRENT_BINARY_DIR}/drives-unreachable)
set_tests_properties(drives_unreachable_targets PROPERTIES LABELS drives TIMEOUT 240
  PASS_REGULAR_EXPRESSION [[drive to Nowhere: no active object named Nowhere
exit=3
.*drive to Island: no route: no lane that serves it passes within 25 m
exit=3
.*drive to Behind: no route: no way by the road leads there from the bus
exit=3
.*drive to Depot: blocked for 60 s, 1[0-9][0-9] m short of Depot, by Wall
exit=3]])

# A recorded drive replays to the same transcript, frame for frame; one input changed in the
# recording is found at its frame. Headless and in the window alike.
set(AK_REPLAY_PASSES [[step 0.0222222228
recorded exit=0
replayed exit=0
\[info\] replay: all [0-9]+ frames match the recording
same transcript
the drive reached Halte-01
tampered exit=4
\[error\] replay: diverged at frame 200: ]])
add_test(NAME drives_record_replay
         COMMAND sh ${AK_TEST_DIR}/replay.sh $<TARGET_FILE:antarkota> ${AK_TEST_DIR}/to-halte.txt
                 ${CMAKE_CURRENT_BINARY_DIR}/drives-replay --headless)
set_tests_properties(drives_record_replay PROPERTIES LABELS drives TIMEOUT 240
  PASS_REGULAR_EXPRESSION "${AK_REPLAY_PASSES}")

# The same drive recorded in the window (under Xvfb) replays headless to the same transcript,
# and a window run takes the headless step by default. The drive's step is longer (each frame
# drawn costs), the replay takes it from the recording. Mesa and dbus keep allocations that the
# sanitizer cannot name by frame in this process, so leak checking is off here. It takes 3 to
# 5 minutes under the sanitizer and more on a loaded machine (300 s ran out at a load of 125).
if(AK_XVFB_RUN)
  add_test(NAME drives_window_replay
           COMMAND ${AK_XVFB_RUN} -a -s "-screen 0 1280x720x24" sh ${AK_TEST_DIR}/replay.sh $<TARGET_FILE:antarkota>
                   ${AK_TEST_DIR}/to-halte.txt ${CMAKE_CURRENT_BINARY_DIR}/drives-window --desktop --dt 0.05)
  set_tests_properties(drives_window_replay PROPERTIES LABELS drives TIMEOUT 900
    ENVIRONMENT "MESA_SHADER_CACHE_DISABLE=true;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0"
    PASS_REGULAR_EXPRESSION "${AK_REPLAY_PASSES}")
endif()

ak_test(NAME test_drives LABEL drives LIBS ak_app SOURCES ${AK_TEST_DIR}/DriveScriptTest.cpp ${AK_TEST_DIR}/RouteDriverTest.cpp)

ak_test(NAME test_drive_recording LABEL hardening LIBS ak_app SOURCES ${AK_TEST_DIR}/DriveRecordingTest.cpp)
