# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the test scripts. A test that cannot run here says why in one line and ends
# with status 77, which CTest counts as skipped. With GLYPHORA_REQUIRE_ALL_TESTS=1 (as in
# CI, where the set-up installs everything) the same test fails instead.

# Ends the test as skipped, for the reason given.
skip_test() {
    if [[ ${GLYPHORA_REQUIRE_ALL_TESTS:-} == 1 ]]; then
        echo "cannot run, and GLYPHORA_REQUIRE_ALL_TESTS=1 wants every test run: $*" >&2
        exit 1
    fi
    echo "skipped: $*"
    exit 77
}

# Skips the test unless it has all it needs: each NEED is a command on the PATH, `root`,
# or `python3:MODULE`, a module that the system's python3 (the one Debian's python3-*
# packages install for) imports. A command that is installed in /usr/sbin or /sbin, which
# are not on a user's PATH, is root's: there the reason is root, not the command.
require() {
    local need missing=() in_sbin=()
    for need; do
        case $need in
            root) [[ $(id -u) -eq 0 ]] || missing+=("root") ;;
            python3:*) /usr/bin/python3 -c "import ${need#python3:}" 2>/dev/null || missing+=("$need") ;;
            *)
                if command -v "$need" >/dev/null; then
                    continue
                elif [[ -x /usr/sbin/$need || -x /sbin/$need ]]; then
                    in_sbin+=("$need")
                else
                    missing+=("$need")
                fi
                ;;
        esac
    done
    if [[ ${#in_sbin[@]} -gt 0 && $(id -u) -ne 0 ]]; then
        [[ " ${missing[*]} " == *" root "* ]] || missing+=("root")
    elif [[ ${#in_sbin[@]} -gt 0 ]]; then
        missing+=("${in_sbin[@]/%/ on PATH (it is in sbin)}")
    fi
    [[ ${#missing[@]} -eq 0 ]] || skip_test "needs ${missing[*]}"
}

# Skips the test unless it has what case $2 of the table of cases $1 needs: a case a line,
# its name and then the commands it needs; lines that begin with "#" say what the table is.
# A case that the table does not have is an error.
require_case() {
    local needs
    if ! needs=$(awk -v name="$2" '$1 == name { $1 = ""; print; found = 1 } END { exit !found }' "$1"); then
        echo "no case $2 in $1" >&2
        exit 2
    fi
    # shellcheck disable=SC2086 # the commands, a word each
    require $needs
}
