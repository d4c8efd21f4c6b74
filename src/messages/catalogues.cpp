// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "messages/catalogues.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace glyphora {
namespace {

const QString kFolder = QStringLiteral(":/translations");

// The application that the catalogues were installed for.
QPointer<QCoreApplication> installedFor;

// The catalogue `name` for the first of `locale`'s languages that has one, installed; null
// when none has.
QTranslator* Install(const QLocale& locale, const QString& name) {
    auto* catalogue = new QTranslator(QCoreApplication::instance());
    if (!catalogue->load(locale, name, QStringLiteral("_"), kFolder)) {
        delete catalogue;
        return nullptr;
    }
    QCoreApplication::installTranslator(catalogue);
    return catalogue;
}

}  // namespace

void InstallTranslations() {
    QCoreApplication* app = QCoreApplication::instance();
    if (installedFor == app) {
        return;
    }
    installedFor = app;
    // English has a catalogue too, of its plural forms: it serves where no language of the
    // user's has one, and a user who puts English before Russian reads English.
    const QString name = QStringLiteral("glyphora");
    QTranslator* program = Install(QLocale::system(), name);
    if (program == nullptr) {
        program = Install(QLocale(QLocale::English), name);
    }
    // Qt's own texts (a line edit's context menu, the parser's errors) in the
    // program's language, where Qt has them.
    const QLocale language(program != nullptr ? program->language() : QString());
    if (program != nullptr && language.language() != QLocale::English) {
        Install(language, QStringLiteral("qtbase"));
    }
}

QString Translate(const char* context, const char* text, const char* disambiguation, int n) {
    InstallTranslations();
    return QCoreApplication::translate(context, text, disambiguation, n);
}

}  // namespace glyphora
