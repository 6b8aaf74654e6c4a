# The headless runner end to end: a named scene runs until it quits; a bad file stops the run
# with the loader's message and a non-zero exit.
add_test(NAME runner_scene_by_name
         COMMAND sh -c "\"$0\" --headless --scene Hello 2>&1; echo exit=$?" $<TARGET_FILE:antarkota>)
set_tests_properties(runner_scene_by_name PROPERTIES LABELS scenes
                     PASS_REGULAR_EXPRESSION "hello\n.*hello\n.*hello\nexit=0")
add_test(NAME runner_bad_scene_file
         COMMAND sh -c "\"$0\" --headless --scene-file \"$1\" 2>&1; echo exit=$?" $<TARGET_FILE:antarkota>
                 ${AK_TEST_DIR}/BadScene.json)
set_tests_properties(runner_bad_scene_file PROPERTIES LABELS scenes
                     PASS_REGULAR_EXPRESSION "BadScene.json: /objects/0/components/0/type: unknown component type \"HelloLoger\".*exit=1")
# --help and -h print the usage with the scenes --scene can load, and succeed.
foreach(flag --help -h)
  add_test(NAME runner_help${flag}
           COMMAND sh -c "\"$0\" $1 2>/dev/null; echo exit=$?" $<TARGET_FILE:antarkota> ${flag})
  set_tests_properties(runner_help${flag} PROPERTIES LABELS hud
                       PASS_REGULAR_EXPRESSION "usage: antarkota.*--help, -h.*scenes:.* TestTown .*VehicleYard.*\nexit=0")
endforeach()
