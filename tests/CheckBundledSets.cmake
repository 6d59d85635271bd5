# SPDX-License-Identifier: MIT
# cmake -DMAKESETS=makesets -DSOURCES=data/sets/sources -DSETS=data/sets -DOUTPUT=folder
#       -DQT_VERSION=6.4.2 -DRSVG_VERSION=2.54.7 -DQT_BUILT_WITH=6.4.2 -P CheckBundledSets.cmake
# Remakes the bundled picture sets from their sources into OUTPUT and fails when any file the
# game ships differs from the remade one by a byte. Another renderer or another Qt may draw the
# antialiased edges a little differently, so with other versions than the ones the bitmaps
# were made with (RSVG_VERSION, QT_VERSION) there is nothing to compare and the test is skipped.

execute_process(COMMAND rsvg-convert --version OUTPUT_VARIABLE rsvg RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "rsvg-convert --version failed")
endif()
string(STRIP "${rsvg}" rsvg)
if(NOT rsvg STREQUAL "rsvg-convert version ${RSVG_VERSION}" OR NOT QT_BUILT_WITH STREQUAL QT_VERSION)
    message("Skipped: the bundled bitmaps were made with rsvg-convert ${RSVG_VERSION} and "
            "Qt ${QT_VERSION}; this build has ${rsvg} and Qt ${QT_BUILT_WITH}.")
    return()
endif()

file(REMOVE_RECURSE ${OUTPUT})
execute_process(COMMAND ${MAKESETS} ${OUTPUT} --sources ${SOURCES}
                RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "makesets failed: ${errors}")
endif()

set(differing)
foreach(set IN ITEMS animals fruit shapes vehicles numbers)
    set(files set.ini)
    foreach(number RANGE 32)
        list(APPEND files ${number}.bmp)
    endforeach()
    if(set STREQUAL "numbers")
        foreach(number RANGE 1 32)
            list(APPEND files ${number}k.bmp)
        endforeach()
    endif()
    foreach(file IN LISTS files)
        execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${SETS}/${set}/${file}
                                ${OUTPUT}/${set}/${file}
                        RESULT_VARIABLE result OUTPUT_QUIET ERROR_QUIET)
        if(NOT result EQUAL 0)
            list(APPEND differing ${set}/${file})
        endif()
    endforeach()
endforeach()
if(differing)
    list(JOIN differing " " differing)
    message(FATAL_ERROR "Remade from the sources, these differ from the bundled ones "
                        "(the remade ones are in ${OUTPUT}): ${differing}")
endif()
