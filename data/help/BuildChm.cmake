# SPDX-License-Identifier: MIT
# Compiles a help project and fails unless a real CHM file came out: chmcmd exits with 0 even
# when it finds no project, and it may leave an empty file behind.
# Variables: CHMCMD, PROJECT (the .hhp), COMPILED (its "Compiled file"), OUTPUT.
get_filename_component(folder "${PROJECT}" DIRECTORY)
set(compiled "${folder}/${COMPILED}")
file(REMOVE "${compiled}")
execute_process(COMMAND "${CHMCMD}" "${PROJECT}"
    WORKING_DIRECTORY "${folder}"
    RESULT_VARIABLE result
    OUTPUT_VARIABLE log
    ERROR_VARIABLE log)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "chmcmd failed (${result}):\n${log}")
endif()
if(NOT EXISTS "${compiled}")
    message(FATAL_ERROR "chmcmd wrote no ${compiled}:\n${log}")
endif()
file(SIZE "${compiled}" size)
file(READ "${compiled}" magic LIMIT 4 HEX)
# A CHM file starts with "ITSF".
if(size EQUAL 0 OR NOT magic STREQUAL "49545346")
    message(FATAL_ERROR "chmcmd wrote no CHM file (${size} bytes) to ${compiled}:\n${log}")
endif()
# chmcmd writes the time of compiling into the header and into the #SYSTEM entry 10 that
# follows its "Compiled by" entry; both are cleared, so one source always gives one file.
find_program(DD dd REQUIRED)
function(clear_four_bytes offset)
    execute_process(COMMAND "${DD}" if=/dev/zero "of=${compiled}" bs=1 seek=${offset} count=4
                            conv=notrunc
        RESULT_VARIABLE result ERROR_QUIET)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "could not clear the time in ${compiled}")
    endif()
endfunction()
clear_four_bytes(16)
file(READ "${compiled}" content HEX)
string(FIND "${content}" "436f6d70696c65642062792043484d436d64" compiled_by)
if(compiled_by EQUAL -1)
    message(FATAL_ERROR "${compiled} has no \"Compiled by\" entry")
endif()
string(SUBSTRING "${content}" ${compiled_by} -1 rest)
string(FIND "${rest}" "0a000400" entry)
math(EXPR even "(${compiled_by} + ${entry}) % 2")
if(entry EQUAL -1 OR NOT even EQUAL 0)
    message(FATAL_ERROR "${compiled} has no time entry after \"Compiled by\"")
endif()
math(EXPR offset "(${compiled_by} + ${entry}) / 2 + 4")
clear_four_bytes(${offset})
file(COPY_FILE "${compiled}" "${OUTPUT}")
