# Common settings for every target of the project: warnings, sanitizers, include root.

function(zova_settings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow
                                             -Wnon-virtual-dtor -Wold-style-cast)
    if(ZOVA_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    if(ZOVA_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined
                                                 -fno-sanitize-recover=undefined
                                                 -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    endif()
    if(ZOVA_TSAN)
        target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
        target_compile_definitions(${target} PRIVATE ZOVA_THREAD_SANITIZER)
        target_link_options(${target} PRIVATE -fsanitize=thread)
    endif()
endfunction()

# One static library per folder: every .cpp in the folder belongs to it.
function(zova_folder_library target)
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC
        $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>)
    zova_settings(${target})
endfunction()

# One GoogleTest executable per test file of the calling folder, named <prefix>_<file>, so that
# a test file that does not build holds up only itself. Files ending in _support.cpp are shared
# helpers compiled into every executable of the folder. Every test runs under the tests' own font
# configuration (ZovaTestFonts.cmake).
function(zova_test_folder prefix)
    file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp")
    file(GLOB support CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*_support.cpp")
    foreach(source IN LISTS sources)
        get_filename_component(stem "${source}" NAME_WE)
        set(name "${prefix}_${stem}")
        add_executable(${name} "${source}" ${support})
        zova_settings(${name})
        target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest_main GTest::gmock)
        target_compile_definitions(${name} PRIVATE
            ZOVA_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
            ZOVA_TEST_OUTPUT_DIR="${PROJECT_BINARY_DIR}/test-output")
        # An executable named in ZOVA_THREADED_TESTS is also built by threaded_tests and its
        # tests carry the label "threads".
        set(labels)
        if(name IN_LIST ZOVA_THREADED_TESTS)
            add_dependencies(threaded_tests ${name})
            set(labels LABELS threads)
        endif()
        gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
                             PROPERTIES ${labels}
                                        ENVIRONMENT "FONTCONFIG_FILE=${ZOVA_TEST_FONTCONFIG}")
    endforeach()
endfunction()

# Links a program of the tree (the demo, the tools and their helper libraries) with the library:
# with the given folders' static libraries, or in a ZOVA_SHARED build with the one shared library,
# so that the installed programs share it rather than each carry a copy. Such programs use the
# public headers only.
function(zova_link_library target scope)
    if(ZOVA_SHARED)
        target_link_libraries(${target} ${scope} zovazodazuruv)
    else()
        target_link_libraries(${target} ${scope} ${ARGN})
    endif()
endfunction()
