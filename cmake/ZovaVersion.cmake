# The version header, zova_version.h, generated from project()'s version. Programs of the tree
# link zova_version to include it; the installed package carries it beside the other headers.

set(ZOVA_GENERATED_INCLUDE_DIR "${PROJECT_BINARY_DIR}/generated")
configure_file("${PROJECT_SOURCE_DIR}/cmake/zova_version.h.in"
               "${ZOVA_GENERATED_INCLUDE_DIR}/zova_version.h" @ONLY)

add_library(zova_version INTERFACE)
target_include_directories(zova_version INTERFACE
    $<BUILD_INTERFACE:${ZOVA_GENERATED_INCLUDE_DIR}>)
