# The game's font goes into the resource folder with the build, so the game never reads a system
# path at run time. CINDERDEEP_FONT_FILE is where it lands.
find_file(CINDERDEEP_SYSTEM_FONT Comfortaa-Bold.ttf PATHS /usr/share/fonts/truetype/comfortaa REQUIRED NO_DEFAULT_PATH)
set(CINDERDEEP_FONT_FILE "${CMAKE_BINARY_DIR}/resources/Fonts/Comfortaa-Bold.ttf")
add_custom_command(OUTPUT "${CINDERDEEP_FONT_FILE}"
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${CINDERDEEP_SYSTEM_FONT}" "${CINDERDEEP_FONT_FILE}"
    DEPENDS "${CINDERDEEP_SYSTEM_FONT}" COMMENT "Font into the resource folder")
add_custom_target(fonts ALL DEPENDS "${CINDERDEEP_FONT_FILE}")
