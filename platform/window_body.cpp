/*
 * Gives the layout a size made from the content's size, the room set by SetRoom and the scroll bar
 * thickness, and scrolls what does not fit. SetRoom announces its own change; code that resizes
 * the content must call updateGeometry itself, as Window::SetBounds does.
 */
#include "platform/window_body.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <cstdlib>

namespace plat {

QSize BodySizeWithin(QSize need, QSize room, int bar) {
    bool across = need.width() > room.width();
    bool upright = need.height() > room.height();
    // A bar on one side takes room from the other, which may then need a bar of its own.
    for (int pass = 0; pass < 2; ++pass) {
        across = need.width() + (upright ? bar : 0) > room.width();
        upright = need.height() + (across ? bar : 0) > room.height();
    }
    // Content of 400 × 300 in room of 405 × 290 with 15-pixel bars needs an upright bar; that
    // makes the width 415, so a bar across is needed too. The 415 × 315 total is then cut to 405 ×
    // 290.
    const QSize whole(need.width() + (upright ? bar : 0), need.height() + (across ? bar : 0));
    return whole.boundedTo(room).expandedTo(QSize(1, 1));
}

WindowBody::WindowBody(QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setWidgetResizable(false);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Only what the content paints shows: the window may be see-through.
    setAutoFillBackground(false);
    viewport()->setAutoFillBackground(false);
}

void WindowBody::SetRoom(QSize room) {
    room_ = room.expandedTo(QSize(1, 1));
    updateGeometry();
}

int WindowBody::barExtent() const { return style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this); }

QSize WindowBody::sizeHint() const {
    const QSize need = widget() ? widget()->size() : QSize(1, 1);
    return BodySizeWithin(need, room_, barExtent());
}

void WindowBody::keyPressEvent(QKeyEvent* e) { e->ignore(); }

void WindowBody::wheelEvent(QWheelEvent* e) {
    const QPoint turn = e->angleDelta();
    QScrollBar* across = horizontalScrollBar();
    if (verticalScrollBar()->maximum() == 0 && across->maximum() > 0 && std::abs(turn.y()) > std::abs(turn.x())) {
        // The upright turn is put on the x axis of a new event, whose accepted state is copied
        // back so Qt sees whether the original was used.
        QWheelEvent sideways(e->position(), e->globalPosition(), QPoint(e->pixelDelta().y(), 0), QPoint(turn.y(), 0),
                             e->buttons(), e->modifiers(), e->phase(), e->inverted(), Qt::MouseEventNotSynthesized,
                             e->pointingDevice());
        QScrollArea::wheelEvent(&sideways);
        e->setAccepted(sideways.isAccepted());
        return;
    }
    QScrollArea::wheelEvent(e);
}

}  // namespace plat
