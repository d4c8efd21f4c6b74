# SPDX-FileCopyrightText: 2026 The Glyphora developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the protocol log of one Wayland client (WAYLAND_DEBUG=1) and prints every new
# window geometry ("WIDTHxHEIGHT") that its first toplevel commits once its surface has a
# buffer, that is as the compositor shows it; then the app id it gives ("app_id ID"), the
# fixed size it asks for ("fixed WxH" when its minimum and maximum sizes agree, else "not
# fixed"), and "decorated by the compositor" if the compositor draws the frame.
#
#   awk -f committed_geometry.awk LOG

# The request or event of a line, without its time stamp, its queue (libwayland 1.23 names
# it, as "{Default Queue}") and its direction. Objects are "wl_surface@12", or from
# libwayland 1.23 on "wl_surface#12".
function call(line) {
    sub(/^\[[0-9. ]+\] +(\{[^}]*\} +)?(-> )?/, "", line)
    return line
}

{ c = call($0) }

match(c, /^xdg_wm_base[@#][0-9]+\.get_xdg_surface\(new id xdg_surface[@#][0-9]+, wl_surface[@#][0-9]+\)/) {
    split(c, parts, /[(), ]+/)
    surface_of[parts[4]] = parts[5]
    next
}
match(c, /^xdg_surface[@#][0-9]+\.get_toplevel\(/) && xdg == "" {
    xdg = substr(c, 1, index(c, ".") - 1)
    wl = surface_of[xdg]
    split(c, parts, /[(), ]+/)
    toplevel = parts[4]
    next
}
toplevel != "" && index(c, toplevel ".set_app_id(\"") == 1 {
    split(c, parts, /"/)
    app_id = parts[2]
}
xdg != "" && index(c, xdg ".set_window_geometry(") == 1 {
    split(c, parts, /[(), ]+/)
    pending = parts[4] "x" parts[5]
}
toplevel != "" && index(c, toplevel ".set_min_size(") == 1 {
    split(c, parts, /[(), ]+/)
    min = parts[2] "x" parts[3]
}
toplevel != "" && index(c, toplevel ".set_max_size(") == 1 {
    split(c, parts, /[(), ]+/)
    max = parts[2] "x" parts[3]
}
# Mode 2 of the decoration protocol: the compositor draws the frame.
/zxdg_toplevel_decoration_v1[@#][0-9]+\.configure\(2\)/ { server_side = 1 }
wl != "" && index(c, wl ".attach(wl_buffer") == 1 { buffer = 1 }
wl != "" && c == wl ".commit()" {
    if (pending != "") {
        committed = pending
    }
    if (buffer && committed != "" && committed != shown) {
        shown = committed
        print shown
    }
    fixed = (min != "" && min == max) ? "fixed " min : "not fixed"
}

END {
    print "app_id " app_id
    if (fixed != "") {
        print fixed
    }
    if (server_side) {
        print "decorated by the compositor"
    }
}
