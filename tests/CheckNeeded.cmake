# SPDX-License-Identifier: MIT
# cmake -DREADELF=readelf -DLIBRARY=libQt6Network.so -DWITHOUT=program -DWITH=plugin
#       -P CheckNeeded.cmake
# Fails when the binary WITHOUT has the shared library among the ones it needs at its start, or
# the binary WITH does not: the second shows that the first check looks where it should.
cmake_minimum_required(VERSION 3.25)

# The dynamic section of a binary, as readelf prints it.
function(dynamic_section library out)
    execute_process(COMMAND ${READELF} -dW ${library} OUTPUT_VARIABLE text RESULT_VARIABLE result
                    ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${READELF} -dW ${library} failed: ${errors}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(needed binary out)
    dynamic_section(${binary} text)
    string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" entries "${text}")
    list(TRANSFORM entries REPLACE ".*\\[([^]]+)\\]$" "\\1")
    set(${out} "${entries}" PARENT_SCOPE)
endfunction()

# The library's own name (its soname), as the binaries that need it list it.
dynamic_section(${LIBRARY} text)
if(NOT text MATCHES "\\(SONAME\\)[^\n]*\\[([^]\n]+)\\]")
    message(FATAL_ERROR "${LIBRARY} names no soname")
endif()
set(name ${CMAKE_MATCH_1})
needed(${WITHOUT} without)
needed(${WITH} with)
if(name IN_LIST without)
    message(FATAL_ERROR "${WITHOUT} needs ${name} at its start: ${without}")
endif()
if(NOT name IN_LIST with)
    message(FATAL_ERROR "${WITH} does not need ${name}: ${with}")
endif()
message(STATUS "${name}: needed by ${WITH}, not by ${WITHOUT}")
