// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <deque>
#include <random>

#include "window_fixture.h"

namespace glyphora::test {

// One user action on the window.
struct MonkeyEvent {
    enum class Kind {
        Type,       // `text` typed into `box`, one key per character
        Paste,      // `text` pasted into `box` with Ctrl+V
        Key,        // `key` with `modifiers` in `box`: caret moves and edits
        ClickInto,  // a click into `box` at `x`
        Enter,      // Enter in `box`
        Button,     // a click on "Conversion"
        Prefix,     // a click on "Add prefix"
        Panel,      // a click on "Show descriptions"
        ClickRow,   // a click on `row`
        DoubleClickRow,
    };

    Kind kind = Kind::Type;
    ConversionBox* box = nullptr;
    QString text;
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    int x = 0;
    int row = -1;

    // "type «Ab» in txtS"
    QString Describe() const;
};

// «text», with the characters that print poorly as U+XXXX and a long text cut short.
QString Quoted(const QString& text);

// Draws random user actions from a seed and sends them to the real window. Typing a text is
// a run of key events, one per character, and so is selecting all before a paste; the
// checks see every one of them.
class Monkey {
  public:
    Monkey(TestWindow& window, std::mt19937::result_type seed);

    MonkeyEvent Next();
    void Send(const MonkeyEvent& event);

  private:
    // Plans the events of the next action.
    void Plan();
    int Uniform(int low, int high);
    ConversionBox* AnyBox();
    // A few characters of every kind the boxes meet: ASCII, Cyrillic, emoji and control
    // characters, and in the code box mostly pieces of code texts.
    QString SomeText(const ConversionBox* box);
    QString CodePiece();
    // A code text in one of its three forms: a number, numbers or a Chr list.
    QString WholeCodeText();
    char32_t AnyCharacter();

    TestWindow& window_;
    std::mt19937 rng_;
    std::deque<MonkeyEvent> planned_;
};

}  // namespace glyphora::test
