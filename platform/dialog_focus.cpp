/*
 * An event filter on the application notes which window each dialog was shown over and activates
 * that window again once the dialog hides. Show stores the pair, Hide takes it out and queues the
 * return, and WindowActivate keeps a fallback for Show. Windows are held in QPointers, so one
 * deleted meanwhile reads as null.
 */
#include "platform/dialog_focus.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace plat {

namespace {

// Windows that stand over the one they were opened from for a while.
bool OpensOverAnother(const QWidget& w) {
    switch (w.windowType()) {
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
        return false;
    default:
        return w.windowModality() != Qt::NonModal;
    }
}

class FocusReturn : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Hide && type != QEvent::WindowActivate) return false;
        if (!watched->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(watched);
        if (!w->isWindow() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip) return false;
        if (type == QEvent::WindowActivate) lastActive_ = w;
        else if (type == QEvent::Show && OpensOverAnother(*w)) opened(w);
        else if (type == QEvent::Hide) closed(w);
        // False lets the event go on to its window; the filter only watches.
        return false;
    }

private:
    // Shown before the platform activates it: the active window is still the one it opens over.
    void opened(QWidget* dialog) {
        QWidget* from = QApplication::activeWindow();
        // No window is active while another application has the focus, so the parent's window is
        // tried next, then the last one activated.
        if (!from || from == dialog) from = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
        if (!from || from == dialog) from = lastActive_;
        if (from == dialog) from = nullptr;
        // Drops entries of deleted windows and an earlier one for this dialog, so showing it twice
        // leaves a single entry.
        std::erase_if(openers_, [dialog](const auto& o) { return !o.first || o.first == dialog; });
        openers_.emplace_back(dialog, from);
        ++opened_;
    }

    // Once the closing has run its course, unless another window opened over it meanwhile
    // or the window went itself.
    void closed(QWidget* dialog) {
        auto it = std::find_if(openers_.begin(), openers_.end(), [dialog](const auto& o) { return o.first == dialog; });
        if (it == openers_.end()) return;
        QPointer<QWidget> back = it->second;
        openers_.erase(it);
        if (!back) return;
        // If opened_ is 3 here and another dialog shows before the timer fires, it is 4 by then
        // and the return is dropped.
        const int mark = opened_;
        QTimer::singleShot(0, this, [this, back, mark] {
            if (!back || opened_ != mark || !back->isVisible() || back->isMinimized()) return;
            // A modal window still up blocks input to the others, so focus goes back only if it is
            // that window.
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != back) return;
            if (QApplication::activeWindow() != back) back->activateWindow();
        });
    }

    std::vector<std::pair<QPointer<QWidget>, QPointer<QWidget>>> openers_;
    QPointer<QWidget> lastActive_;
    int opened_ = 0;
};

}  // namespace

void ReturnFocusAfterDialogs() {
    static QPointer<FocusReturn> filter;
    QCoreApplication* app = QCoreApplication::instance();
    // The application owns the filter, so the pointer turns null with it and a later application
    // gets its own.
    if (filter || !qobject_cast<QApplication*>(app)) return;
    filter = new FocusReturn(app);
    app->installEventFilter(filter);
}

}  // namespace plat
