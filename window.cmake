# The windowed game: the same core as the terminal edition, drawn with SDL2.
# SDL2 is found through pkg-config where there is one for the machine being built for (Debian),
# otherwise through SDL's own CMake files (SDL2 for Windows ships those).
set(varnholt_sdl_libraries)
find_package(PkgConfig QUIET)
if(PKG_CONFIG_FOUND AND NOT CMAKE_CROSSCOMPILING)
  pkg_check_modules(VARNHOLT_SDL QUIET IMPORTED_TARGET sdl2>=2.0.16 SDL2_image SDL2_ttf SDL2_mixer)
  if(VARNHOLT_SDL_FOUND)
    set(varnholt_sdl_libraries PkgConfig::VARNHOLT_SDL)
  endif()
endif()
if(NOT varnholt_sdl_libraries)
  find_package(SDL2 2.0.16 CONFIG QUIET)
  find_package(SDL2_image CONFIG QUIET)
  find_package(SDL2_ttf CONFIG QUIET)
  find_package(SDL2_mixer CONFIG QUIET)
  if(TARGET SDL2::SDL2 AND TARGET SDL2_image::SDL2_image AND TARGET SDL2_ttf::SDL2_ttf
     AND TARGET SDL2_mixer::SDL2_mixer)
    set(varnholt_sdl_libraries SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer)
  endif()
endif()

if(NOT varnholt_sdl_libraries)
  message(WARNING "SDL2, SDL2_image, SDL2_ttf or SDL2_mixer not found: building the terminal edition only")
  return()
endif()

# The window edition (window/): its start-up, title pages, command loop and drawing; the
# game and its tests both link it.
add_library(varnholt_window OBJECT
  window/sdl_view.cpp
  window/sdl_game.cpp)
target_link_libraries(varnholt_window PUBLIC varnholt_native ${varnholt_sdl_libraries})

# WIN32: on Windows a program of the desktop, which opens no console window of its own.
add_executable(varnholt WIN32 window/sdl_main.cpp)
target_link_libraries(varnholt PRIVATE varnholt_window)

# Installed: the program, its pictures, fonts and music (their licences with the
# documentation), and what a desktop needs to offer it: the menu entry, the icons, the
# software centre's description and the manual page.
install(TARGETS varnholt RUNTIME DESTINATION ${VARNHOLT_INSTALL_GAMESDIR})
install(DIRECTORY assets/ DESTINATION ${VARNHOLT_INSTALL_DATADIR} PATTERN "*-LICENSE.txt" EXCLUDE)
file(GLOB varnholt_asset_licences ${CMAKE_CURRENT_SOURCE_DIR}/assets/*-LICENSE.txt)
install(FILES ${varnholt_asset_licences} DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The menu entry names the program by the prefix it is installed under, which --prefix
# may change after configuring; the build folder's copy is for checking only.
configure_file(desktop/varnholt.desktop.in varnholt.desktop @ONLY)
install(CODE "
  set(VARNHOLT_DESKTOP_TEMPLATE \"${CMAKE_CURRENT_SOURCE_DIR}/desktop/varnholt.desktop.in\")
  set(VARNHOLT_GAMESDIR \"${VARNHOLT_INSTALL_GAMESDIR}\")
  set(VARNHOLT_APPLICATIONSDIR \"${CMAKE_INSTALL_DATADIR}/applications\")
  include(\"${CMAKE_CURRENT_SOURCE_DIR}/cmake/install-desktop-entry.cmake\")")
install(FILES desktop/io.github.varnholt.Varnholt.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 22 24 32 48 64 128 256)
  install(FILES desktop/icons/varnholt-${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME varnholt.png)
endforeach()
install(FILES desktop/icons/varnholt.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES desktop/varnholt.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

if(BUILD_TESTING)
  file(GLOB window_test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/window/*.cpp)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests/test_assets.cpp)
    list(APPEND window_test_sources ${CMAKE_CURRENT_SOURCE_DIR}/tests/test_assets.cpp)
  endif()
  # Xlib closes the window in the end-to-end test as a desktop's close button does.
  pkg_check_modules(VARNHOLT_X11 REQUIRED IMPORTED_TARGET x11)
  add_executable(varnholt-window-tests ${window_test_sources})
  target_link_libraries(varnholt-window-tests PRIVATE varnholt_window PkgConfig::VARNHOLT_X11
    GTest::gtest_main GTest::gmock)
  target_compile_definitions(varnholt-window-tests PRIVATE
    VARNHOLT_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    VARNHOLT_WINDOW_BINARY="$<TARGET_FILE:varnholt>"
    VARNHOLT_BINARY_DIR="${CMAKE_BINARY_DIR}"
    VARNHOLT_CMAKE="${CMAKE_COMMAND}"
    VARNHOLT_INSTALL_PREFIX="${CMAKE_INSTALL_PREFIX}"
    VARNHOLT_VERSION="${PROJECT_VERSION}")
  # The installed-game test installs both programs.
  add_dependencies(varnholt-window-tests varnholt varnholt-text)
  gtest_discover_tests(varnholt-window-tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
  add_test(NAME Packaging.DesktopEntry COMMAND desktop-file-validate ${CMAKE_CURRENT_BINARY_DIR}/varnholt.desktop)
endif()
