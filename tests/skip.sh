# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts that need something this machine may lack.

# Ends the test as skipped (status 77) with the reason $1; where every test must run
# (GLYPHORA_REQUIRE_ALL_TESTS=1, as in CI), ends it as failed instead.
skip() {
    if [[ ${GLYPHORA_REQUIRE_ALL_TESTS:-} == 1 ]]; then
        echo "failed: $1 (every test must run here)"
        exit 1
    fi
    echo "skipped: $1"
    exit 77
}

# Skips the test unless every program named is installed.
require_programs() {
    local program
    for program in "$@"; do
        command -v "$program" >/dev/null || skip "$program is not installed"
    done
}
