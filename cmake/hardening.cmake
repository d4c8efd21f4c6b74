# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening that Debian builds its packages with (dpkg-buildflags with hardening=+all),
# for the optimised builds, which are the ones that get shipped. Fortified functions need
# optimisation, so a Debug build goes without; the sanitizer builds of `make fuzz` switch
# it off, as fortified calls would hide memory errors from AddressSanitizer.
option(GLYPHORA_HARDENING "Build the optimised configurations hardened" ON)
if(NOT GLYPHORA_HARDENING)
    return()
endif()

include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

set(optimised $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
add_compile_definitions($<${optimised}:_FORTIFY_SOURCE=2>)
add_compile_options($<${optimised}:-fstack-protector-strong>
                    $<${optimised}:-Werror=format-security>)
add_link_options($<${optimised}:LINKER:-z,relro,-z,now>)
unset(optimised)
