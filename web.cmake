# The browser edition: the core compiled to WebAssembly by emscripten, and the page around it.
# Used only under emcmake; the result is a folder of static files, build-web/site/.
set(VARNHOLT_SITE ${CMAKE_BINARY_DIR}/site)

add_executable(varnholt-web web/web_main.cpp)
target_link_libraries(varnholt-web PRIVATE varnholt_core)
set_target_properties(varnholt-web PROPERTIES
  OUTPUT_NAME varnholt-core
  SUFFIX .js
  RUNTIME_OUTPUT_DIRECTORY ${VARNHOLT_SITE})
target_link_options(varnholt-web PRIVATE
  -sMODULARIZE=1
  -sEXPORT_NAME=createVarnholt
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  -sFORCE_FILESYSTEM=1
  # The page's calls are declared once, in web_main.cpp's extern "C" block: EMSCRIPTEN_KEEPALIVE
  # exports each of them, so no list here can fall out of step with it.
  -sEXPORTED_FUNCTIONS=_main
  "-sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,FS")

# The page and every asset it shows or plays, beside the game's wasm; the desktop's icons for
# the browser's app list. scripts/web-build adds the service worker, which lists them all.
set(web_page_files web/index.html web/varnholt.css web/storage.js web/saved_file.js web/varnholt.js web/manifest.webmanifest)
file(GLOB web_asset_files CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/assets/*.png
  ${CMAKE_CURRENT_SOURCE_DIR}/assets/*.jpg
  ${CMAKE_CURRENT_SOURCE_DIR}/assets/*.mp3
  ${CMAKE_CURRENT_SOURCE_DIR}/assets/*-LICENSE.txt)
set(web_site_outputs)
foreach(file ${web_page_files})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${VARNHOLT_SITE}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${file} ${VARNHOLT_SITE}/${name}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${file}
    VERBATIM)
  list(APPEND web_site_outputs ${VARNHOLT_SITE}/${name})
endforeach()
# The book's four backgrounds go to the page as one lighter picture, made below.
list(FILTER web_asset_files EXCLUDE REGEX "/(8cEbq5qMi v3|backgroundLeft v3|backgroundRight v3|backgroundBottom v3b)\\.png$")
foreach(path ${web_asset_files})
  get_filename_component(name ${path} NAME)
  add_custom_command(OUTPUT "${VARNHOLT_SITE}/assets/${name}"
    COMMAND ${CMAKE_COMMAND} -E copy "${path}" "${VARNHOLT_SITE}/assets/${name}"
    DEPENDS "${path}"
    VERBATIM)
  list(APPEND web_site_outputs "${VARNHOLT_SITE}/assets/${name}")
endforeach()
# The title page at half its size for phones, where it is the first thing to arrive.
find_program(DJPEG djpeg REQUIRED)
find_program(CJPEG cjpeg REQUIRED)
add_custom_command(OUTPUT ${VARNHOLT_SITE}/assets/titleScreen01-800.jpg
  COMMAND sh -c "\"$0\" -scale 1/2 \"$2\" | \"$1\" -quality 82 -optimize -progressive > \"$3\""
          ${DJPEG} ${CJPEG} ${CMAKE_CURRENT_SOURCE_DIR}/assets/titleScreen01.jpg ${VARNHOLT_SITE}/assets/titleScreen01-800.jpg
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/titleScreen01.jpg
  VERBATIM)
list(APPEND web_site_outputs ${VARNHOLT_SITE}/assets/titleScreen01-800.jpg)
set(book_layers "8cEbq5qMi v3.png" "backgroundLeft v3.png" "backgroundRight v3.png" "backgroundBottom v3b.png")
list(TRANSFORM book_layers PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/assets/)
add_custom_command(OUTPUT ${VARNHOLT_SITE}/assets/book.webp
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/web-book-art ${CMAKE_CURRENT_SOURCE_DIR}/assets ${VARNHOLT_SITE}/assets/book.webp
  DEPENDS ${book_layers} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/web-book-art
  VERBATIM)
list(APPEND web_site_outputs ${VARNHOLT_SITE}/assets/book.webp)
# The fonts as WOFF2, cut to the characters the game's and the page's texts use, which the
# script looks for in their sources.
file(GLOB_RECURSE font_text_sources CONFIGURE_DEPENDS
  ${CMAKE_CURRENT_SOURCE_DIR}/world/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/world/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/interpreter/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/interpreter/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/session/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/session/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/persistence/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/persistence/*.h
  ${CMAKE_CURRENT_SOURCE_DIR}/web/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/web/*.js ${CMAKE_CURRENT_SOURCE_DIR}/web/*.html)
add_custom_command(OUTPUT ${VARNHOLT_SITE}/assets/Cascadia.woff2 ${VARNHOLT_SITE}/assets/Typo.woff2
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/scripts/web-fonts ${CMAKE_CURRENT_SOURCE_DIR} ${VARNHOLT_SITE}/assets
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/assets/Cascadia.ttf ${CMAKE_CURRENT_SOURCE_DIR}/assets/Typo.ttf
          ${font_text_sources} ${CMAKE_CURRENT_SOURCE_DIR}/scripts/web-fonts
  VERBATIM)
list(APPEND web_site_outputs ${VARNHOLT_SITE}/assets/Cascadia.woff2 ${VARNHOLT_SITE}/assets/Typo.woff2)
foreach(name varnholt-128.png varnholt-256.png varnholt.svg)
  add_custom_command(OUTPUT ${VARNHOLT_SITE}/icons/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/desktop/icons/${name} ${VARNHOLT_SITE}/icons/${name}
    DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/desktop/icons/${name}
    VERBATIM)
  list(APPEND web_site_outputs ${VARNHOLT_SITE}/icons/${name})
endforeach()
add_custom_target(varnholt-site ALL DEPENDS ${web_site_outputs})
# What the site holds, for scripts/web-build to clear out what an older build left behind
# (the book's four PNGs, the TrueType fonts) before the worker lists the site for offline play.
set(web_site_list "varnholt-core.js\nvarnholt-core.wasm\n")
foreach(output ${web_site_outputs})
  file(RELATIVE_PATH name ${VARNHOLT_SITE} ${output})
  string(APPEND web_site_list "${name}\n")
endforeach()
file(WRITE ${CMAKE_BINARY_DIR}/site-files.txt "${web_site_list}")
add_dependencies(varnholt-site varnholt-web)
