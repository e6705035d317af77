#pragma once
// The part of a window under its menu bar: the content at its own fixed size, scrolled
// inside the window when the room the window is given is smaller than the content.

#include <QScrollArea>
#include <QSize>

namespace plat {

// The size the body takes for content of size `need` in at most `room`, with scroll bars
// `bar` pixels thick shown on each side the content does not fit.
QSize BodySizeWithin(QSize need, QSize room, int bar);

class WindowBody : public QScrollArea {
public:
    explicit WindowBody(QWidget* parent);

    // The most the body may take; a larger content scrolls.
    void SetRoom(QSize room);
    QSize Room() const { return room_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // Keys go on to the window: the window's own keys are its arrows and pages.
    void keyPressEvent(QKeyEvent* e) override;
    // A wheel turned where nothing scrolls upright scrolls across.
    void wheelEvent(QWheelEvent* e) override;

private:
    int barExtent() const;
    QSize room_{QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
};

}  // namespace plat
