/*
 * Shows a short-lived message label as a direct child of a window's content widget, at most one
 * per window. No list of notices is kept: the label is found again by its object name, and
 * ShowNotice deletes the one it finds before making another. HideNotice and NoticeOf act only when
 * that label belongs to the control they are asked about.
 */
#include "platform/notice.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

#include "platform/control.h"
#include "platform/window.h"

namespace plat {

namespace {

constexpr char kNoticeName[] = "plat-notice";
constexpr int kShownMs = 12000;

class NoticeLabel : public QLabel {
public:
    // The control is kept as an address to compare with; the label never follows the pointer.
    NoticeLabel(QWidget* content, const Control* near) : QLabel(content), near_(near) {
        setObjectName(kNoticeName);
        setWordWrap(true);
        setMargin(4);
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setPalette(QToolTip::palette());
        setAutoFillBackground(true);
        setFocusPolicy(Qt::NoFocus);
        timer_.setSingleShot(true);
        // Deletion waits for the event loop, because the timer is a member of the label and must
        // not be destroyed during its own signal.
        QObject::connect(&timer_, &QTimer::timeout, this, &QObject::deleteLater);
    }
    const Control* near() const { return near_; }
    void tell(const std::string& text, const QFont& font) {
        setFont(font);
        setText(QString::fromStdString(text));
        timer_.start(kShownMs);
    }

protected:
    void mousePressEvent(QMouseEvent* e) override {
        e->accept();
        deleteLater();
    }

private:
    const Control* near_;
    QTimer timer_;
};

QWidget* ContentOf(const Control& c) {
    Window* w = c.TrueWindow();
    return w ? w->widget() : nullptr;
}

NoticeLabel* NoticeIn(QWidget* content) {
    // NoticeLabel has no Q_OBJECT, so Qt matches the type only as QLabel; the name is what tells a
    // notice apart, and no other direct child label may carry it.
    return content ? content->findChild<NoticeLabel*>(kNoticeName, Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

void ShowNotice(Control& near, const std::string& text) {
    QWidget* content = ContentOf(near);
    if (!content) return;
    delete NoticeIn(content);
    auto* notice = new NoticeLabel(content, &near);
    notice->tell(text, near.widget() ? near.widget()->font() : content->font());
    // As wide as the control and at least 240 pixels, within the window.
    const int width = std::min(std::max(near.Width(), 240), std::max(1, content->width() - near.Left()));
    notice->setFixedSize(width, notice->heightForWidth(width));
    notice->move(near.Left(), near.Top() + near.Height() + 2);
    notice->raise();
    notice->show();
}

void HideNotice(const Control& near) {
    NoticeLabel* notice = NoticeIn(ContentOf(near));
    if (notice && notice->near() == &near) delete notice;
}

std::string NoticeOf(const Control& near) {
    NoticeLabel* notice = NoticeIn(ContentOf(near));
    return notice && notice->near() == &near && !notice->isHidden() ? notice->text().toStdString() : std::string();
}

}  // namespace plat
