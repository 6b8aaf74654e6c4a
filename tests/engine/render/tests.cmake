ak_test(NAME test_render LABEL presentation hardening performance SOURCES
  ${AK_TEST_DIR}/VisibilityTest.cpp
  ${AK_TEST_DIR}/CameraTest.cpp
  ${AK_TEST_DIR}/MaterialTest.cpp
  ${AK_TEST_DIR}/BoundsTest.cpp
  ${AK_TEST_DIR}/ParticleSystemTest.cpp
  ${AK_TEST_DIR}/SettingsTest.cpp
  ${AK_TEST_DIR}/AssetLibraryTest.cpp)

# The emitting box and the one direction that rain uses.
ak_test(NAME test_particle_shape LABEL world SOURCES ${AK_TEST_DIR}/ParticleShapeTest.cpp)
