# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The tables of cases that the build reads: one row a string, its fields separated by "|".

# glyphora_split_row(ROW NAME...) sets each NAME in turn to the next field of ROW; the last
# NAME takes every field that is left, as a list.
function(glyphora_split_row row)
    string(REPLACE "|" ";" fields "${row}")
    list(LENGTH ARGN count)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
        list(GET ARGN ${index} name)
        if(index EQUAL last)
            list(SUBLIST fields ${index} -1 value)
        else()
            list(GET fields ${index} value)
        endif()
        set(${name} "${value}" PARENT_SCOPE)
    endforeach()
endfunction()
