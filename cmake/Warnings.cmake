# Project-wide compile flags: warnings everywhere, errors in CI, sanitizers on request.
add_library(ak_options INTERFACE)
target_compile_options(ak_options INTERFACE -Wall -Wextra -Wpedantic)
# gcc 12 inlines libstdc++'s string and compare code at -O2 and up and then reports overlaps and
# overreads on paths that cannot run (known false positives, gone in gcc 13).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(ak_options INTERFACE -Wno-restrict -Wno-stringop-overread)
endif()
if(AK_WERROR)
  target_compile_options(ak_options INTERFACE -Werror)
endif()
if(AK_SANITIZE)
  target_compile_options(ak_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                              -fno-sanitize-recover=undefined)
  target_link_options(ak_options INTERFACE -fsanitize=address,undefined)
endif()
if(AK_FUZZ)
  # Every library is instrumented for coverage; only the fuzz targets link libFuzzer's main.
  target_compile_options(ak_options INTERFACE -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer)
  target_link_options(ak_options INTERFACE -fsanitize=address,undefined)
endif()
