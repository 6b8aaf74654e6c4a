# The desktop front end. test_desktop runs anywhere; the window tests need a display.
ak_test(NAME test_desktop LABEL desktop LIBS ak_app SOURCES
  ${AK_TEST_DIR}/RichTextTest.cpp
  ${AK_TEST_DIR}/ClipSynthTest.cpp
  ${AK_TEST_DIR}/BusControlsTest.cpp)

ak_window_test(NAME desktop_window LABEL desktop SOURCES ${AK_TEST_DIR}/DesktopWindowTest.cpp)

# Interface pictures in the window: SVG pixels on screen, fills, tints, fallbacks.
ak_window_test(NAME sprite_window LABEL hud SOURCES ${AK_TEST_DIR}/SpriteWindowTest.cpp)

# The README's first trip in the window, closed by a mouse click on the result's continue button.
# A whole drive drawn by llvmpipe: minutes, not seconds.
ak_window_test(NAME trip_window LABEL hud TIMEOUT 1800 SOURCES ${AK_TEST_DIR}/TripWindowTest.cpp)

# The horns, telolet tunes and children's voices sound distinct; the horn keys and buttons.
ak_test(NAME test_horns_desktop LABEL controls LIBS ak_app SOURCES
  ${AK_TEST_DIR}/HornSoundsTest.cpp
  ${AK_TEST_DIR}/HornKeysTest.cpp)
# Screenshots of the bus's lights and effects at night (docs/controls.md); built, not run by ctest.
add_executable(controls_shots ${AK_TEST_DIR}/ControlsShots.cpp)
target_link_libraries(controls_shots PRIVATE ak_app)
ak_test(NAME test_controls_keys LABEL controls LIBS ak_app SOURCES ${AK_TEST_DIR}/BusEffectsKeysTest.cpp)
# The toll panel: Return pays it (headless, the keys as the window feeds them), and in the window
# a mouse click on its pay button lets the bus through the toll gate.
ak_test(NAME test_toll_keys LABEL rules LIBS ak_app SOURCES ${AK_TEST_DIR}/TollKeysTest.cpp)
ak_window_test(NAME toll_window LABEL rules TIMEOUT 1800 SOURCES ${AK_TEST_DIR}/TollWindowTest.cpp)

# The fuel purchase by keys: the engine button, the slider on the steering axis, buy and close.
ak_test(NAME test_pump_keys LABEL rules LIBS ak_app SOURCES ${AK_TEST_DIR}/PumpKeysTest.cpp)

# The refuelling drive in the window: the script as headless runs it, with screenshots at the
# pump, and the purchase made with the mouse.
ak_window_test(NAME rules_refuel_window LABEL rules TIMEOUT 1800 SOURCES ${AK_TEST_DIR}/RefuelWindowTest.cpp)

# The red-light drive in the window: police, the ticket panel paid by a mouse click, control back.
ak_window_test(NAME rules_red_light_window LABEL rules TIMEOUT 1800 SOURCES ${AK_TEST_DIR}/RedLightWindowTest.cpp)
# The ticket panel's pay button by the Return key and the controller's A, headless.
ak_test(NAME test_rules_ticket_input LABEL rules LIBS ak_app SOURCES ${AK_TEST_DIR}/TicketPanelInputTest.cpp)
# From the agreement to a drive resumed at the last checkpoint, by the game's executable: twice
# headless and once in the window, one transcript (the window's run takes many minutes).
ak_window_test(NAME flow_resume_window LABEL flow TIMEOUT 3000 SOURCES ${AK_TEST_DIR}/ResumeFlowWindowTest.cpp)
target_compile_definitions(test_flow_resume_window PRIVATE AK_GAME="$<TARGET_FILE:antarkota>"
                                                           AK_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(test_flow_resume_window antarkota)
