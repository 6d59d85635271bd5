# SPDX-License-Identifier: MIT
# Optimised builds (Release, RelWithDebInfo, MinSizeRel) are hardened as Debian hardens its
# packages: stack protector, FORTIFY, format checks, full RELRO with BIND_NOW, and PIE. Where
# dpkg-buildflags is there, its flags are taken (without its optimisation and debug flags,
# which the build type chooses); elsewhere the same set is spelled out here.
option(KARTIX_HARDENING "Harden optimised builds" ON)
if(NOT KARTIX_HARDENING)
    return()
endif()

# Position-independent executables, checked once against the linker.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

find_program(DPKG_BUILDFLAGS dpkg-buildflags)
mark_as_advanced(DPKG_BUILDFLAGS)
if(DPKG_BUILDFLAGS)
    # Run in the source folder, so that its file-prefix map hides where the sources lay and two
    # checkouts build the same binaries.
    foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                    ${DPKG_BUILDFLAGS} --get ${kind}
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE flags
            OUTPUT_STRIP_TRAILING_WHITESPACE
            COMMAND_ERROR_IS_FATAL ANY)
        separate_arguments(flags UNIX_COMMAND "${flags}")
        list(FILTER flags EXCLUDE REGEX "^-(O.*|g.*)$")
        set(hardening_${kind} ${flags})
    endforeach()
else()
    set(hardening_CPPFLAGS -D_FORTIFY_SOURCE=2)
    set(hardening_CXXFLAGS -fstack-protector-strong -Wformat -Werror=format-security
                           "-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.")
    set(hardening_LDFLAGS -Wl,-z,relro -Wl,-z,now)
endif()

# FORTIFY needs the optimiser: a build without it would only warn.
set(optimised "$<CONFIG:Release,RelWithDebInfo,MinSizeRel>")
add_compile_options("$<${optimised}:${hardening_CPPFLAGS};${hardening_CXXFLAGS}>")
add_link_options("$<${optimised}:${hardening_LDFLAGS}>")
