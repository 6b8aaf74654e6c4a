# Every third-party library the project uses, found once here. scripts/install-deps installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
if(NOT TARGET glm::glm)
  find_package(glm REQUIRED)
endif()
# Storage and network: SQLite lives only in packages/savefile, libcurl only in engine/net.
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
# cpp-httplib is for tests only (a local server); Debian ships it as header + shared library.
pkg_check_modules(HTTPLIB IMPORTED_TARGET cpp-httplib)
# Physics: Bullet lives only in engine/physics. CMake's own module, not Debian's BulletConfig
# (its include path is relative and broken).
find_package(Bullet REQUIRED)
# Text formats: ICU lives only in engine/text; it carries its own culture data.
pkg_check_modules(ICU REQUIRED IMPORTED_TARGET icu-i18n icu-uc)
# Desktop front end: the window, OpenGL, Dear ImGui and sound live only in app/ (linked to the
# app targets alone). Debian's libimgui.a carries the SDL2 and OpenGL3 backends; its font
# rasteriser and our PNG writer come from stb.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
set(OpenGL_GL_PREFERENCE GLVND)
find_package(OpenGL REQUIRED)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(STB REQUIRED IMPORTED_TARGET stb)
