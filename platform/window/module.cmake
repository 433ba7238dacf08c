# The window module: SDL2 draws, opens the window and writes the pictures. Only a
# host that asks for a window or pictures (and the tests) uses it; the headless
# backend stays the default.
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2 SDL2_image SDL2_ttf)
target_link_libraries(zorvane_platform PUBLIC PkgConfig::SDL2)
set(ZORVANE_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" CACHE FILEPATH
    "The TrueType font that stands in for every font the game names")
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/SdlTextRenderer.cpp APPEND PROPERTY
             COMPILE_DEFINITIONS ZORVANE_FONT_FILE="${ZORVANE_FONT_FILE}")
