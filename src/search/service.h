// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>
#include <variant>

#include "codepage/code_page.h"
#include "search/answer.h"
#include "search/pages.h"

namespace glyphora::search {

// Where GNOME Shell and KRunner find the service, and the icon of its results.
inline constexpr const char* kBusName = "org.glyphora.Glyphora.SearchProvider";
inline constexpr const char* kObjectPath = "/org/glyphora/Glyphora/SearchProvider";
inline constexpr const char* kIconName = "org.glyphora.Glyphora";

// One result as GNOME Shell and KRunner show it: what matters first and whole on the title's line,
// the title and the subtitle (the character or codes, and the page); the description of a
// single character where there is a line for more.
struct Result {
    // The search's words, which give the result again whenever it is asked for.
    QString id;
    QString title;
    QString subtitle;
    // Empty for a text of several characters.
    QString description;
    // What copying the result takes: the codes, or the characters.
    QString clipboard;

    // The subtitle and the description, for GNOME Shell's one line below the title.
    QString SubtitleAndDescription() const;
};

// Answers GNOME Shell's and KRunner's searches with the core and opens the window for a chosen
// result. Ends the program when no call came for a while: the bus starts it again when needed.
class Service : public QObject {
    Q_OBJECT

  public:
    Service(const CodePage& defaultPage, char16_t decimalSeparator);

    // The result of a search, given as its words; nothing when it is not about codes.
    std::optional<Result> Find(const QString& search);

    // Opens the window on the result of `search`; on nothing when `always` and the search has
    // no result.
    void Open(const QString& search, bool always);

    // A call came: the idle time starts again. Once the first is answered, the service also
    // ends with its bus, as the session does.
    void Touch();

  private:
    struct Found {
        QString id;
        std::variant<Answer, Repaired> answer;
        const CodePage* page;
    };
    std::optional<Found> Look(const QString& search);

    Pages pages_;
    const char16_t decimalSeparator_;
    QTimer idle_;
    bool watchesTheBus_ = false;
};

}  // namespace glyphora::search
