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

# Bad numbers on the command line are refused with the option's name and exit 2, before anything
# runs. Each case: name, arguments (comma-separated), what the message says.
set(AK_BAD_ARGUMENTS
  "dt_zero|--dt,0|--dt wants seconds above 0"
  "dt_above_the_clamp|--dt,0.5|at most the runtime's largest step, 0.3333, got '0.5'"
  "dt_nan|--dt,nan|--dt wants seconds"
  "frames_too_many|--frames,1e30|--frames wants a whole number of frames from 1 to 1000000000, got '1e30'"
  "frames_fraction|--frames,2.7|--frames wants a whole number"
  "frames_zero|--frames,0|--frames wants a whole number"
  "seed_too_large|--seed,1e20|--seed wants a whole number from 0 to 4294967295, got '1e20'"
  "seed_negative|--seed,-1|--seed wants a whole number"
  "seed_fraction|--seed,2.7|--seed wants a whole number"
  "screenshot_time_inf|--screenshot-at,inf:shot.png|--screenshot-at wants SECONDS:PATH with finite seconds"
  "screenshot_folder_elsewhere|--screenshot-at,1:/nonexistent-ak-folder/deeper/shot.png|the folder '/nonexistent-ak-folder/deeper' does not exist and is outside the working folder and the data folder")
foreach(entry ${AK_BAD_ARGUMENTS})
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 arguments)
  list(GET parts 2 message)
  string(REPLACE "," ";" arguments "${arguments}")
  string(REGEX REPLACE "([][.*+?()^$|\\\\])" "\\\\\\1" pattern "${message}")
  add_test(NAME runner_refuses_${name}
           COMMAND sh -c "\"$0\" \"$@\" 2>&1; echo exit=$?" $<TARGET_FILE:antarkota> --headless --scene Hello ${arguments})
  set_tests_properties(runner_refuses_${name} PROPERTIES LABELS hardening
                       PASS_REGULAR_EXPRESSION "${pattern}.*exit=2")
endforeach()

# A run that neither quits nor was given a frame count ends at the safety limit: not a success.
add_test(NAME runner_safety_limit_fails
         COMMAND sh -c "\"$0\" --headless --scene-file \"$1\" 2>&1; echo exit=$?" $<TARGET_FILE:antarkota>
                 ${AK_TEST_DIR}/EmptyScene.json)
set_tests_properties(runner_safety_limit_fails PROPERTIES LABELS hardening
                     PASS_REGULAR_EXPRESSION "stopped at the safety limit of 27000 frames.*exit=1")

# A scripted drive that is killed leaves its scratch data folder; the next drive removes it.
add_test(NAME runner_cleans_scratch_of_killed_runs
         COMMAND sh ${AK_TEST_DIR}/killed-scratch.sh $<TARGET_FILE:antarkota> ${AK_TEST_DIR})
set_tests_properties(runner_cleans_scratch_of_killed_runs PROPERTIES LABELS hardening
                     PASS_REGULAR_EXPRESSION "left behind: 1\nafter the next drive: 0\n")

# Hostile scene files stop the run with the loader's message, never with an abort. The deep one,
# 20000 generations of children, is written here rather than kept in the tree.
string(REPEAT ", \"children\": [{\"name\": \"A\"" 20000 down)
string(REPEAT "}]" 20000 up)
file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/hostile/TooDeep.json "{\"objects\": [{\"name\": \"A\"${down}${up}}]}")
configure_file(${AK_TEST_DIR}/HugeNumber.json ${CMAKE_CURRENT_BINARY_DIR}/hostile/HugeNumber.json COPYONLY)
foreach(file TooDeep.json HugeNumber.json)
  add_test(NAME runner_hostile_scene_${file}
           COMMAND sh -c "\"$0\" --headless --scene-file \"$1\" 2>&1; echo exit=$?" $<TARGET_FILE:antarkota>
                   ${CMAKE_CURRENT_BINARY_DIR}/hostile/${file})
  set_tests_properties(runner_hostile_scene_${file} PROPERTIES LABELS hardening
                       PASS_REGULAR_EXPRESSION "${file}: /objects/0[^\n]*: (nested deeper than 128 levels|number overflow parsing '1e400')\n.*exit=1")
endforeach()

# Screenshots asked for and not written fail the run in the window: one past the end of the run,
# one into a folder that takes no files. The exit code is the point here; Mesa's reading of the
# frame keeps allocations of libraries it has unloaded, which LeakSanitizer cannot name to
# suppress, so leak checking is off for these runs.
find_program(AK_XVFB_RUN_FOR_SHOTS xvfb-run)
if(AK_XVFB_RUN_FOR_SHOTS)
  foreach(shot "late|100:${CMAKE_CURRENT_BINARY_DIR}/late.png|the run ended at"
               "unwritable|0:/proc/antarkota-shot.png|screenshot: cannot write /proc/antarkota-shot.png")
    string(REPLACE "|" ";" parts "${shot}")
    list(GET parts 0 name)
    list(GET parts 1 request)
    list(GET parts 2 message)
    add_test(NAME runner_screenshot_not_written_${name}
             COMMAND sh -c "\"$0\" -a -s \"-screen 0 640x480x24\" \"$1\" --desktop --scene Hello --frames 3 --screenshot-at \"$2\" 2>&1; echo exit=$?"
                     ${AK_XVFB_RUN_FOR_SHOTS} $<TARGET_FILE:antarkota> ${request})
    set_tests_properties(runner_screenshot_not_written_${name} PROPERTIES LABELS hardening
                         ENVIRONMENT "MESA_SHADER_CACHE_DISABLE=true;SDL_AUDIODRIVER=dummy;ASAN_OPTIONS=detect_leaks=0"
                         PASS_REGULAR_EXPRESSION "${message}.*exit=1")
  endforeach()
endif()
