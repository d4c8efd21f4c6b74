// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a real Wayland compositor, which `weston_test.sh` starts: the toolkit draws
// the title bar and border itself there, and the outer height counts them.
#include <QGuiApplication>
#include <QHash>
#include <QTest>
#include <QWindow>

#include "window_fixture.h"

using namespace glyphora;
using namespace glyphora::test;

namespace {

// Counts the times a window is painted at a given height, and the frames the compositor
// has taken from it: on Wayland the toolkit asks for the next frame only once the
// compositor has taken the last one.
class FrameWatch : public QObject {
  public:
    explicit FrameWatch(QWidget& widget) : widget_(widget) {
        widget.installEventFilter(this);
        widget.windowHandle()->installEventFilter(this);
    }
    int PaintsAt(int height) const { return paints_.value(height); }

    // Waits until the compositor has taken the frame last painted.
    bool WaitUntilTaken() {
        const int before = frames_;
        widget_.windowHandle()->requestUpdate();
        return QTest::qWaitFor([&] { return frames_ > before; });
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &widget_ && event->type() == QEvent::Paint) {
            ++paints_[widget_.height()];
        } else if (watched == widget_.windowHandle() && event->type() == QEvent::UpdateRequest) {
            ++frames_;
        }
        return false;
    }

  private:
    QWidget& widget_;
    QHash<int, int> paints_;
    int frames_ = 0;
};

}  // namespace

class WaylandWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        window_ = std::make_unique<TestWindow>();
        QVERIFY(QTest::qWaitForWindowExposed(&window_->frm()));
    }
    void cleanup() { window_.reset(); }

    void outerHeightCountsTheDrawnFrame();

  private:
    std::unique_ptr<TestWindow> window_;
};

void WaylandWindowTest::outerHeightCountsTheDrawnFrame() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    TestWindow& w = *window_;
    const QMargins frame = w.frm().windowHandle()->frameMargins();
    QVERIFY2(frame.top() > 0, "the toolkit should draw a title bar");
    QCOMPARE(w.frm().minimumSize(), w.frm().maximumSize());
    QCOMPARE(w.frm().width(), 416);
    QTRY_COMPARE(w.OuterHeight(), 230);
    const int frameHeight = frame.top() + frame.bottom();
    QCOMPARE(w.frm().height(), 230 - frameHeight);

    // Each height is shown before the next click, so that the compositor sees all three.
    FrameWatch frames(w.frm());
    QVERIFY(frames.WaitUntilTaken());
    ClickCheckBox(w.Chk2());
    QTRY_COMPARE(w.OuterHeight(), 339);
    QTRY_VERIFY(frames.PaintsAt(339 - frameHeight) > 0);
    QVERIFY(frames.WaitUntilTaken());
    ClickCheckBox(w.Chk2());
    QTRY_COMPARE(w.OuterHeight(), 230);
    QTRY_VERIFY(frames.PaintsAt(230 - frameHeight) > 0);
    QVERIFY(frames.WaitUntilTaken());
}

QTEST_MAIN(WaylandWindowTest)
#include "wayland_window_test.moc"
