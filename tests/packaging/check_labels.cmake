# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails naming every test of the build folder BUILD that has no label matching the regular
# expression LAYERS (listed in the folder LISTING, see test_listing.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/test_listing.cmake)
glyphora_ctest(listing -N -LE "${LAYERS}")
file(REMOVE_RECURSE ${LISTING})
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" unlabelled "${listing}")
if(unlabelled)
    list(JOIN unlabelled "\n" unlabelled)
    message(FATAL_ERROR "tests without a label of their layer or needs:\n${unlabelled}")
endif()
message("every test has a label of its layer or needs")
