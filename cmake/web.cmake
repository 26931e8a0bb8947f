# The libraries of the browser build (emscripten): those scripts/web builds from Debian's sources into
# FEATHERLINE_WEB_PREFIX, and the header-only ones taken from the machine's own Debian packages. Each gets the
# target name that find_package gives it on a desktop, so the modules link the same names either way.

if(NOT FEATHERLINE_WEB_PREFIX OR NOT EXISTS ${FEATHERLINE_WEB_PREFIX}/lib/libSDL2.a)
  message(FATAL_ERROR "The browser build needs its libraries: run ./scripts/web, which builds them "
                      "(FEATHERLINE_WEB_PREFIX is \"${FEATHERLINE_WEB_PREFIX}\")")
endif()
set(web_lib ${FEATHERLINE_WEB_PREFIX}/lib)
set(web_include ${FEATHERLINE_WEB_PREFIX}/include)

# The whole code base throws and catches (the script reader, the frame loop's guards).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

function(featherline_web_library target)
  cmake_parse_arguments(L "" "" "FILES;INCLUDES;LINKS;DEFINES" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(files)
  foreach(file ${L_FILES})
    list(APPEND files ${web_lib}/${file})
  endforeach()
  set_target_properties(${target} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${files};${L_LINKS}"
    INTERFACE_COMPILE_DEFINITIONS "${L_DEFINES}")
endfunction()

featherline_web_library(SDL2::SDL2 FILES libSDL2.a INCLUDES ${web_include}/SDL2)
featherline_web_library(SDL2_ttf::SDL2_ttf FILES libSDL2_ttf.a libfreetype.a INCLUDES ${web_include}/SDL2
  LINKS SDL2::SDL2)
featherline_web_library(SDL2_mixer::SDL2_mixer FILES libSDL2_mixer.a INCLUDES ${web_include}/SDL2
  LINKS SDL2::SDL2)
featherline_web_library(SQLite::SQLite3 FILES libsqlite3.a INCLUDES ${web_include})
set(BULLET_INCLUDE_DIRS ${web_include}/bullet)
set(BULLET_LIBRARIES ${web_lib}/libBulletDynamics.a ${web_lib}/libBulletCollision.a ${web_lib}/libLinearMath.a)
# WebGL 2 comes with emscripten; libepoxy has no place there.
add_library(PkgConfig::EPOXY INTERFACE IMPORTED GLOBAL)
add_library(PNG::PNG INTERFACE IMPORTED GLOBAL)

# Header-only libraries from /usr/include, seen through a folder of their own: the rest of /usr/include holds
# the desktop's C library, which must not reach emcc.
set(host_headers ${CMAKE_BINARY_DIR}/host-headers)
foreach(dir glm fmt CLI nlohmann)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: install the game's Debian packages (./scripts/web does)")
  endif()
  file(MAKE_DIRECTORY ${host_headers})
  file(CREATE_LINK /usr/include/${dir} ${host_headers}/${dir} SYMBOLIC)
endforeach()
featherline_web_library(glm::glm INCLUDES ${host_headers})
featherline_web_library(fmt::fmt INCLUDES ${host_headers} DEFINES FMT_HEADER_ONLY)
featherline_web_library(CLI11::CLI11 INCLUDES ${host_headers})
featherline_web_library(nlohmann_json::nlohmann_json INCLUDES ${host_headers})
