# Every third-party library the project uses, found once here. scripts/install-deps installs them.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
if(NOT TARGET glm::glm)
  find_package(glm REQUIRED)
endif()
