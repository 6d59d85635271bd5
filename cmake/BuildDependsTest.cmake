# SPDX-License-Identifier: MIT
# Checks that debian/control builds with the packages scripts/install-deps names, run as
#   cmake -DINSTALL_DEPS=scripts/install-deps -DCONTROL=debian/control -P BuildDependsTest.cmake
# The packages of the run purpose are Build-Depends; those of the test purpose are too, marked
# <!nocheck>, as a build without its tests needs none of them. build-essential is never named
# there: every Debian build has it.

cmake_minimum_required(VERSION 3.25)

# The packages of one array "name=(...)" of install-deps, sorted.
function(purpose_packages name result)
    file(READ ${INSTALL_DEPS} script)
    if(NOT script MATCHES "\n${name}=\\(([^)]*)\\)")
        message(FATAL_ERROR "${INSTALL_DEPS} has no list ${name}=(...)")
    endif()
    string(REGEX REPLACE "#[^\n]*" "" packages "${CMAKE_MATCH_1}")
    string(REGEX REPLACE "[ \t\n]+" ";" packages "${packages}")
    list(REMOVE_ITEM packages "" build-essential)
    list(SORT packages)
    set(${result} ${packages} PARENT_SCOPE)
endfunction()

file(READ ${CONTROL} control)
if(NOT control MATCHES "\nBuild-Depends:([^\n]*(\n[ \t][^\n]*)*)")
    message(FATAL_ERROR "${CONTROL} has no Build-Depends")
endif()
string(REPLACE "," ";" relations "${CMAKE_MATCH_1}")
set(always "")
set(checks "")
foreach(relation IN LISTS relations)
    string(REGEX REPLACE "\\([^)]*\\)" "" relation "${relation}")
    string(STRIP "${relation}" relation)
    if(relation MATCHES "^([a-z0-9.+-]+)[ \t\n]*<!nocheck>$")
        list(APPEND checks ${CMAKE_MATCH_1})
    elseif(relation MATCHES "^([a-z0-9.+-]+)$")
        list(APPEND always ${CMAKE_MATCH_1})
    else()
        message(FATAL_ERROR "${CONTROL}: a Build-Depends entry of an unexpected form: ${relation}")
    endif()
endforeach()
list(REMOVE_ITEM always debhelper-compat)
list(SORT always)
list(SORT checks)

purpose_packages(run run)
purpose_packages(tests tests)
if(NOT always STREQUAL run)
    message(FATAL_ERROR "Build-Depends without <!nocheck>: ${always}\ninstall-deps run: ${run}")
endif()
if(NOT checks STREQUAL tests)
    message(FATAL_ERROR "Build-Depends with <!nocheck>: ${checks}\ninstall-deps tests: ${tests}")
endif()
