# SPDX-License-Identifier: MIT
# Writes the package's changelog in Debian's format from the list of changes, run as
#   cmake -DWHATSNEW=whatsnew.txt -DRELEASES=1.1,2026-12-15,... -DVERSION=1.1
#         -DMAINTAINER="Name <address>" -DPACKAGE=kartix -DOUTPUT=changelog -P DebianChangelog.cmake
# In the list every version starts with a line "Verze X", underlined; its changes are lines
# "- text", continued on lines indented by two blanks. RELEASES pairs each version with its
# date (YYYY-MM-DD), newest first. A version without a date, or a newest entry that is not
# VERSION, stops the build.

string(REPLACE "," ";" RELEASES "${RELEASES}")

# The day of the week of a date, as Debian's changelog writes it (Zeller's congruence).
function(weekday year month day result)
    if(month LESS 3)
        math(EXPR month "${month} + 12")
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR index "(${day} + (13 * (${month} + 1)) / 5 + ${year} + ${year} / 4 - ${year} / 100
                      + ${year} / 400) % 7")
    set(names Sat Sun Mon Tue Wed Thu Fri)
    list(GET names ${index} name)
    set(${result} ${name} PARENT_SCOPE)
endfunction()

# The trailer line of one version's entry.
function(trailer version result)
    list(FIND RELEASES ${version} at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${WHATSNEW}: version ${version} has no release date")
    endif()
    math(EXPR at "${at} + 1")
    list(GET RELEASES ${at} date)
    string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" parsed "${date}")
    math(EXPR year "${CMAKE_MATCH_1}")
    math(EXPR month "${CMAKE_MATCH_2}")
    math(EXPR day "${CMAKE_MATCH_3}")
    weekday(${year} ${month} ${day} name)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR month_index "${month} - 1")
    list(GET months ${month_index} month_name)
    set(${result} " -- ${MAINTAINER}  ${name}, ${CMAKE_MATCH_3} ${month_name} ${year} 00:00:00 +0000"
        PARENT_SCOPE)
endfunction()

# One list element per line; a semicolon in the text stands in for itself until it is written.
string(ASCII 1 semicolon)
file(READ ${WHATSNEW} content)
string(REPLACE ";" "${semicolon}" content "${content}")
string(REPLACE "\n" ";" lines "${content}")
set(text "")
set(version "")
set(first_version "")
foreach(line IN LISTS lines)
    if(line MATCHES "^Verze ([0-9.]+)$")
        if(version)
            trailer(${version} end)
            string(APPEND text "\n${end}\n\n")
        endif()
        set(version ${CMAKE_MATCH_1})
        if(NOT first_version)
            set(first_version ${version})
        endif()
        string(APPEND text "${PACKAGE} (${version}) unstable; urgency=medium\n\n")
    elseif(version AND line MATCHES "^- (.*)$")
        string(APPEND text "  * ${CMAKE_MATCH_1}\n")
    elseif(version AND line MATCHES "^  (.*)$")
        string(APPEND text "    ${CMAKE_MATCH_1}\n")
    endif()
endforeach()
if(NOT first_version STREQUAL VERSION)
    message(FATAL_ERROR "${WHATSNEW}: the newest entry is '${first_version}', not ${VERSION}")
endif()
trailer(${version} end)
string(APPEND text "\n${end}\n")
string(REPLACE "${semicolon}" ";" text "${text}")
file(WRITE ${OUTPUT} "${text}")
