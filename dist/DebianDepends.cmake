# Run by CPack once the files are staged, before it builds a package: for the .deb,
# dpkg-shlibdeps names the packages of the libraries that the staged programs link.
#
# This is what CPACK_DEBIAN_PACKAGE_SHLIBDEPS does, done here because CPack then also calls
# ldconfig from postinst and postrm for any shared library below /usr/lib. KVL lives in the
# private /usr/lib/ortavi, where the dynamic loader never looks (Ortavi finds it through its
# RUNPATH), so the package needs no maintainer scripts at all.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(ORTAVI_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(NOT ORTAVI_DPKG_SHLIBDEPS)
  message(FATAL_ERROR "dpkg-shlibdeps (Debian's dpkg-dev) is needed to name the .deb's dependencies")
endif()

set(_program "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}/${CPACK_ORTAVI_PROGRAM_DIR}")
file(GLOB _files LIST_DIRECTORIES false "${_program}/*")
set(_elf)
foreach(_file IN LISTS _files)
  file(READ "${_file}" _magic LIMIT 4 HEX)
  if(_magic STREQUAL "7f454c46")
    list(APPEND _elf "${_file}")
  endif()
endforeach()
if(NOT _elf)
  message(FATAL_ERROR "No program or library was staged in ${_program}")
endif()

# dpkg-shlibdeps wants a debian/control in its working folder; that folder must stay out of
# the staged tree, which is packed whole.
set(_work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(REMOVE_RECURSE "${_work}")
file(WRITE "${_work}/debian/control" "")
# KVL is ours: -l finds it in the staged program folder, and no package provides it.
execute_process(
  COMMAND ${ORTAVI_DPKG_SHLIBDEPS} -O --ignore-missing-info "-l${_program}" ${_elf}
  WORKING_DIRECTORY "${_work}"
  OUTPUT_VARIABLE _out
  ERROR_VARIABLE _err
  RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0 OR NOT _out MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps failed (${_rc}): ${_err}")
endif()
set(_found "${CMAKE_MATCH_1}")
if(CPACK_DEBIAN_PACKAGE_DEPENDS)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${_found}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${_found}")
endif()
