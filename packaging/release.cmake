# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The release: its date comes from the latest changelog entry, whose version must be the
# project's; the changelog and the copyright go where Debian keeps a package's documents.
set(changelog ${CMAKE_CURRENT_SOURCE_DIR}/changelog)
set(months_of_the_year Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
file(STRINGS ${changelog} entry_heading LIMIT_COUNT 1)
file(STRINGS ${changelog} entry_trailer REGEX "^ -- " LIMIT_COUNT 1)

if(NOT entry_heading MATCHES "^glyphora \\(([^)]+)\\) ")
    message(FATAL_ERROR "${changelog} does not start with an entry: ${entry_heading}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR
        "The latest changelog entry is ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
endif()

# The trailer's date reads "Tue, 22 Dec 2026 06:00:00 +0000"; the metainfo wants 2026-12-22.
if(NOT entry_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9]+) ")
    message(FATAL_ERROR "No date in the latest changelog entry: ${entry_trailer}")
endif()
set(day ${CMAKE_MATCH_1})
set(year ${CMAKE_MATCH_3})
list(FIND months_of_the_year ${CMAKE_MATCH_2} month)
if(month EQUAL -1)
    message(FATAL_ERROR "Unknown month in the latest changelog entry: ${entry_trailer}")
endif()
math(EXPR month "${month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
set(GLYPHORA_RELEASE_DATE ${year}-${month}-${day})

# Debian's place, named after the package.
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/glyphora)

# Compressed without a name or time stamp, so that every build makes the same file.
find_program(GZIP gzip REQUIRED)
set(changelog_gz ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${changelog_gz}
    COMMAND ${CMAKE_COMMAND} -E copy ${changelog} ${CMAKE_CURRENT_BINARY_DIR}/changelog
    COMMAND ${GZIP} -9nf ${CMAKE_CURRENT_BINARY_DIR}/changelog
    DEPENDS ${changelog}
    VERBATIM)
add_custom_target(glyphora_changelog ALL DEPENDS ${changelog_gz})

install(FILES ${changelog_gz} copyright DESTINATION ${doc_dir})
