# `cmake --install` gives a host the public headers (by unit, as in the tree), the two
# libraries and the CMake package Quarnel: find_package(Quarnel) and link Quarnel::quarnel.
include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

# The targets a host links take the archives whole (quarnel_link_whole says why).
foreach(lib platform quarnel)
  add_library(${lib}_whole INTERFACE)
  quarnel_link_whole(${lib}_whole INTERFACE ${lib})
  set_target_properties(${lib} PROPERTIES EXPORT_NAME ${lib}_archive)
  set_target_properties(${lib}_whole PROPERTIES EXPORT_NAME ${lib})
endforeach()

install(TARGETS platform quarnel platform_whole quarnel_whole EXPORT QuarnelTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(EXPORT QuarnelTargets NAMESPACE Quarnel::
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Quarnel)

# A header that includes Qt is private to the platform; every other one is public.
# ControlsQt.h goes too, for hosts that reach a control's widget (in their tests, or
# to build a control on a Qt widget), as Qt installs its own private headers.
foreach(dir platform model controls editors inspector about)
  file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
  foreach(header ${headers})
    file(STRINGS ${header} qt_includes REGEX "^#include <Q")
    if(NOT qt_includes OR header MATCHES "/platform/ControlsQt.h$")
      install(FILES ${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/quarnel/${dir})
    endif()
  endforeach()
endforeach()

configure_package_config_file(${CMAKE_SOURCE_DIR}/cmake/QuarnelConfig.cmake.in
  ${CMAKE_BINARY_DIR}/QuarnelConfig.cmake
  INSTALL_DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Quarnel)
write_basic_package_version_file(${CMAKE_BINARY_DIR}/QuarnelConfigVersion.cmake
  VERSION 1.0 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_BINARY_DIR}/QuarnelConfig.cmake ${CMAKE_BINARY_DIR}/QuarnelConfigVersion.cmake
              ${CMAKE_SOURCE_DIR}/cmake/QuarnelForms.cmake ${CMAKE_SOURCE_DIR}/cmake/EmbedForm.cmake
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Quarnel)
