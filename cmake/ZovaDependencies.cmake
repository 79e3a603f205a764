# Finding what the build needs, and when something is missing, saying how to get it: the set-up
# script that installs it, or the option that builds without what needs it.

# Stops the configuration: zova_missing(WHAT PURPOSE [OPTION-THAT-DROPS-IT...]), PURPOSE being
# the set-up script's (demo or test).
function(zova_missing what purpose)
    set(text "${what} was not found. Install what the build needs, as root or with sudo:\n"
             "    bash ${PROJECT_SOURCE_DIR}/scripts/install-deps.sh ${purpose}\n")
    if(ARGN)
        list(JOIN ARGN " " options)
        string(APPEND text "or configure without what needs it:\n    ${options}\n")
    endif()
    message(FATAL_ERROR ${text})
endfunction()

# A pkg-config module as the target PkgConfig::PREFIX:
# zova_require_module(PREFIX MODULE PURPOSE [OPTION-THAT-DROPS-IT...])
macro(zova_require_module prefix module purpose)
    pkg_check_modules(${prefix} QUIET IMPORTED_TARGET ${module})
    if(NOT ${prefix}_FOUND)
        zova_missing("The library ${module} (pkg-config module)" ${purpose} ${ARGN})
    endif()
endmacro()

# A CMake package: zova_require_package(PACKAGE WHAT PURPOSE [OPTION-THAT-DROPS-IT...])
macro(zova_require_package package what purpose)
    find_package(${package} QUIET)
    if(NOT ${package}_FOUND)
        zova_missing("${what} (CMake package ${package})" ${purpose} ${ARGN})
    endif()
endmacro()
