// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "search/service.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <chrono>

#include "messages/catalogues.h"
#include "repair/garbling.h"
#include "search/answer.h"
#include "search/query.h"
#include "search/window_launch.h"
#include "toolkit/qt_text.h"

namespace glyphora::search {
namespace {

// Long enough for a user typing a search, short enough to give the memory back soon after.
constexpr std::chrono::seconds kIdleTime{10};

const QString kSeparator = QStringLiteral(" · ");

// «2 characters», in the user's language.
QString Characters(std::size_t count) {
    // lupdate takes the count for a number only when it is a plain name.
    const int n = static_cast<int>(count);
    return Translate("SearchResults", "%n characters",
                     "the subtitle of the codes of several characters", n);
}

// «Hi · 1 character not shown»: the title says that a text holds control characters it
// leaves out, which copying the result keeps.
QString Title(const Answer& answer) {
    const QString shown = ToQString(answer.shown);
    if (answer.hidden == 0) {
        return shown;
    }
    const int n = static_cast<int>(answer.hidden);
    const QString hidden = Translate("SearchResults", "%n characters not shown",
                                     "the title of a text with control characters left out", n);
    return shown.isEmpty() ? hidden : shown + kSeparator + hidden;
}

}  // namespace

QString Result::SubtitleAndDescription() const {
    return description.isEmpty() ? subtitle : subtitle + kSeparator + description;
}

Service::Service(const CodePage& defaultPage, char16_t decimalSeparator)
    : pages_(defaultPage), decimalSeparator_(decimalSeparator) {
    idle_.setSingleShot(true);
    idle_.setInterval(kIdleTime);
    connect(&idle_, &QTimer::timeout, this, [] {
        // Without the name the bus starts a new service for the next search, instead of
        // sending it to this one, which is ending.
        QDBusConnection::sessionBus().unregisterService(QString::fromUtf8(kBusName));
        QCoreApplication::quit();
    });
    idle_.start();
}

void Service::Touch() {
    idle_.start();
    if (watchesTheBus_) {
        return;
    }
    watchesTheBus_ = true;
    // Qt D-Bus adds the watch on its connection's thread and waits for it there, which the
    // call that started the service need not wait for.
    QTimer::singleShot(0, this, [] {
        QDBusConnection::sessionBus().connect(
            QString(), QStringLiteral("/org/freedesktop/DBus/Local"),
            QStringLiteral("org.freedesktop.DBus.Local"), QStringLiteral("Disconnected"),
            QCoreApplication::instance(), SLOT(quit()));
    });
}

std::optional<Service::Found> Service::Look(const QString& search) {
    const Text words = JoinedWords(ToText(search));
    const std::optional<Query> query = ReadQuery(words);
    const CodePage* page = query ? pages_.Find(query->page) : nullptr;
    if (page == nullptr) {
        return std::nullopt;
    }
    if (query->kind == Query::Kind::Repair) {
        std::optional<Repaired> repaired = RepairText(query->text, *page);
        if (!repaired) {
            return std::nullopt;
        }
        return Found{ToQString(words), std::move(*repaired), page};
    }
    std::optional<Answer> answer = AnswerQuery(*query, *page, decimalSeparator_);
    if (!answer) {
        return std::nullopt;
    }
    return Found{ToQString(words), std::move(*answer), page};
}

std::optional<Result> Service::Find(const QString& search) {
    const std::optional<Found> found = Look(search);
    if (!found) {
        return std::nullopt;
    }
    if (const auto* repaired = std::get_if<Repaired>(&found->answer)) {
        return Result{found->id,
                      ToQString(repaired->shown),
                      Translate("SearchResults", "written in %1, read as %2",
                                "the subtitle of a repaired text: its two code pages")
                          .arg(QString::fromStdString(repaired->written),
                               QString::fromStdString(repaired->read)),
                      {},
                      ToQString(repaired->reading)};
    }
    const Answer& answer = std::get<Answer>(found->answer);
    const bool codes = answer.kind == Query::Kind::Codes;
    const QString numbers = ToQString(answer.codes);
    const QString page = QString::fromStdString(found->page->Name());
    QString subtitle;
    if (answer.count == 1) {
        subtitle = (codes ? Title(answer) : numbers) + kSeparator + page;
    } else {
        subtitle = (codes ? Characters(answer.count) : numbers) + kSeparator + page;
    }
    return Result{found->id, codes ? numbers : Title(answer), subtitle,
                  ToQString(answer.description), codes ? numbers : ToQString(answer.symbols)};
}

void Service::Open(const QString& search, bool always) {
    const std::optional<Found> found = Look(search);
    if (const auto* repaired = found ? std::get_if<Repaired>(&found->answer) : nullptr) {
        // In the page it was written in, where the text has the codes it had.
        const bool utf8 = repaired->written == repair::WrittenName({repair::Garbling::kUtf8, 0});
        LaunchWindow(
            WindowText{QString::fromStdString(utf8 ? found->page->Name() : repaired->written),
                       ToQString(repaired->reading)});
    } else if (found) {
        LaunchWindow(WindowText{QString::fromStdString(found->page->Name()),
                                ToQString(std::get<Answer>(found->answer).symbols)});
    } else if (always) {
        LaunchWindow(std::nullopt);
    }
}

}  // namespace glyphora::search
