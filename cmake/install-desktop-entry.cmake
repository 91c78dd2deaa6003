# Writes the menu entry at install time, so that its Exec names the program where it is
# really installed: "cmake --install --prefix ~/.local" gets an entry that starts ~/.local/games/varnholt.
# Run by install(CODE) with VARNHOLT_DESKTOP_TEMPLATE, VARNHOLT_GAMESDIR (relative to the prefix
# or absolute) and VARNHOLT_APPLICATIONSDIR set.
cmake_path(ABSOLUTE_PATH VARNHOLT_GAMESDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" OUTPUT_VARIABLE VARNHOLT_FULL_GAMESDIR)
cmake_path(ABSOLUTE_PATH VARNHOLT_APPLICATIONSDIR BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}"
           OUTPUT_VARIABLE applications)
set(entry "$ENV{DESTDIR}${applications}/varnholt.desktop")
configure_file("${VARNHOLT_DESKTOP_TEMPLATE}" "${entry}" @ONLY)
message(STATUS "Installing: ${entry}")
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${entry}")
