# SPDX-License-Identifier: MIT
# cmake -DNM=nm -DLIBRARY=lib.a -DGUI=libQt6Gui.so -DWIDGETS=libQt6Widgets.so
#       [-DNETWORK=libQt6Network.so] -P CheckCoreOnly.cmake
# Fails when the static library needs a symbol that Qt Gui or Qt Widgets defines, or Qt Network
# where it is named.

function(symbols out)
    execute_process(COMMAND ${NM} ${ARGN} OUTPUT_VARIABLE text RESULT_VARIABLE result
                    ERROR_VARIABLE errors)
    if(NOT result EQUAL 0)
        message(FATAL_ERROR "${NM} ${ARGN} failed: ${errors}")
    endif()
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The names a library defines, one a line between line feeds, without their versions.
function(defined_names library out)
    symbols(text -D --defined-only ${library})
    string(REGEX REPLACE "[^\n]* [A-Za-z] ([^@\n]+)[^\n]*" "\\1" names "${text}")
    if(names STREQUAL "")
        message(FATAL_ERROR "${library} defines no symbols")
    endif()
    set(${out} "\n${names}\n" PARENT_SCOPE)
endfunction()

symbols(text --undefined-only ${LIBRARY})
string(REGEX MATCHALL " U [^\n]+" undefined "${text}")
list(TRANSFORM undefined REPLACE "^ U " "")
list(REMOVE_DUPLICATES undefined)
defined_names(${GUI} gui)
defined_names(${WIDGETS} widgets)
set(network "")
set(checked "Qt Gui's or Widgets'")
if(NETWORK)
    defined_names(${NETWORK} network)
    set(checked "Qt Gui's, Widgets' or Network's")
endif()

set(used)
foreach(name IN LISTS undefined)
    string(FIND "${gui}" "\n${name}\n" inGui)
    string(FIND "${widgets}" "\n${name}\n" inWidgets)
    string(FIND "${network}" "\n${name}\n" inNetwork)
    if(NOT inGui EQUAL -1 OR NOT inWidgets EQUAL -1 OR NOT inNetwork EQUAL -1)
        list(APPEND used ${name})
    endif()
endforeach()
list(LENGTH undefined count)
if(used)
    list(JOIN used "\n  " listed)
    message(FATAL_ERROR "${LIBRARY} uses a Qt library that its layer may not:\n  ${listed}")
endif()
message(STATUS "${LIBRARY}: none of its ${count} undefined symbols is ${checked}")
