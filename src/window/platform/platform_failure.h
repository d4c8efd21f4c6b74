// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <mutex>
#include <vector>

namespace glyphora {

// Qt's QGuiApplication ends the program with a fatal message, and abort's core dump, where no
// platform plugin starts, as on a display where no server runs. While a watch lives, around
// the making of the application, such a message calls `failed` first, which may say why
// and end the program; where it returns, Qt goes on to its own message and abort. Qt's other
// messages wait until the watch ends, so that a failure is said alone, and are then passed on
// in their order; the one watch at a time takes Qt's message handler.
class PlatformFailureWatch {
  public:
    explicit PlatformFailureWatch(std::function<void()> failed);
    ~PlatformFailureWatch();
    PlatformFailureWatch(const PlatformFailureWatch&) = delete;
    PlatformFailureWatch& operator=(const PlatformFailureWatch&) = delete;

  private:
    struct Held {
        QtMsgType type;
        QByteArray file;
        int line;
        QByteArray function;
        QByteArray category;
        QString message;
    };

    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void passOnHeld();

    std::function<void()> failed_;
    QtMessageHandler previous_;
    // Qt's threads, such as the one that reads the X server's events, may give messages too.
    std::mutex mutex_;
    std::vector<Held> held_;
};

}  // namespace glyphora
