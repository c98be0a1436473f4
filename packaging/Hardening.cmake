# SPDX-FileCopyrightText: 2026 the Zenvara developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Debian's hardening flags, as dpkg-buildflags gives them with every
# hardening feature on: fortified library calls, stack protector, format
# checks, relocations made read-only and bound at start. They apply to every
# target, so the program that is packaged is built with them; the build type
# keeps its own optimisation and debug flags, and fortification, which needs
# optimisation, applies only to optimised builds. Sanitizer and fuzzing
# builds go without: fortified calls hide faults from their checks.
if(ZENVARA_SANITIZE OR ZENVARA_FUZZ)
    return()
endif()
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
    message(WARNING "dpkg-buildflags (package dpkg-dev) is missing: the build is not hardened")
    return()
endif()
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS} --get ${kind}
        OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O|g|f[a-z-]*prefix-map=)")
    foreach(flag ${flags})
        if(kind STREQUAL "LDFLAGS")
            add_link_options(${flag})
        elseif(flag MATCHES "^-D_FORTIFY_SOURCE")
            add_compile_options($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:${flag}>)
        else()
            add_compile_options(${flag})
        endif()
    endforeach()
endforeach()
