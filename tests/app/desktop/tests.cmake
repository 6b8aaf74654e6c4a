# The desktop front end. test_desktop runs anywhere; test_desktop_window needs a display and is
# wrapped in xvfb-run when that is installed (it skips itself when no display can be had).
# Mesa's drivers keep allocations to the end of the process: lsan.supp names only their frames.
ak_test(NAME test_desktop LABEL desktop LIBS ak_app SOURCES
  ${AK_TEST_DIR}/RichTextTest.cpp
  ${AK_TEST_DIR}/ClipSynthTest.cpp
  ${AK_TEST_DIR}/BusControlsTest.cpp)

add_executable(test_desktop_window ${AK_TEST_DIR}/DesktopWindowTest.cpp)
target_link_libraries(test_desktop_window PRIVATE ak_test_support ak_app)
find_program(AK_XVFB_RUN xvfb-run)
if(AK_XVFB_RUN)
  add_test(NAME desktop_window COMMAND ${AK_XVFB_RUN} -a -s "-screen 0 1280x720x24" $<TARGET_FILE:test_desktop_window>)
else()
  add_test(NAME desktop_window COMMAND test_desktop_window)
endif()
set_tests_properties(desktop_window PROPERTIES LABELS desktop
  ENVIRONMENT "MESA_SHADER_CACHE_DISABLE=true;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${AK_TEST_DIR}/lsan.supp"
  SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")

# Interface pictures in the window, the same way: SVG pixels on screen, fills, tints, fallbacks.
add_executable(test_sprite_window ${AK_TEST_DIR}/SpriteWindowTest.cpp)
target_link_libraries(test_sprite_window PRIVATE ak_test_support ak_app)
if(AK_XVFB_RUN)
  add_test(NAME sprite_window COMMAND ${AK_XVFB_RUN} -a -s "-screen 0 1280x720x24" $<TARGET_FILE:test_sprite_window>)
else()
  add_test(NAME sprite_window COMMAND test_sprite_window)
endif()
set_tests_properties(sprite_window PROPERTIES LABELS hud
  ENVIRONMENT "MESA_SHADER_CACHE_DISABLE=true;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${AK_TEST_DIR}/lsan.supp"
  SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")

# The README's first trip in the window, closed by a mouse click on the result's continue button.
# A whole drive drawn by llvmpipe: minutes, not seconds.
add_executable(test_trip_window ${AK_TEST_DIR}/TripWindowTest.cpp)
target_link_libraries(test_trip_window PRIVATE ak_test_support ak_app)
if(AK_XVFB_RUN)
  add_test(NAME trip_window COMMAND ${AK_XVFB_RUN} -a -s "-screen 0 1280x720x24" $<TARGET_FILE:test_trip_window>)
else()
  add_test(NAME trip_window COMMAND test_trip_window)
endif()
set_tests_properties(trip_window PROPERTIES LABELS hud TIMEOUT 1800
  ENVIRONMENT "MESA_SHADER_CACHE_DISABLE=true;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${AK_TEST_DIR}/lsan.supp"
  SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")

# The horns, telolet tunes and children's voices sound distinct; the horn keys and buttons.
ak_test(NAME test_horns_desktop LABEL controls LIBS ak_app SOURCES
  ${AK_TEST_DIR}/HornSoundsTest.cpp
  ${AK_TEST_DIR}/HornKeysTest.cpp)
