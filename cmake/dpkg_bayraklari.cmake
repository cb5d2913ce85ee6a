# Debian's build flags for the package build (`make deb`): what dpkg-buildflags gives with every
# hardening feature on (stack protector, fortified functions, full RELRO with immediate binding,
# PIE). Off for the everyday build, whose flags the shared compiler cache is keyed on.
option(ZERDO_DPKG_BAYRAKLARI "Build with dpkg-buildflags' flags, all hardening on (the Debian package's build)" OFF)
if(ZERDO_DPKG_BAYRAKLARI)
  foreach(tur CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND env DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get ${tur}
      OUTPUT_VARIABLE dpkg_${tur} OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  endforeach()
  string(APPEND CMAKE_CXX_FLAGS " ${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS}")
  foreach(tur EXE SHARED MODULE)
    string(APPEND CMAKE_${tur}_LINKER_FLAGS " ${dpkg_LDFLAGS}")
  endforeach()
  message(STATUS "dpkg-buildflags: ${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS} | ${dpkg_LDFLAGS}")
endif()
