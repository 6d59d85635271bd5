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
file(COPY_FILE "${compiled}" "${OUTPUT}")
