# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The identity of this build, which the program and the window's module compare before the
# program hands the module its objects: the version, the compiler and its flags, and the
# headers of what passes between the two. Two builds that differ in any of them may lay the
# same object out differently, so a module of another build is refused. It is the same for
# the same sources and settings, so that builds stay reproducible.
set(GLYPHORA_INTERFACE_HEADERS
    ${PROJECT_SOURCE_DIR}/src/window/window_start.h
    ${PROJECT_SOURCE_DIR}/src/codepage/code_page.h
    ${PROJECT_SOURCE_DIR}/src/codepage/byte_table.h
    ${PROJECT_SOURCE_DIR}/src/codepage/text.h
)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${GLYPHORA_INTERFACE_HEADERS})
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
set(identity_source
    "${PROJECT_VERSION}|${CMAKE_CXX_COMPILER_ID} ${CMAKE_CXX_COMPILER_VERSION}|${CMAKE_BUILD_TYPE}|${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
foreach(header IN LISTS GLYPHORA_INTERFACE_HEADERS)
    file(SHA256 ${header} header_hash)
    string(APPEND identity_source "|${header_hash}")
endforeach()
string(SHA256 identity_hash "${identity_source}")
string(SUBSTRING "${identity_hash}" 0 16 identity_hash)
set(GLYPHORA_BUILD_IDENTITY "${PROJECT_VERSION}+${identity_hash}")
