# The browser build's program: featherline.js + featherline.wasm + featherline.data (the fonts), beside the
# page of web/page, all in one folder (FEATHERLINE_WEB_DIST) that a static server serves as it is.

set(FEATHERLINE_WEB_DIST ${CMAKE_BINARY_DIR}/dist CACHE PATH "Where the browser build puts the page and the game")
add_executable(featherline app/web_main.cpp)
target_link_libraries(featherline PRIVATE featherline_app)
set_target_properties(featherline PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${FEATHERLINE_WEB_DIST})
set(fonts /usr/share/fonts/truetype/dejavu)
target_link_options(featherline PRIVATE
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864
  -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -sEXPORTED_RUNTIME_METHODS=FS,UTF8ToString,ccall,addRunDependency,removeRunDependency
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -lidbfs.js
  # SDL's audio calls emscripten helpers that the linker cannot see (web/lib/sdl_audio_helpers.js).
  "SHELL:--js-library ${PROJECT_SOURCE_DIR}/web/lib/sdl_audio_helpers.js"
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=featherline_sdl_audio_helpers
  # The fonts the renderer opens, where a desktop has them.
  "SHELL:--preload-file ${fonts}/DejaVuSans.ttf@${fonts}/DejaVuSans.ttf"
  "SHELL:--preload-file ${fonts}/DejaVuSans-Bold.ttf@${fonts}/DejaVuSans-Bold.ttf")

# The page and its script, copied beside the program.
file(GLOB page_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/page/*)
foreach(file ${page_files})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${FEATHERLINE_WEB_DIST}/${name}
    COMMAND ${CMAKE_COMMAND} -E copy ${file} ${FEATHERLINE_WEB_DIST}/${name}
    DEPENDS ${file} VERBATIM)
  list(APPEND page_outputs ${FEATHERLINE_WEB_DIST}/${name})
endforeach()
add_custom_target(featherline_page ALL DEPENDS ${page_outputs})
