# Read by CPack for each generator: the .deb installs under /usr, the .tar.gz unpacks into a
# folder of its own with bin/, lib/ortavi/ and share/ at its top.
if(CPACK_GENERATOR STREQUAL "DEB")
  set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
endif()
