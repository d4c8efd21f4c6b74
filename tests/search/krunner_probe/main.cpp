// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Plasma 5's own KRunner library (KDE Frameworks 5) asked as KRunner asks it: it finds the
// runners' plugin files where Plasma finds them, loads Glyphora's D-Bus runner from its
// file, and runs each query given; prints, a line each, what Glyphora's matches hold (the
// query, the text with its line breaks as \n, the subtext, whether the text has several
// lines), "QUERY\t-" for none, then the syntaxes that KRunner's help lists,
// "syntax\tEXAMPLE\tDESCRIPTION".
//
//   glyphora_krunner_probe QUERY...
#include <KRunner/AbstractRunner>
#include <KRunner/QueryMatch>
#include <KRunner/RunnerManager>
#include <KRunner/RunnerSyntax>
#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <cstdio>

namespace {

constexpr const char* kRunnerId = "org.glyphora.Glyphora";
constexpr int kQueryTimeout = 10000;

void Print(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
}

// Runs `query` until every runner is done with it.
QList<Plasma::QueryMatch> Run(Plasma::RunnerManager& manager, const QString& query) {
    QEventLoop loop;
    QObject::connect(&manager, &Plasma::RunnerManager::queryFinished, &loop, &QEventLoop::quit);
    QTimer::singleShot(kQueryTimeout, &loop, &QEventLoop::quit);
    manager.launchQuery(query);
    loop.exec();
    return manager.matches();
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString id = QString::fromUtf8(kRunnerId);
    bool found = false;
    for (const KPluginMetaData& data : Plasma::RunnerManager::runnerMetaDataList()) {
        found = found || data.pluginId() == id;
    }
    if (!found) {
        Print(QStringLiteral("[no plugin file of the runner %1]").arg(id));
        return 1;
    }
    Plasma::RunnerManager manager;
    manager.setAllowedRunners({id});
    Plasma::AbstractRunner* runner = manager.runner(id);
    if (runner == nullptr) {
        Print(QStringLiteral("[the runner %1 did not load]").arg(id));
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        const QString query = QString::fromUtf8(argv[i]);
        manager.setupMatchSession();
        int shown = 0;
        for (const Plasma::QueryMatch& match : Run(manager, query)) {
            if (match.runner() == runner) {
                ++shown;
                // The lines of a multi-line text, joined by a visible \n.
                QString text = match.text();
                text.replace(u'\n', QStringLiteral("\\n"));
                Print(QStringList{
                    query, text, match.subtext(),
                    match.isMultiLine() ? QStringLiteral("multiline") : QStringLiteral("one line")}
                          .join(u'\t'));
            }
        }
        if (shown == 0) {
            Print(query + QStringLiteral("\t-"));
        }
        manager.matchSessionComplete();
    }
    for (const Plasma::RunnerSyntax& syntax : runner->syntaxes()) {
        Print(QStringList{QStringLiteral("syntax"), syntax.exampleQueries().join(u'|'),
                          syntax.description()}
                  .join(u'\t'));
    }
    return 0;
}
