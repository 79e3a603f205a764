# Removes every file and link an install listed in MANIFEST, then each folder they were in that
# is left empty, walking up until a folder that is not ours: one whose path ends in one of
# SHARED_FOLDERS (the prefix's bin, lib, include, ...), or one that still holds something.
#
#   cmake -DMANIFEST=install_manifest.txt -DSHARED_FOLDERS="bin;lib;..." -P ZovaUninstall.cmake

if(NOT EXISTS "${MANIFEST}")
    message(FATAL_ERROR "nothing to uninstall: ${MANIFEST} does not exist (install first)")
endif()
file(STRINGS "${MANIFEST}" installed)

function(is_shared_folder folder result)
    set(${result} FALSE PARENT_SCOPE)
    foreach(shared IN LISTS SHARED_FOLDERS)
        string(LENGTH "/${shared}" tail_length)
        string(LENGTH "${folder}" length)
        if(length GREATER_EQUAL tail_length)
            math(EXPR start "${length} - ${tail_length}")
            string(SUBSTRING "${folder}" ${start} -1 tail)
            if(tail STREQUAL "/${shared}")
                set(${result} TRUE PARENT_SCOPE)
                return()
            endif()
        endif()
    endforeach()
endfunction()

set(folders "")
foreach(file IN LISTS installed)
    if(EXISTS "${file}" OR IS_SYMLINK "${file}")
        message(STATUS "Removing ${file}")
        file(REMOVE "${file}")
    endif()
    get_filename_component(folder "${file}" DIRECTORY)
    list(APPEND folders "${folder}")
endforeach()

# Deepest first, so that a folder's subfolders are gone before it is looked at.
list(REMOVE_DUPLICATES folders)
list(SORT folders ORDER DESCENDING)
foreach(folder IN LISTS folders)
    while(IS_DIRECTORY "${folder}" AND NOT folder STREQUAL "/")
        is_shared_folder("${folder}" shared)
        file(GLOB left LIST_DIRECTORIES true "${folder}/*" "${folder}/.*")
        if(shared OR left)
            break()
        endif()
        message(STATUS "Removing folder ${folder}")
        file(REMOVE_RECURSE "${folder}")
        get_filename_component(folder "${folder}" DIRECTORY)
    endwhile()
endforeach()
