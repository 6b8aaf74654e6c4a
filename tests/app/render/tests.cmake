# The renderer's grouping, light choice and what it is given to draw, without a display; and the
# bus in a real window (wrapped in xvfb-run when installed; it skips itself without a display).
ak_test(NAME test_look LABEL look LIBS ak_app SOURCES
  ${AK_TEST_DIR}/DrawListTest.cpp
  ${AK_TEST_DIR}/FrameLightsTest.cpp
  ${AK_TEST_DIR}/SceneCollectorTest.cpp
  ${AK_TEST_DIR}/VertexClusteringTest.cpp)

add_executable(test_look_window ${AK_TEST_DIR}/BusLookWindowTest.cpp)
target_link_libraries(test_look_window PRIVATE ak_test_support ak_app)
if(AK_XVFB_RUN)
  add_test(NAME look_window COMMAND ${AK_XVFB_RUN} -a -s "-screen 0 1280x720x24" $<TARGET_FILE:test_look_window>)
else()
  add_test(NAME look_window COMMAND test_look_window)
endif()
set_tests_properties(look_window PROPERTIES LABELS look
  ENVIRONMENT "MESA_SHADER_CACHE_DISABLE=true;SDL_AUDIODRIVER=dummy;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/app/desktop/lsan.supp"
  SKIP_REGULAR_EXPRESSION "\\[  SKIPPED \\]")

# Interface pictures: the SVG files rasterised headless (no display, no GL context).
ak_test(NAME test_sprite_pictures LABEL hud LIBS ak_app SOURCES
  ${AK_TEST_DIR}/SvgPictureTest.cpp
  ${AK_TEST_DIR}/SpriteContentTest.cpp)

# Screenshots of the test town for people to look at (docs/render.md); built, not run by ctest.
add_executable(look_shots ${AK_TEST_DIR}/LookShots.cpp)
target_link_libraries(look_shots PRIVATE ak_app)
ak_test(NAME test_obj_mesh LABEL hardening LIBS ak_app SOURCES ${AK_TEST_DIR}/ObjMeshTest.cpp)
