// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/accessibility.h"

#include <QAccessibleWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>

#include "window/code_list.h"
#include "window/conversion_box.h"

namespace glyphora {
namespace {

struct AccessibleText {
    QWidget* control;
    const char* name;         // nullptr: the control's own caption names it
    const char* description;  // nullptr: the control has none of its own
};

struct Buddy {
    QLabel* label;
    QWidget* control;
};

QString Translated(const char* text) {
    return QCoreApplication::translate("Accessibility", text);
}

// The class of the program's window.
const QMetaObject* windowClass = nullptr;

// A plain top-level widget is a "client" area to assistive technology; the program's window
// is a window, which screen readers announce by its caption.
QAccessibleInterface* WindowInterface(const QString& className, QObject* object) {
    if (windowClass == nullptr || className != QLatin1String(windowClass->className())) {
        return nullptr;
    }
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void ActAsWindow(QWidget& window) {
    if (windowClass == nullptr) {
        QAccessible::installFactory(WindowInterface);
    }
    windowClass = window.metaObject();
}

void NameControls(const Controls& c) {
    // Labels are read by their captions. The boxes' descriptions follow the direction, the
    // list's the code page, and the version label is named where its caption is written.
    // Names and descriptions are spoken in the user's language, except that a button or check
    // box is named by the caption it shows, so that voice control finds it by the word on the
    // screen.
    const std::array texts{
        AccessibleText{c.symbolBox, QT_TRANSLATE_NOOP("Accessibility", "Symbols"), nullptr},
        AccessibleText{c.codeBox, QT_TRANSLATE_NOOP("Accessibility", "Codes"), nullptr},
        AccessibleText{
            c.convertButton, nullptr,
            QT_TRANSLATE_NOOP("Accessibility", "Converts the source box into the target box")},
        AccessibleText{
            c.prefixCheck, nullptr,
            QT_TRANSLATE_NOOP("Accessibility", "Writes the codes as Chr() terms joined by &")},
        AccessibleText{c.codeList, QT_TRANSLATE_NOOP("Accessibility", "Code list"), nullptr},
        AccessibleText{
            c.descriptionCheck, nullptr,
            QT_TRANSLATE_NOOP("Accessibility", "Opens the description panel below the list")},
        AccessibleText{c.descriptionBox, QT_TRANSLATE_NOOP("Accessibility", "Description"),
                       QT_TRANSLATE_NOOP("Accessibility",
                                         "Name, family, class and note of the selected code")},
    };
    for (const AccessibleText& text : texts) {
        if (text.name != nullptr) {
            text.control->setAccessibleName(Translated(text.name));
        }
        if (text.description != nullptr) {
            text.control->setAccessibleDescription(Translated(text.description));
        }
    }
    // The captions hold no '&', so the buddies add no keyboard shortcuts.
    const std::array buddies{
        Buddy{c.symbolLabel, c.symbolBox},
        Buddy{c.codeLabel, c.codeBox},
        Buddy{c.descriptionLabel, c.descriptionBox},
    };
    for (const Buddy& buddy : buddies) {
        buddy.label->setBuddy(buddy.control);
    }
}

void DescribeCodeList(CodeList& list, const CodePage& page) {
    list.setAccessibleDescription(
        QCoreApplication::translate(
            "Accessibility",
            "Every code from 0 to 255 with its character in %1. Typing a character selects its "
            "code. A double click loads the code into both boxes; the context menu copies it "
            "or chooses another code page.")
            .arg(QString::fromStdString(page.Name())));
}

}  // namespace glyphora
