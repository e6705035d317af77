/*
 * Builds the help window around a text compiled into the viewer's resources, with a short notice
 * in its place when the text cannot be read or is empty.
 */
#include "help_window.h"

#include <QAction>
#include <QFile>
#include <QKeySequence>

namespace helpview {

QString HelpText() {
    QFile file(QStringLiteral(":/help/help_ja.html"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

HelpWindow::HelpWindow() {
    setWindowTitle(QStringLiteral("Kalvendora ヘルプ"));
    // Links to outside pages are not handed to the desktop's browser.
    setOpenExternalLinks(false);
    const QString text = HelpText();
    setHtml(text.isEmpty() ? QStringLiteral("<p>ヘルプの本文が見つかりません。</p>") : text);
    resize(760, 640);
    // The viewer has one window: closing it and quitting are one.
    auto* close = new QAction(this);
    close->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W),
                         QKeySequence(Qt::CTRL | Qt::Key_Q)});
    close->setShortcutContext(Qt::WindowShortcut);
    connect(close, &QAction::triggered, this, &QWidget::close);
    // The shortcuts work only once the action belongs to a widget.
    addAction(close);
}

}  // namespace helpview
