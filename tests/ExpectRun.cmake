# SPDX-License-Identifier: MIT
# cmake -DPROGRAM=kartix "-DARGUMENTS=a;b" -DCODE=1 -DOUT=regex -DERR=regex -P ExpectRun.cmake
# Runs the program and fails unless it ends with the exit code CODE and its whole standard output
# and whole standard error match OUT and ERR (empty: nothing at all).

execute_process(COMMAND ${PROGRAM} ${ARGUMENTS} RESULT_VARIABLE code OUTPUT_VARIABLE out
                ERROR_VARIABLE err TIMEOUT 30)
if(NOT code STREQUAL CODE)
    message(SEND_ERROR "exit code ${code}, expected ${CODE}")
endif()
foreach(stream out err)
    string(TOUPPER ${stream} expected)
    if(NOT "${${stream}}" MATCHES "^${${expected}}$")
        message(SEND_ERROR "std${stream} was:\n${${stream}}\nexpected (whole):\n${${expected}}")
    endif()
endforeach()
message(STATUS "exit code ${code}\nstdout:\n${out}\nstderr:\n${err}")
