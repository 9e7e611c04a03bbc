include(CMakePackageConfigHelpers)
include(GNUInstallDirs)

set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/orva)

install(FILES include/orva.h TYPE INCLUDE)
install(FILES NOTICES.md TYPE DOC)
install(TARGETS orva EXPORT orva INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(EXPORT orva NAMESPACE orva:: FILE orvaConfig.cmake DESTINATION ${package_dir})

write_basic_package_version_file(orvaConfigVersion.cmake COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/orvaConfigVersion.cmake DESTINATION ${package_dir})

# orva.pc finds the header from its own place, so that `cmake --install --prefix` works.
file(RELATIVE_PATH includedir_from_libdir
    ${CMAKE_INSTALL_FULL_LIBDIR} ${CMAKE_INSTALL_FULL_INCLUDEDIR})
configure_file(cmake/orva.pc.in orva.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/orva.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
