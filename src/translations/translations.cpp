// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translations/translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

namespace glyphora {
namespace {

const QString kFolder = QStringLiteral(":/translations");

}  // namespace

void InstallTranslations() {
    QCoreApplication* app = QCoreApplication::instance();
    // English has a catalogue of its own, for its plural forms; so a user who puts English
    // before Russian reads English, not the first catalogue found further down the list.
    auto* program = new QTranslator(app);
    if (!program->load(QLocale::system(), QStringLiteral("glyphora"), QStringLiteral("_"),
                       kFolder)) {
        delete program;
        return;
    }
    QCoreApplication::installTranslator(program);
    // The toolkit's own texts (a line edit's context menu, the parser's errors) in the same
    // language as the program's, where Qt has them.
    auto* toolkit = new QTranslator(app);
    if (toolkit->load(QLocale(program->language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                      kFolder)) {
        QCoreApplication::installTranslator(toolkit);
    } else {
        delete toolkit;
    }
}

}  // namespace glyphora
