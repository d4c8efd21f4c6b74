// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Types each search of GLYPHORA_PROBE_SEARCHES (one a line) into the overview's search
// entry, as a user would, waits until every provider has answered, and writes to
// GLYPHORA_PROBE_OUT what Glyphora's provider shows: a line per result with the search, the
// title and the description as the result's labels read, or the search and "-" when the
// provider shows nothing. Then loads the provider's icon at the sizes the shell draws it,
// through the shell's own texture cache, and ends with a line "done".
//
// The test wraps this in the extension's form for the shell's version, which brings GLib,
// Gio, St and the shell's Main in and calls startProbe() when the extension is enabled.

const kDesktopId = 'org.glyphora.Glyphora.desktop';
const kPoll = 100;         // ms between looks at the results
const kSteadyPolls = 10;   // looks at the same results before they count as final
const kSearchTimeout = 15000;
const kIconTimeout = 5000;
const kRetries = 3;

let lines = [];

// Each line goes to the file as it comes, so that a probe that stops shows how far it got.
function write(line) {
    lines.push(line);
    GLib.file_set_contents(GLib.getenv('GLYPHORA_PROBE_OUT'), `${lines.join('\n')}\n`);
}

function resultsView() {
    return Main.overview._overview.controls._searchController._searchResults;
}

function glyphoraProvider() {
    return resultsView()._providers.find(p => p.appInfo && p.appInfo.get_id() === kDesktopId);
}

// What Glyphora's provider shows now, as lines; null while a search is still running.
function shown(search) {
    const view = resultsView();
    if (view._searchTimeoutId > 0 || view.searchInProgress)
        return null;
    const provider = glyphoraProvider();
    if (!provider)
        return [`${search}\t[no Glyphora provider]`];
    const results = provider.display.visible
        ? Object.values(provider.display._resultDisplays).filter(actor => actor.mapped)
        : [];
    if (results.length === 0)
        return [`${search}\t-`];
    return results.map(actor => {
        const description = actor._descriptionLabel ? actor._descriptionLabel.text : '';
        return `${search}\t${actor.metaInfo['name']}\t${description}`;
    });
}

// Loads Glyphora's icon as the shell loads every icon, through its texture cache, at each
// size in turn; the icon's picture arrives in the actor's content once loaded.
function checkIcons(sizes, then) {
    if (sizes.length === 0) {
        then();
        return;
    }
    const [size, ...rest] = sizes;
    const gicon = Gio.DesktopAppInfo.new(kDesktopId).get_icon();
    const actor = St.TextureCache.get_default().load_gicon(null, gicon, size, 1, 1);
    let waited = 0;
    GLib.timeout_add(GLib.PRIORITY_DEFAULT, kPoll, () => {
        waited += kPoll;
        const content = actor.get_content();
        if (!content && waited < kIconTimeout)
            return GLib.SOURCE_CONTINUE;
        const [, width, height] = content ? content.get_preferred_size() : [false, 0, 0];
        write(`icon\t${size}\t${content ? `${width}x${height}` : '[not loaded]'}`);
        checkIcons(rest, then);
        return GLib.SOURCE_REMOVE;
    });
}

// Calls `then` with what `shown` gives once it has stayed the same for a while.
function whenSteady(search, then) {
    let last = null;
    let steady = 0;
    let waited = 0;
    GLib.timeout_add(GLib.PRIORITY_DEFAULT, kPoll, () => {
        waited += kPoll;
        const now = shown(search);
        const same = now !== null && last !== null && now.join('\n') === last.join('\n');
        steady = same ? steady + 1 : 0;
        last = now;
        if (steady < kSteadyPolls && waited < kSearchTimeout)
            return GLib.SOURCE_CONTINUE;
        then(steady >= kSteadyPolls ? now : [`${search}\t[no steady answer]`]);
        return GLib.SOURCE_REMOVE;
    });
}

// Each search on an empty entry, as a user who clears it first: the shell then searches
// afresh instead of narrowing the last search. The shell loads its providers again when the
// installed applications change, as they may once soon after it starts: a search that a
// provider loaded again has forgotten is typed again.
function search(searches, retries = kRetries) {
    if (searches.length === 0) {
        checkIcons([16, 24, 32, 48, 256], () => write('done'));
        return;
    }
    const [first, ...rest] = searches;
    Main.overview.searchEntry.set_text('');
    whenSteady('', () => {
        const provider = glyphoraProvider();
        Main.overview.searchEntry.set_text(first);
        whenSteady(first, answer => {
            if (glyphoraProvider() !== provider && retries > 0) {
                search(searches, retries - 1);
                return;
            }
            answer.forEach(write);
            search(rest);
        });
    });
}

// eslint-disable-next-line no-unused-vars
function startProbe() {
    const start = () => {
        Main.overview.show();
        const searches = GLib.getenv('GLYPHORA_PROBE_SEARCHES').split('\n').filter(s => s);
        search(searches);
    };
    if (Main.layoutManager._startingUp)
        Main.layoutManager.connect('startup-complete', start);
    else
        start();
}
