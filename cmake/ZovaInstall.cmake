# What `cmake --install` puts in the prefix: the static libraries of host/ and pack/, the public
# headers under include/zovazodazuruv/ (so that "host/gfx/canvas.h" and the like keep working),
# a CMake package with exported targets and a pkg-config file.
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
set(ZOVA_HOST_LIBRARIES host_backend_headless host_dialogs host_widgets host_ui host_gfx
                         host_system)
if(TARGET host_backend_sdl)
    list(PREPEND ZOVA_HOST_LIBRARIES host_backend_sdl)
endif()

# The one target a program links.
add_library(zovazodazuruv INTERFACE)
add_library(ZOVAzOdazuruv::zovazodazuruv ALIAS zovazodazuruv)
target_link_libraries(zovazodazuruv INTERFACE ${ZOVA_PACK_LIBRARIES} ${ZOVA_HOST_LIBRARIES})
target_compile_features(zovazodazuruv INTERFACE cxx_std_20)

# Objects built with the sanitizers need their run-time libraries in every program they end up
# in; every library links host_gfx, so this one option reaches every consumer.
if(ZOVA_SANITIZE)
    set(ZOVA_CONSUMER_LINK_FLAGS "-fsanitize=address,undefined")
    target_link_options(host_gfx INTERFACE
        "$<INSTALL_INTERFACE:${ZOVA_CONSUMER_LINK_FLAGS}>")
else()
    set(ZOVA_CONSUMER_LINK_FLAGS "")
endif()

install(TARGETS zovazodazuruv ${ZOVA_PACK_LIBRARIES} ${ZOVA_HOST_LIBRARIES}
        EXPORT ZOVAzOdazuruvTargets
        ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
        INCLUDES DESTINATION "${ZOVA_INCLUDE_SUBDIR}")

# The headers a program includes, and those they include in turn. Everything else in these
# folders is a helper of the folder's own sources (the rasteriser's span and row machinery,
# the text engine's caches, the loop's queues and tables, the painters' working records) and
# stays out of the prefix. A new public header is added here.
function(zova_install_headers folder)
    list(TRANSFORM ARGN PREPEND "${PROJECT_SOURCE_DIR}/${folder}/")
    install(FILES ${ARGN} DESTINATION "${ZOVA_INCLUDE_SUBDIR}/${folder}")
endfunction()

zova_install_headers(host/gfx bitmap.h bmp.h canvas.h color.h font.h geometry.h region.h
                     resources.h system_colors.h text.h text_flags.h)
zova_install_headers(host/ui application.h backend.h control.h dialogs.h form.h loop_mailbox.h messages.h
                     paint.h window_api.h)
# The host's own controls and dialogs are public; edit_text.h and scroll_bar.h come along
# because the edit box and the list box hold their parts by value.
zova_install_headers(host/widgets panel.h splitter.h label.h push_button.h edit_box.h edit_text.h
                     list_box.h scroll_bar.h)
zova_install_headers(host/dialogs message_box.h open_file_dialog.h)
zova_install_headers(host/backend/headless headless_backend.h)
if(TARGET host_backend_sdl)
    # sdl_backend.h holds its cursors, video and windows by value, so their headers come along.
    zova_install_headers(host/backend/sdl sdl_backend.h sdl_cursors.h sdl_video.h sdl_window.h)
endif()
zova_install_headers(pack/controls controls.h message_hook.h)
zova_install_headers(pack/core color_scheme.h control_data.h properties.h)
zova_install_headers(pack/style style.h style_check.h style_file.h style_file_fields.h style_follow.h)
zova_install_headers(pack/render caption.h compositing.h gradient.h ornaments.h)
zova_install_headers(pack/paint background_cache.h painters.h)
zova_install_headers(pack/input fade.h groups.h input_handler.h progress.h)

# The licence, where Debian-style prefixes keep a package's documents.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# The style-file tool for the users of the package.
install(TARGETS tzstyle RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")

# The CMake package.
install(EXPORT ZOVAzOdazuruvTargets
        NAMESPACE ZOVAzOdazuruv::
        DESTINATION "${ZOVA_CMAKE_DIR}")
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
write_basic_package_version_file(
    "${PROJECT_BINARY_DIR}/ZOVAzOdazuruvConfigVersion.cmake"
    COMPATIBILITY SameMinorVersion)
install(FILES "${PROJECT_BINARY_DIR}/ZOVAzOdazuruvConfig.cmake"
              "${PROJECT_BINARY_DIR}/ZOVAzOdazuruvConfigVersion.cmake"
        DESTINATION "${ZOVA_CMAKE_DIR}")

# The pkg-config file. Its prefix is found from where the file lies, so the package may be
# installed with any --prefix.
set(ZOVA_PC_DIR "${CMAKE_INSTALL_LIBDIR}/pkgconfig")
file(RELATIVE_PATH ZOVA_PC_TO_PREFIX "/${ZOVA_PC_DIR}" "/")
string(REGEX REPLACE "/$" "" ZOVA_PC_TO_PREFIX "${ZOVA_PC_TO_PREFIX}")
set(ZOVA_PC_REQUIRES "freetype2 fontconfig libpng")
if(TARGET host_backend_sdl)
    string(APPEND ZOVA_PC_REQUIRES " sdl2")
endif()
if(ZOVA_HAS_X11)
    string(APPEND ZOVA_PC_REQUIRES " x11")
endif()
list(TRANSFORM ZOVA_PACK_LIBRARIES PREPEND "-l" OUTPUT_VARIABLE ZOVA_PC_PACK_LIBS)
list(TRANSFORM ZOVA_HOST_LIBRARIES PREPEND "-l" OUTPUT_VARIABLE ZOVA_PC_HOST_LIBS)
list(JOIN ZOVA_PC_PACK_LIBS " " ZOVA_PC_PACK_LIBS)
list(JOIN ZOVA_PC_HOST_LIBS " " ZOVA_PC_HOST_LIBS)
configure_file("${PROJECT_SOURCE_DIR}/cmake/zovazodazuruv.pc.in"
               "${PROJECT_BINARY_DIR}/zovazodazuruv.pc" @ONLY)
install(FILES "${PROJECT_BINARY_DIR}/zovazodazuruv.pc" DESTINATION "${ZOVA_PC_DIR}")
