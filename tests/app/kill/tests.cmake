# Kills the real game binary while it pays through the wallet. ctest runs a few kills; the long
# run is `AK_KILLS=100 ./build-ci/tests/test_wallet_kill` (docs/savefile.md).
ak_test(NAME test_wallet_kill LABEL hardening SOURCES ${AK_TEST_DIR}/WalletKillTest.cpp)
target_compile_definitions(test_wallet_kill PRIVATE AK_GAME_BINARY="$<TARGET_FILE:antarkota>")
add_dependencies(test_wallet_kill antarkota)
