# The sky in the renderer's terms and in the test town as the executable starts it.
ak_test(NAME test_sky_look LABEL world LIBS ak_app SOURCES
  ${AK_TEST_DIR}/SkyLookTest.cpp
  ${AK_TEST_DIR}/TestTownSkyTest.cpp)

# A moment the sky cannot start at is refused before anything runs.
add_test(NAME runner_refuses_sky_moment
         COMMAND sh -c "\"$0\" --headless --scene Hello --sky teatime 2>&1; echo exit=$?" $<TARGET_FILE:antarkota>)
set_tests_properties(runner_refuses_sky_moment PROPERTIES LABELS world
                     PASS_REGULAR_EXPRESSION "--sky wants noon, dusk or night, got 'teatime'.*exit=2")

# A replay plays its recording's own sky: a moment or a storm asked for with it is refused.
add_test(NAME runner_refuses_sky_with_replay
         COMMAND sh -c "\"$0\" --headless --replay some.drive --storm 2>&1; echo exit=$?" $<TARGET_FILE:antarkota>)
set_tests_properties(runner_refuses_sky_with_replay PROPERTIES LABELS world
                     PASS_REGULAR_EXPRESSION "it takes no [^\n]*--sky or --storm\n.*exit=2")
