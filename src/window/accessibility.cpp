// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <array>

#include "window/frm1.h"

namespace glyphora {
namespace {

struct AccessibleText {
    const char* control;
    const char* name;
    const char* description;  // nullptr: the control has none of its own
};

// Labels are read by their captions. The boxes' descriptions follow their colours, and the
// version label is named where its caption is written. The names are spoken in the user's
// language, even where the caption on the screen stays as it is.
constexpr std::array kAccessibleTexts{
    AccessibleText{"txtS", QT_TRANSLATE_NOOP("Accessibility", "Symbols"), nullptr},
    AccessibleText{"txtN", QT_TRANSLATE_NOOP("Accessibility", "Codes"), nullptr},
    AccessibleText{
        "K01", QT_TRANSLATE_NOOP("Accessibility", "Conversion"),
        QT_TRANSLATE_NOOP("Accessibility", "Converts the source box into the target box")},
    AccessibleText{
        "Chk1", QT_TRANSLATE_NOOP("Accessibility", "Add prefix"),
        QT_TRANSLATE_NOOP("Accessibility", "Writes the codes as Chr() terms joined by &")},
    AccessibleText{"L1", QT_TRANSLATE_NOOP("Accessibility", "Code list"),
                   QT_TRANSLATE_NOOP("Accessibility",
                                     "Every code from 0 to 255 with its character. A double "
                                     "click loads the code into both boxes; the context menu "
                                     "copies it.")},
    AccessibleText{
        "Chk2", QT_TRANSLATE_NOOP("Accessibility", "Show descriptions"),
        QT_TRANSLATE_NOOP("Accessibility", "Opens the description panel below the list")},
    AccessibleText{
        "Descr", QT_TRANSLATE_NOOP("Accessibility", "Description"),
        QT_TRANSLATE_NOOP("Accessibility", "Name, family, class and note of the selected code")},
};

struct Buddy {
    const char* label;
    const char* control;
};

// The captions hold no '&', so the buddies add no keyboard shortcuts.
constexpr std::array kBuddies{
    Buddy{"Label1_txtS", "txtS"},
    Buddy{"Label1_txtN", "txtN"},
    Buddy{"Descrc", "Descr"},
};

struct Direction {
    BoxColor color;
    const char* description;
};

constexpr std::array kDirections{
    Direction{SourceColor,
              QT_TRANSLATE_NOOP("Accessibility", "Source: conversions start from this box")},
    Direction{TargetColor,
              QT_TRANSLATE_NOOP("Accessibility", "Target: receives the result of a conversion")},
};
// The neutral colour: both boxes are empty.
constexpr const char* kNoDirection =
    QT_TRANSLATE_NOOP("Accessibility", "No direction: both boxes are empty");

QString Translated(const char* text) {
    return QCoreApplication::translate("Accessibility", text);
}

// A plain top-level widget is a "client" area to assistive technology; the program's window
// is a window, which screen readers announce by its caption.
QAccessibleInterface* WindowInterface(const QString& className, QObject* object) {
    if (className != QString::fromUtf8(Frm1::staticMetaObject.className())) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

template <typename T>
T* Control(QWidget& window, const char* name) {
    return window.findChild<T*>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly);
}

}  // namespace

void NameControls(QWidget& window) {
    // Before anything asks for the window's interface, which is kept once made.
    QAccessible::installFactory(WindowInterface);
    for (const AccessibleText& text : kAccessibleTexts) {
        QWidget* control = Control<QWidget>(window, text.control);
        control->setAccessibleName(Translated(text.name));
        if (text.description != nullptr) {
            control->setAccessibleDescription(Translated(text.description));
        }
    }
    for (const Buddy& buddy : kBuddies) {
        Control<QLabel>(window, buddy.label)->setBuddy(Control<QWidget>(window, buddy.control));
    }
}

QString DirectionDescription(BoxColor color) {
    for (const Direction& direction : kDirections) {
        if (direction.color == color) {
            return Translated(direction.description);
        }
    }
    return Translated(kNoDirection);
}

}  // namespace glyphora
