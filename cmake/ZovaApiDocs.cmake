# `cmake --build BUILD --target api-docs` (what scripts/api-docs.sh runs) writes the API reference
# of the installed headers to BUILD/docs/api/html with Doxygen. A warning fails it: every public
# declaration must be documented.

find_program(ZOVA_DOXYGEN doxygen)
if(NOT ZOVA_DOXYGEN)
    message(STATUS "doxygen not found: no api-docs target (scripts/install-deps.sh test installs it)")
    return()
endif()

get_property(public_headers GLOBAL PROPERTY ZOVA_PUBLIC_HEADERS)
list(APPEND public_headers "${ZOVA_GENERATED_INCLUDE_DIR}/zova_version.h")
list(JOIN public_headers " \\\n                         " INPUT)
set(OUTPUT "${PROJECT_BINARY_DIR}/docs/api")
set(SOURCE "${PROJECT_SOURCE_DIR}")
set(VERSION "${PROJECT_VERSION}")
set(GENERATED "${ZOVA_GENERATED_INCLUDE_DIR}")
configure_file("${PROJECT_SOURCE_DIR}/docs/api/Doxyfile.in" "${OUTPUT}/Doxyfile" @ONLY)

add_custom_target(api-docs
    COMMAND ${CMAKE_COMMAND} -E make_directory "${OUTPUT}"
    COMMAND "${ZOVA_DOXYGEN}" "${OUTPUT}/Doxyfile"
    WORKING_DIRECTORY "${OUTPUT}"
    COMMENT "Writing the API reference to ${OUTPUT}/html"
    VERBATIM)
