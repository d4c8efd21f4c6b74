#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test if this machine has what it needs, else reports it skipped (see skip.sh):
#
#   needs.sh NEED... -- COMMAND [ARG...]
set -euo pipefail
needs=()
while [[ $# -gt 0 && $1 != -- ]]; do
    needs+=("$1")
    shift
done
[[ $# -ge 2 ]] || { echo "usage: $0 NEED... -- COMMAND [ARG...]" >&2; exit 2; }
shift
# shellcheck source=skip.sh
source "$(dirname "$0")/skip.sh"
require "${needs[@]}"
exec "$@"
