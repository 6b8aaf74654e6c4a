# Project-wide compile flags: warnings everywhere, errors in CI, sanitizers on request.
add_library(ak_options INTERFACE)
target_compile_options(ak_options INTERFACE -Wall -Wextra -Wpedantic)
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
