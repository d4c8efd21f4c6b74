// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "paste_jobs.h"

#include <QApplication>
#include <QTest>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "convert/encode_symbols.h"
#include "toolkit/qt_text.h"

namespace glyphora::bench {
namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Runs what the events left to do, the repaint among it.
void Settle() {
    QCoreApplication::processEvents();
}

// The jobs call this once their times are taken, so the comparison costs them nothing. A text cut
// short would otherwise pass for a fast run.
void ExpectCodes(const QLineEdit& box, const QString& codes, const char* job) {
    if (box.text() != codes) {
        throw std::runtime_error(std::string(job) + ": the codes did not arrive whole");
    }
}

}  // namespace

PasteJobs::PasteJobs(QString text)
    : text_(std::move(text)),
      bareSymbols_(new QLineEdit(&bare_)),
      bareCodes_(new QLineEdit(&bare_)) {
    // Set here, not in the initializer list, because `codes_` is declared before `closed_`, whose
    // page it needs. Each job's result is held against it.
    codes_ = ToQString(EncodeSymbols(ToText(text_), true, closed_.page()));
    test::ClickCheckBox(open_.descriptionCheck());

    bare_.setFixedSize(closed_.window().size());
    bare_.setFont(closed_.window().font());
    for (auto [bare, box] :
         {std::pair{bareSymbols_, closed_.symbolBox()}, {bareCodes_, closed_.codeBox()}}) {
        bare->setGeometry(box->geometry());
        // QLineEdit holds 32,767 characters by default, which would cut a text of 100,000.
        bare->setMaxLength(std::numeric_limits<int>::max());
    }
    // Shown and settled now, so that the first layout and paint fall into no measured time.
    bare_.show();
    Settle();
}

PasteTimes PasteJobs::Pure() const {
    // Converted before the clock starts: only EncodeSymbols itself is timed.
    const Text symbols = ToText(text_);
    const Clock::time_point start = Clock::now();
    const Text codes = EncodeSymbols(symbols, true, closed_.page());
    const Clock::time_point end = Clock::now();
    if (ToQString(codes) != codes_) {
        throw std::runtime_error("EncodeSymbols: the codes differ from the first run's");
    }
    return {0, Milliseconds(start, end)};
}

PasteTimes PasteJobs::BareLineEdits() {
    const Clock::time_point start = Clock::now();
    test::Paste(bareSymbols_, text_);
    Settle();
    const Clock::time_point pasted = Clock::now();
    // Reads the text back out of the first box, so the conversion time covers that, EncodeSymbols
    // and filling the second box.
    bareCodes_->setText(
        ToQString(EncodeSymbols(ToText(bareSymbols_->text()), true, closed_.page())));
    Settle();
    const Clock::time_point converted = Clock::now();
    ExpectCodes(*bareCodes_, codes_, "bare line edits");
    // Emptied after `converted` was taken, and settled, so that the clearing counts neither here
    // nor in the next job.
    bareSymbols_->clear();
    bareCodes_->clear();
    Settle();
    return {Milliseconds(start, pasted), Milliseconds(pasted, converted)};
}

PasteTimes PasteJobs::Window(bool panelOpen) {
    test::TestWindow& window = panelOpen ? open_ : closed_;
    // The same steps as in BareLineEdits, with the clock read at the same points, which makes the
    // two comparable.
    const Clock::time_point start = Clock::now();
    test::Paste(window.symbolBox(), text_);
    Settle();
    const Clock::time_point pasted = Clock::now();
    test::PressEnter(window.symbolBox());
    Settle();
    const Clock::time_point converted = Clock::now();
    ExpectCodes(*window.codeBox(), codes_, "window");
    test::EraseAll(window.symbolBox());
    Settle();
    return {Milliseconds(start, pasted), Milliseconds(pasted, converted)};
}

}  // namespace glyphora::bench
