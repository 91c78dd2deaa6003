# The windowed game: the same core as the terminal edition, drawn with SDL2.
find_package(PkgConfig)
if(PKG_CONFIG_FOUND)
  pkg_check_modules(VARNHOLT_SDL IMPORTED_TARGET sdl2>=2.0.16 SDL2_image SDL2_ttf SDL2_mixer)
endif()

if(NOT VARNHOLT_SDL_FOUND)
  message(WARNING "SDL2, SDL2_image, SDL2_ttf or SDL2_mixer not found: building the terminal edition only")
  return()
endif()

# The window's half of the shell and of the view; the game and its tests both link it.
add_library(varnholt_window OBJECT
  view/sdl_view.cpp
  shell/sdl_game.cpp)
target_link_libraries(varnholt_window PUBLIC varnholt_core PkgConfig::VARNHOLT_SDL)

add_executable(varnholt shell/sdl_main.cpp)
target_link_libraries(varnholt PRIVATE varnholt_window)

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
    VARNHOLT_WINDOW_BINARY="$<TARGET_FILE:varnholt>")
  add_dependencies(varnholt-window-tests varnholt)
  gtest_discover_tests(varnholt-window-tests DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()
