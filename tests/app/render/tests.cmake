# Interface pictures: the SVG files rasterised headless (no display, no GL context).
ak_test(NAME test_sprite_pictures LABEL hud LIBS ak_app SOURCES
  ${AK_TEST_DIR}/SvgPictureTest.cpp
  ${AK_TEST_DIR}/SpriteContentTest.cpp)
ak_test(NAME test_obj_mesh LABEL hardening LIBS ak_app SOURCES ${AK_TEST_DIR}/ObjMeshTest.cpp)
