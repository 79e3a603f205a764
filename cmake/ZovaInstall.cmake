# What `cmake --install` puts in the prefix: the libraries of host/ and pack/, the public headers
# under include/zovazodazuruv/ (so that "host/gfx/canvas.h" and the like keep working), the
# version header, a CMake package with exported targets and a pkg-config file.
#
# The libraries are the static ones of every folder, or with ZOVA_SHARED one shared library,
# libzovazodazuruv.so.N, made of all their objects, exporting only what the public headers
# declare (public_api.h) and linking the system libraries itself.
#
# The licence goes to share/doc/ZOVAzOdazuruv/LICENSE.
#
# A program links one target, ZOVAzOdazuruv::zovazodazuruv, which brings the host, the pack, the
# headless backend and, when it was built, the SDL backend, with their system libraries. The
# bitmap resources are compiled into host_gfx, so nothing else is needed at run time.

include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(ZOVA_INCLUDE_SUBDIR "${CMAKE_INSTALL_INCLUDEDIR}/zovazodazuruv")
set(ZOVA_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/ZOVAzOdazuruv")

# The libraries in an order in which each needs only those after it.
set(ZOVA_PACK_LIBRARIES pack_controls pack_style pack_paint pack_input pack_core pack_render)
set(ZOVA_HOST_LIBRARIES host_backend_headless host_access host_dialogs host_widgets host_ui host_gfx
                         host_system)
if(TARGET host_backend_sdl)
    list(PREPEND ZOVA_HOST_LIBRARIES host_backend_sdl)
endif()

# The soname's number: it goes up by one with every release that changes the ABI, and the
# Debian library package's name (libzovazodazuruv0) with it.
set(ZOVA_SOVERSION 0)

# The one target a program links.
if(ZOVA_SHARED)
    set(folder_objects ${ZOVA_PACK_LIBRARIES} ${ZOVA_HOST_LIBRARIES})
    list(TRANSFORM folder_objects REPLACE "(.+)" "$<TARGET_OBJECTS:\\1>")
    add_library(zovazodazuruv SHARED ${folder_objects})
    set_target_properties(zovazodazuruv PROPERTIES
        VERSION "${PROJECT_VERSION}" SOVERSION "${ZOVA_SOVERSION}")
    # The folders' archives add nothing the objects lack; linking them brings the system
    # libraries they name.
    target_link_libraries(zovazodazuruv PRIVATE ${ZOVA_PACK_LIBRARIES} ${ZOVA_HOST_LIBRARIES})
    target_link_options(zovazodazuruv PRIVATE "LINKER:--no-undefined" "LINKER:--as-needed")
    zova_settings(zovazodazuruv)
    target_include_directories(zovazodazuruv PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
        $<BUILD_INTERFACE:${ZOVA_GENERATED_INCLUDE_DIR}>
        $<INSTALL_INTERFACE:${ZOVA_INCLUDE_SUBDIR}>)
    target_compile_features(zovazodazuruv PUBLIC cxx_std_20)
    # The SDL backend's public headers include SDL's.
    if(TARGET host_backend_sdl)
        target_link_libraries(zovazodazuruv PUBLIC PkgConfig::SDL2)
    endif()
    set(ZOVA_INSTALLED_LIBRARIES zovazodazuruv)
else()
    add_library(zovazodazuruv INTERFACE)
    target_link_libraries(zovazodazuruv INTERFACE ${ZOVA_PACK_LIBRARIES} ${ZOVA_HOST_LIBRARIES}
                                                  zova_version)
    target_compile_features(zovazodazuruv INTERFACE cxx_std_20)
    set(ZOVA_INSTALLED_LIBRARIES zovazodazuruv zova_version ${ZOVA_PACK_LIBRARIES}
                                 ${ZOVA_HOST_LIBRARIES})
endif()
add_library(ZOVAzOdazuruv::zovazodazuruv ALIAS zovazodazuruv)

# Objects built with the sanitizers need their run-time libraries in every program they end up
# in; every library links host_gfx, so this one option reaches every consumer.
if(ZOVA_SANITIZE)
    set(ZOVA_CONSUMER_LINK_FLAGS "-fsanitize=address,undefined")
    target_link_options(host_gfx INTERFACE
        "$<INSTALL_INTERFACE:${ZOVA_CONSUMER_LINK_FLAGS}>")
else()
    set(ZOVA_CONSUMER_LINK_FLAGS "")
endif()

install(TARGETS ${ZOVA_INSTALLED_LIBRARIES}
        EXPORT ZOVAzOdazuruvTargets
        ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
        LIBRARY DESTINATION "${CMAKE_INSTALL_LIBDIR}"
        INCLUDES DESTINATION "${ZOVA_INCLUDE_SUBDIR}")

# The headers a program includes, and those they include in turn. Everything else in these
# folders is a helper of the folder's own sources (the rasteriser's span and row machinery,
# the text engine's caches, the loop's queues and tables, the painters' working records) and
# stays out of the prefix. A new public header is added here.
# The API reference (ZovaApiDocs.cmake) documents the same list.
function(zova_install_headers folder)
    list(TRANSFORM ARGN PREPEND "${PROJECT_SOURCE_DIR}/${folder}/")
    install(FILES ${ARGN} DESTINATION "${ZOVA_INCLUDE_SUBDIR}/${folder}")
    set_property(GLOBAL APPEND PROPERTY ZOVA_PUBLIC_HEADERS ${ARGN})
endfunction()

zova_install_headers(host/gfx bitmap.h bmp.h canvas.h color.h device_scale.h font.h geometry.h
                     public_api.h region.h resources.h system_colors.h text.h text_flags.h)
zova_install_headers(host/ui accessible.h application.h backend.h command_line.h control.h
                     dialogs.h form.h loop_mailbox.h messages.h motion.h paint.h window_api.h)
# The host's own controls and dialogs are public; edit_text.h and scroll_bar.h come along
# because the edit box and the list box hold their parts by value.
zova_install_headers(host/widgets panel.h splitter.h label.h push_button.h edit_box.h edit_text.h
                     list_box.h scroll_bar.h)
zova_install_headers(host/dialogs message_box.h open_file_dialog.h)
zova_install_headers(host/access access_tree.h access_description.h access_operations.h
                     access_text.h atspi_bridge.h)
zova_install_headers(host/backend/headless headless_backend.h)
if(TARGET host_backend_sdl)
    # sdl_backend.h holds its cursors, video and windows by value, so their headers come along.
    zova_install_headers(host/backend/sdl sdl_backend.h sdl_cursors.h sdl_texture_presenter.h
                         sdl_video.h sdl_window.h)
endif()
zova_install_headers(pack/controls controls.h message_hook.h)
zova_install_headers(pack/core color_scheme.h control_data.h properties.h)
zova_install_headers(pack/style style.h style_check.h style_file.h style_file_fields.h style_follow.h)
zova_install_headers(pack/render caption.h compositing.h gradient.h ornaments.h)
zova_install_headers(pack/paint background_cache.h painters.h)
zova_install_headers(pack/input fade.h groups.h input_handler.h progress.h)
install(FILES "${ZOVA_GENERATED_INCLUDE_DIR}/zova_version.h" DESTINATION "${ZOVA_INCLUDE_SUBDIR}")

# The licence, where Debian-style prefixes keep a package's documents.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# The tools for the users of the package: style files, pictures of the demo and of every
# control's looks.
install(TARGETS tzstyle screenshot gallery RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

# VIRErEzid opens "Load Style" in its own folder, so it lives in a folder of its own with the
# sample styles, and the command is a link to it.
if(TARGET VIRErEzid)
    set(ZOVA_DEMO_DIR "lib/virerezid")
    install(TARGETS VIRErEzid RUNTIME DESTINATION "${ZOVA_DEMO_DIR}")
    file(GLOB sample_styles CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/styles/*.tzs")
    install(FILES ${sample_styles} DESTINATION "${ZOVA_DEMO_DIR}")
    file(RELATIVE_PATH demo_from_bin "/${CMAKE_INSTALL_BINDIR}" "/${ZOVA_DEMO_DIR}/VIRErEzid")
    file(CREATE_LINK "${demo_from_bin}" "${PROJECT_BINARY_DIR}/VIRErEzid-link" SYMBOLIC)
    install(FILES "${PROJECT_BINARY_DIR}/VIRErEzid-link" DESTINATION "${CMAKE_INSTALL_BINDIR}"
            RENAME VIRErEzid)
endif()

# The CMake package.
install(EXPORT ZOVAzOdazuruvTargets
        NAMESPACE ZOVAzOdazuruv::
        DESTINATION "${ZOVA_CMAKE_DIR}")
set(ZOVA_SHARED_BOOL OFF)
if(ZOVA_SHARED)
    set(ZOVA_SHARED_BOOL ON)
endif()
set(ZOVA_HAS_SDL_BACKEND OFF)
set(ZOVA_HAS_X11 OFF)
if(TARGET host_backend_sdl)
    set(ZOVA_HAS_SDL_BACKEND ON)
    if(ZOVA_SDL_WITH_X11)
        set(ZOVA_HAS_X11 ON)
    endif()
endif()
configure_package_config_file(
    "${PROJECT_SOURCE_DIR}/cmake/ZOVAzOdazuruvConfig.cmake.in"
    "${PROJECT_BINARY_DIR}/ZOVAzOdazuruvConfig.cmake"
    INSTALL_DESTINATION "${ZOVA_CMAKE_DIR}")
# Below 1.0 a minor release may change the API (CHANGELOG.md), from 1.0 on only a major one.
if(PROJECT_VERSION_MAJOR EQUAL 0)
    set(ZOVA_COMPATIBILITY SameMinorVersion)
else()
    set(ZOVA_COMPATIBILITY SameMajorVersion)
endif()
write_basic_package_version_file(
    "${PROJECT_BINARY_DIR}/ZOVAzOdazuruvConfigVersion.cmake"
    COMPATIBILITY ${ZOVA_COMPATIBILITY})
install(FILES "${PROJECT_BINARY_DIR}/ZOVAzOdazuruvConfig.cmake"
              "${PROJECT_BINARY_DIR}/ZOVAzOdazuruvConfigVersion.cmake"
        DESTINATION "${ZOVA_CMAKE_DIR}")

# The pkg-config file. Its prefix is found from where the file lies, so the package may be
# installed with any --prefix.
set(ZOVA_PC_DIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
file(RELATIVE_PATH ZOVA_PC_TO_PREFIX "/${ZOVA_PC_DIR}" "/")
string(REGEX REPLACE "/$" "" ZOVA_PC_TO_PREFIX "${ZOVA_PC_TO_PREFIX}")
set(ZOVA_PC_REQUIRES "freetype2 fontconfig libpng harfbuzz icu-uc dbus-1")
if(TARGET host_backend_sdl)
    string(APPEND ZOVA_PC_REQUIRES " sdl2")
endif()
if(ZOVA_HAS_X11)
    string(APPEND ZOVA_PC_REQUIRES " x11")
endif()
if(ZOVA_SHARED)
    # The shared library links its system libraries itself and has no static twin to link
    # statically; programs need only SDL's headers (sdl_backend.h). Naming the others, even as
    # Requires.private, would make pkg-config --cflags ask for their development files.
    set(ZOVA_PC_LIBS "-lzovazodazuruv")
    set(ZOVA_PC_REQUIRES "")
    if(TARGET host_backend_sdl)
        set(ZOVA_PC_REQUIRES "sdl2")
    endif()
else()
    # Each library needs only those after it.
    set(ZOVA_PC_LIBS ${ZOVA_PACK_LIBRARIES} ${ZOVA_HOST_LIBRARIES})
    list(TRANSFORM ZOVA_PC_LIBS PREPEND "-l")
    list(JOIN ZOVA_PC_LIBS " " ZOVA_PC_LIBS)
endif()
configure_file("${PROJECT_SOURCE_DIR}/cmake/zovazodazuruv.pc.in"
               "${PROJECT_BINARY_DIR}/zovazodazuruv.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/zovazodazuruv.pc" DESTINATION "${ZOVA_PC_DIR}")

# `cmake --build BUILD --target uninstall` removes what the last install from BUILD put in place
# (install_manifest.txt) and the folders of ours that it leaves empty; the prefix's shared
# folders (bin, lib, include, share/doc, lib/cmake, lib/pkgconfig) stay.
set(shared_folders "${CMAKE_INSTALL_BINDIR}" "${CMAKE_INSTALL_LIBDIR}" lib
    "${CMAKE_INSTALL_INCLUDEDIR}" "${CMAKE_INSTALL_DATAROOTDIR}" "${CMAKE_INSTALL_DATAROOTDIR}/doc"
    "${CMAKE_INSTALL_LIBDIR}/cmake" "${ZOVA_PC_DIR}")
add_custom_target(uninstall
    COMMAND ${CMAKE_COMMAND} "-DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt"
            "-DSHARED_FOLDERS=${shared_folders}"
            -P "${PROJECT_SOURCE_DIR}/cmake/ZovaUninstall.cmake"
    COMMENT "Removing the installed files"
    VERBATIM)

include(ZovaApiDocs)
