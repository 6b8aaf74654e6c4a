# Writes BuildId.h with the source tree's commit (and "-dirty" when it has uncommitted changes),
# rewriting it only when that changed, so a build that changed nothing recompiles nothing.
# Run by the ak_build_id target at every build: -DSOURCE_DIR=... -DOUTPUT=...
execute_process(COMMAND git -C "${SOURCE_DIR}" describe --always --dirty --abbrev=12
                OUTPUT_VARIABLE id OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
if(failed OR id STREQUAL "")
  set(id "unknown")
endif()
set(text "#pragma once\n// Generated at build time (cmake/BuildId.cmake).\n#define AK_BUILD_ID \"${id}\"\n")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
