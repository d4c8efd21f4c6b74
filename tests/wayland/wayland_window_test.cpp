// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on a real Wayland compositor, which `compositor_test.sh` starts. Where the
// toolkit draws the title bar and border itself (weston, mutter), the outer height counts
// them; where the compositor draws them (KWin), the toolkit does not know them. Either way
// the inner area keeps its designed height while the panel opens and closes.
#include <QGuiApplication>
#include <QHash>
#include <QTest>
#include <QWindow>
#include <algorithm>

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
        QVERIFY(QTest::qWaitForWindowExposed(&window_->window()));
    }
    void cleanup() { window_.reset(); }

    void innerAreaKeepsItsDesignedHeight();

  private:
    std::unique_ptr<TestWindow> window_;
};

void WaylandWindowTest::innerAreaKeepsItsDesignedHeight() {
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
    TestWindow& w = *window_;
    const QMargins frame = w.window().windowHandle()->frameMargins();
    const int frameHeight = frame.top() + frame.bottom();
    QCOMPARE(w.window().minimumSize(), w.window().maximumSize());
    QCOMPARE(w.window().width(), 416);
    // A drawn frame of 30 pixels or less leaves the outer heights of 230 and 339; a taller
    // one, such as the toolkit's, or one not known, leaves the inner heights of 200 and 309.
    const auto inner = [&](int outer, int designedInner) {
        return frameHeight > 0 ? std::max(outer - frameHeight, designedInner) : designedInner;
    };
    // Whether the height becomes `height`; says what it is if not. (Qt 6.8's QTRY_COMPARE
    // narrows its time-out to int, which -Wconversion reports.)
    const auto heightBecomes = [&](int height) {
        const bool became = QTest::qWaitFor([&] { return w.window().height() == height; });
        if (!became) {
            qWarning("the height is %d, not %d", w.window().height(), height);
        }
        return became;
    };
    QVERIFY(heightBecomes(inner(230, 200)));
    QCOMPARE(w.OuterHeight(), w.window().height() + frameHeight);

    // Each height is shown before the next click, so that the compositor sees all three.
    FrameWatch frames(w.window());
    const auto paintedAt = [&](int height) {
        return QTest::qWaitFor([&] { return frames.PaintsAt(height) > 0; });
    };
    QVERIFY(frames.WaitUntilTaken());
    ClickCheckBox(w.descriptionCheck());
    QVERIFY(heightBecomes(inner(339, 309)));
    QVERIFY(paintedAt(inner(339, 309)));
    QVERIFY(frames.WaitUntilTaken());
    ClickCheckBox(w.descriptionCheck());
    QVERIFY(heightBecomes(inner(230, 200)));
    QVERIFY(paintedAt(inner(230, 200)));
    QVERIFY(frames.WaitUntilTaken());
}

QTEST_MAIN(WaylandWindowTest)
#include "wayland_window_test.moc"
