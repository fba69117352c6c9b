# Installation: the shared library with its soname, the public header, the host, a CMake
# package (find_package(Tarno8CE CONFIG) gives Tarno8CE::Tarno8CE), a pkg-config file, and
# in the documentation folder (share/doc/Tarno8CE) the two guides and the examples.
include(CMakePackageConfigHelpers)

set(TARNO_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Tarno8CE)

install(TARGETS Tarno8CE EXPORT Tarno8CETargets
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS tarno RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/include/tarno/tarno.h DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/tarno)
install(FILES ${PROJECT_SOURCE_DIR}/docs/input-file.md ${PROJECT_SOURCE_DIR}/docs/output-files.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples
        FILES_MATCHING PATTERN "*.inp")

install(EXPORT Tarno8CETargets NAMESPACE Tarno8CE:: DESTINATION ${TARNO_CMAKE_DIR})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/Tarno8CEConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/Tarno8CEConfig.cmake
                              INSTALL_DESTINATION ${TARNO_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/Tarno8CEConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/Tarno8CEConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/Tarno8CEConfigVersion.cmake
        DESTINATION ${TARNO_CMAKE_DIR})

# The .pc file finds its prefix from its own place (pcfiledir), so that a tree installed
# with --prefix anywhere is found through that prefix.
file(RELATIVE_PATH TARNO_PC_TO_PREFIX "/prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/prefix")
string(REGEX REPLACE "/$" "" TARNO_PC_TO_PREFIX "${TARNO_PC_TO_PREFIX}")
if(IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
  set(TARNO_PC_LIBDIR "${CMAKE_INSTALL_LIBDIR}")
else()
  set(TARNO_PC_LIBDIR "\${prefix}/${CMAKE_INSTALL_LIBDIR}")
endif()
if(IS_ABSOLUTE "${CMAKE_INSTALL_INCLUDEDIR}")
  set(TARNO_PC_INCLUDEDIR "${CMAKE_INSTALL_INCLUDEDIR}")
else()
  set(TARNO_PC_INCLUDEDIR "\${prefix}/${CMAKE_INSTALL_INCLUDEDIR}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/tarno8ce.pc.in ${CMAKE_CURRENT_BINARY_DIR}/tarno8ce.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarno8ce.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
