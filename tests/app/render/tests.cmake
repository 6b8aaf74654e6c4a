# The renderer's grouping, light choice and what it is given to draw, without a display; and the
# bus in a real window.
ak_test(NAME test_look LABEL look LIBS ak_app SOURCES
  ${AK_TEST_DIR}/DrawListTest.cpp
  ${AK_TEST_DIR}/FrameLightsTest.cpp
  ${AK_TEST_DIR}/SceneCollectorTest.cpp
  ${AK_TEST_DIR}/VertexClusteringTest.cpp)

ak_window_test(NAME look_window LABEL look SOURCES ${AK_TEST_DIR}/BusLookWindowTest.cpp)

# Interface pictures: the SVG files rasterised headless (no display, no GL context).
ak_test(NAME test_sprite_pictures LABEL hud LIBS ak_app SOURCES
  ${AK_TEST_DIR}/SvgPictureTest.cpp
  ${AK_TEST_DIR}/SpriteContentTest.cpp)

# Screenshots of the test town for people to look at (docs/render.md); built, not run by ctest.
add_executable(look_shots ${AK_TEST_DIR}/LookShots.cpp)
target_link_libraries(look_shots PRIVATE ak_app)
add_executable(crossing_shots ${AK_TEST_DIR}/CrossingShots.cpp)
target_link_libraries(crossing_shots PRIVATE ak_app)
ak_test(NAME test_obj_mesh LABEL hardening LIBS ak_app SOURCES ${AK_TEST_DIR}/ObjMeshTest.cpp)

# Level of detail of the merged static scenery (DynamicLOD's rule over the renderer's batches).
ak_test(NAME test_static_lod LABEL world LIBS ak_app SOURCES ${AK_TEST_DIR}/StaticLodTest.cpp)
