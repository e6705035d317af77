/*
 * Offers window, control and timing helpers as free functions, mostly thin steps over the platform
 * layer. Two of them keep state between calls: SetMovableWindow marks the window's frame as done,
 * and ShowAboutPanel remembers its open panel. Minimising and the panel's parent depend on the
 * current main window and cope with there being none.
 */
#include "app/groval_module.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <algorithm>

#include "mainwindow/mw.h"
#include "platform/control.h"
#include "platform/fonts.h"
#include "platform/text_style.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace kv::GrovalModule {

std::string printerSetupStr;

void MakeWindowTransparent(plat::Window& window) { window.SetTransparentBackground(true); }

void SetAlphaValue(plat::Window& window, double alpha) { window.SetAlphaValue(alpha); }

void SetMovableWindow(plat::Window& window) {
    QWidget* frame = window.frame();
    // The mark keeps a second call from wrapping the handlers again, which would move the window
    // twice for each drag.
    if (frame && frame->property("kvMovableByBackground").toBool()) return;
    if (frame) frame->setProperty("kvMovableByBackground", true);
    // Shared between the two handlers below: the press writes the point and the drag reads it.
    auto pressX = std::make_shared<int>(0);
    auto pressY = std::make_shared<int>(0);
    // Copied before the members are replaced, so that the new handlers can still call the old
    // ones.
    auto ownDown = window.MouseDown;
    auto ownDrag = window.MouseDrag;
    plat::Window* w = &window;
    window.MouseDown = [pressX, pressY, ownDown](int x, int y) {
        *pressX = x;
        *pressY = y;
        if (ownDown) ownDown(x, y);
        return true;  // the drag that follows reaches MouseDrag
    };
    window.MouseDrag = [w, pressX, pressY, ownDrag](int x, int y) {
        // The pressed point stays under the pointer.
        w->SetLeft(w->Left() + x - *pressX);
        // With a press at y 10 and a drag reported at y 14, the window moves down by 4.
        w->SetTop(w->Top() + y - *pressY);
        if (ownDrag) ownDrag(x, y);
    };
}

void WindowToDock() {
    if (MW* w = MWInstance()) w->Minimize();
}

double ControlFontSize(NSControlSize size) {
    // The desktop's system font sizes, in the framework's text units: 13 regular, 11 small;
    // mini controls get the small size as well.
    return size == kRegularControlSize ? 13.0 : 11.0;
}

void SetControlSize(plat::Control& control, NSControlSize size) {
    const double points = ControlFontSize(size);
    // Controls with a text style take the font through it; others get it on their widget, if they
    // have one.
    if (auto* text = dynamic_cast<plat::TextStyle*>(&control)) {
        text->SetFontName("System");
        text->SetFontSize(points);
        return;
    }
    if (QWidget* w = control.widget()) w->setFont(plat::ResolveFont("System", points));
}

void Delay(int64_t seconds, std::function<void()> then) {
    if (!then) return;
    if (seconds <= 0) {
        then();
        return;
    }
    // Capped at one day, which is 86,400,000 ms and fits an int; a longer wait is cut to that. 3
    // seconds give 3000.
    const int64_t ms = std::min<int64_t>(seconds, 24 * 3600) * 1000;
    plat::CallLater(static_cast<int>(ms), std::move(then));
}

void ShowAboutPanel() {
    // Turns null by itself when the closed panel is deleted, so the next call builds a new one.
    static QPointer<QMessageBox> panel;
    if (panel) {
        panel->show();
        panel->raise();
        panel->activateWindow();
        return;
    }
    const QString name = QStringLiteral("Kalvendora");
    QString version = QApplication::applicationVersion();
    // Used when no application version has been set.
    if (version.isEmpty()) version = QStringLiteral("7.0.0");
    QWidget* parent = nullptr;
    if (MW* w = MWInstance()) parent = w->frame();
    panel = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("%1について").arg(name),
                            QStringLiteral("<b>%1</b><br>バージョン %2").arg(name.toHtmlEscaped(), version.toHtmlEscaped()),
                            QMessageBox::Ok, parent);
    panel->setObjectName(QStringLiteral("AboutPanel"));
    // The panel frees itself on closing, which is what empties the QPointer above.
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setWindowModality(Qt::NonModal);
    panel->show();
    panel->activateWindow();  // the keys go to it, as to a panel shown again
}

}  // namespace kv::GrovalModule
