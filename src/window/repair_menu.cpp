// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/repair_menu.h"

#include <QCoreApplication>
#include <QMenu>
#include <optional>

#include "repair/read_back.h"
#include "repair/readings.h"
#include "toolkit/qt_text.h"

namespace glyphora {
namespace {

// A reading longer than this shows its beginning in the menu, which would grow off screen.
constexpr qsizetype kShownLength = 48;

QString Shown(const QString& reading) {
    return reading.size() <= kShownLength ? reading : reading.left(kShownLength) + u'…';
}

QString Name(std::string_view name) {
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

void AddRepairMenu(QMenu& menu, const QString& text,
                   const std::function<void(const QString& reading)>& choose) {
    QMenu* readings =
        menu.addMenu(QCoreApplication::translate("RepairMenu", "Repair garbled text"));
    const Text garbled = ToText(text);
    const TextView sample = TextView(garbled).substr(0, repair::kSampleChars);
    const repair::Ranking ranking = repair::RankReadings(sample, sample.size() == garbled.size());
    int offered = 0;
    for (const repair::Reading& reading : ranking.readings) {
        if (offered == kRepairItems) {
            break;
        }
        if (!repair::ReadsBetter(reading, ranking)) {
            continue;
        }
        // A pair that the beginning of a long text allows and the rest does not is no reading.
        const std::optional<Text> whole = repair::ReadBackText(garbled, reading.garbling);
        if (!whole) {
            continue;
        }
        const QString repaired = ToQString(*whole);
        const QString pair = QCoreApplication::translate("RepairMenu", "written in %1, read as %2")
                                 .arg(Name(repair::WrittenName(reading.garbling)),
                                      Name(repair::ReadName(reading.garbling)));
        QAction* item = readings->addAction(
            QCoreApplication::translate("RepairMenu", "%1 (%2)", "a reading and its pages")
                .arg(Shown(repaired), pair));
        QObject::connect(item, &QAction::triggered, &menu,
                         [choose, repaired] { choose(repaired); });
        ++offered;
    }
    readings->setEnabled(offered != 0);
}

}  // namespace glyphora
