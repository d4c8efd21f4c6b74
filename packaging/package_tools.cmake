# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack before it writes the .deb. CPack's Debian generator takes the package's
# library dependencies from dpkg-shlibdeps, for the binaries that file tells apart: without
# the one it writes a package that depends on none of its libraries, which installs where Qt
# is missing and does not start; without the other it fails with a bare error. So a missing
# tool is a failure that names it.
set(missing)
foreach(tool_and_package dpkg-shlibdeps:dpkg-dev file:file)
    string(REPLACE ":" ";" tool_and_package ${tool_and_package})
    list(GET tool_and_package 0 tool)
    list(GET tool_and_package 1 package)
    # On PATH, as the tools run; not in CMake's own places.
    find_program(found_${tool} ${tool} NO_CACHE NO_CMAKE_PATH NO_CMAKE_ENVIRONMENT_PATH
        NO_CMAKE_SYSTEM_PATH NO_CMAKE_INSTALL_PREFIX)
    if(NOT found_${tool})
        list(APPEND missing "${tool} (Debian package ${package})")
    endif()
endforeach()
if(missing)
    list(JOIN missing ", " missing)
    message(FATAL_ERROR "No package is written without its library dependencies, which need "
        "what is not on PATH: ${missing}. `make package` installs it as root, and names it "
        "otherwise.")
endif()
