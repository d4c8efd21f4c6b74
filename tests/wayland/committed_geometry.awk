# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads a weston protocol log (--logger-scopes=proto) twice and prints, for the client
# whose toplevel has the app id `app`, every new window geometry ("WIDTHxHEIGHT") that the
# client commits once its surface has a buffer, that is as the compositor shows it, and
# the fixed size it asks for ("fixed WxH" when its minimum and maximum sizes agree).
#
#   awk -v app=APP_ID -f committed_geometry.awk LOG LOG

function call(line) {
    sub(/^.*\] client 0x[0-9a-f]+ rq /, "", line)
    return line
}

# First pass: the client that names the app id.
FNR == NR {
    if (index($0, ".set_app_id(\"" app "\")")) {
        match($0, /client 0x[0-9a-f]+/)
        client = substr($0, RSTART, RLENGTH)
    }
    next
}

client == "" || !index($0, client " rq ") { next }

{
    c = call($0)
    if (match(c, /^xdg_wm_base@[0-9]+\.get_xdg_surface\(new id xdg_surface@[0-9]+, wl_surface@[0-9]+\)/)) {
        split(c, parts, /[(), ]+/)
        surface_of[parts[4]] = parts[5]
    } else if (match(c, /^xdg_surface@[0-9]+\.get_toplevel\(/) && xdg == "") {
        xdg = substr(c, 1, index(c, ".") - 1)
        wl = surface_of[xdg]
        split(c, parts, /[(), ]+/)
        toplevel = parts[4]
    } else if (xdg != "" && index(c, xdg ".set_window_geometry(") == 1) {
        split(c, parts, /[(), ]+/)
        pending = parts[4] "x" parts[5]
    } else if (toplevel != "" && index(c, toplevel ".set_min_size(") == 1) {
        split(c, parts, /[(), ]+/)
        min = parts[2] "x" parts[3]
    } else if (toplevel != "" && index(c, toplevel ".set_max_size(") == 1) {
        split(c, parts, /[(), ]+/)
        max = parts[2] "x" parts[3]
    } else if (wl != "" && index(c, wl ".attach(wl_buffer@") == 1) {
        buffer = 1
    } else if (wl != "" && c == wl ".commit()") {
        if (pending != "") {
            committed = pending
        }
        if (buffer && committed != "" && committed != shown) {
            shown = committed
            print shown
        }
        fixed = (min != "" && min == max) ? "fixed " min : "not fixed"
    }
}

END {
    if (fixed != "") {
        print fixed
    }
}
