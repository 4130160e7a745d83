# The programs this cross build makes run under Wine: the tests, and the data-file tool the
# build itself runs. A small runner puts mingw's runtime DLLs, Qt's DLLs and KVL.dll on Wine's
# DLL path and points Qt at its plugins, so that each program runs as it would from its folder.
include_guard(GLOBAL)

function(_ortavi_wine_path out)
  set(_result)
  foreach(_dir IN LISTS ARGN)
    string(REPLACE "/" "\\" _dir "${_dir}")
    list(APPEND _result "Z:${_dir}")
  endforeach()
  string(REPLACE ";" "\\;" _result "${_result}")
  set(${out} "${_result}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libstdc++-6.dll
  OUTPUT_VARIABLE _stdcxx OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libwinpthread-1.dll
  OUTPUT_VARIABLE _winpthread OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(_stdcxx_dir "${_stdcxx}" DIRECTORY)
get_filename_component(_winpthread_dir "${_winpthread}" REALPATH)
get_filename_component(_winpthread_dir "${_winpthread_dir}" DIRECTORY)
# The folders of mingw's runtime DLLs, for the deploy step too.
set(ORTAVI_MINGW_RUNTIME_DIRS "${_stdcxx_dir};${_winpthread_dir}" CACHE INTERNAL "")

set(_dll_dirs ${CMAKE_BINARY_DIR} ${ORTAVI_MINGW_RUNTIME_DIRS})
set(_plugins "")
if(ORTAVI_WITH_QT)
  list(APPEND _dll_dirs "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}")
  _ortavi_wine_path(_plugins "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS}")
endif()
_ortavi_wine_path(ORTAVI_WINEPATH ${_dll_dirs})
# Qt's offscreen platform on Windows knows only the fonts of one folder (QT_QPA_FONTDIR) and
# those the program registers; the window tests get the stand-ins the Linux suite draws with.
find_path(ORTAVI_STAND_IN_FONTS LiberationSans-Regular.ttf
  PATHS /usr/share/fonts/truetype/liberation /usr/share/fonts/truetype/liberation2
  NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
set(ORTAVI_WINE_FONTDIR "")
if(ORTAVI_STAND_IN_FONTS)
  _ortavi_wine_path(ORTAVI_WINE_FONTDIR "${ORTAVI_STAND_IN_FONTS}")
endif()
set(ORTAVI_WINE_QT_PLUGINS "${_plugins}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
  FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
  @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)
