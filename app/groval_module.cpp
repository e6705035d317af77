#include "app/groval_module.h"

#include <QApplication>
#include <QFont>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <cmath>

#include "mainwindow/mw.h"
#include "platform/control.h"
#include "platform/fonts.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace kv::GrovalModule {

std::string printerSetupStr;

void MakeWindowTransparent(plat::Window& window) { window.SetTransparentBackground(true); }

void SetAlphaValue(plat::Window& window, double alpha) { window.SetAlphaValue(alpha); }

void SetMovableWindow(plat::Window& window) {
    QWidget* frame = window.frame();
    if (frame && frame->property("kvMovableByBackground").toBool()) return;
    if (frame) frame->setProperty("kvMovableByBackground", true);
    auto pressX = std::make_shared<int>(0);
    auto pressY = std::make_shared<int>(0);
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
        w->SetTop(w->Top() + y - *pressY);
        if (ownDrag) ownDrag(x, y);
    };
}

void WindowToDock() {
    if (MW* w = MWInstance()) w->Minimize();
}

double ControlFontSize(NSControlSize size) {
    // The regular size is the application's; small and mini alike get the small size,
    // in the proportion of the desktop's 13 and 11 points.
    double regular = QApplication::font().pointSizeF();
    if (regular <= 0) regular = 10;
    if (size == kRegularControlSize) return regular;
    return std::max(6.0, std::round(regular * 11.0 / 13.0 * 2.0) / 2.0);
}

void SetControlSize(plat::Control& control, NSControlSize size) {
    QWidget* w = control.widget();
    if (!w) return;
    w->setAttribute(Qt::WA_MacNormalSize, size == kRegularControlSize);
    w->setAttribute(Qt::WA_MacSmallSize, size == kSmallControlSize);
    w->setAttribute(Qt::WA_MacMiniSize, size == kMiniControlSize);
    w->setFont(plat::ResolveFont("System", ControlFontSize(size)));
}

void Delay(int64_t seconds, std::function<void()> then) {
    if (!then) return;
    if (seconds <= 0) {
        then();
        return;
    }
    const int64_t ms = std::min<int64_t>(seconds, 24 * 3600) * 1000;
    plat::CallLater(static_cast<int>(ms), std::move(then));
}

void ShowAboutPanel() {
    static QPointer<QMessageBox> panel;
    if (panel) {
        panel->show();
        panel->raise();
        panel->activateWindow();
        return;
    }
    const QString name = QStringLiteral("Kalvendora");
    QString version = QApplication::applicationVersion();
    if (version.isEmpty()) version = QStringLiteral("7.0.0");
    QWidget* parent = nullptr;
    if (MW* w = MWInstance()) parent = w->frame();
    panel = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("%1について").arg(name),
                            QStringLiteral("<b>%1</b><br>バージョン %2").arg(name.toHtmlEscaped(), version.toHtmlEscaped()),
                            QMessageBox::Ok, parent);
    panel->setObjectName(QStringLiteral("AboutPanel"));
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setWindowModality(Qt::NonModal);
    panel->show();
}

}  // namespace kv::GrovalModule
