#pragma once
// The base of every control a window holds: on-screen controls, note players and timers.
// A control knows its name and index; its geometry is in window coordinates.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <QPointer>

class QRect;
class QTimer;
class QWidget;

namespace plat {

class Window;

class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The control's name on its window ("ICV", "MCV") and its index in its array;
    // a single control carries kSingleIndex.
    static constexpr int64_t kSingleIndex = -2147483648LL;
    std::string Name;
    int64_t Index = kSingleIndex;

    // Run-time class tag: the member class of the array ("MW.NBB"), or the kind
    // ("Canvas") for a single control. Casts to a member class compare it.
    virtual const char* KindName() const = 0;
    std::string ClassName;

    // Geometry in window coordinates, whatever the parent.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int x);
    void SetTop(int y);
    void SetWidth(int w);
    void SetHeight(int h);
    void SetBounds(int x, int y, int w, int h);
    // Moves the control by (dx, dy), as SetBounds does. A control wholly outside its parent
    // keeps its widget hidden.
    void MoveBy(int dx, int dy);

    // Changes whenever any control is placed, moved, put on another parent or closed (not
    // when a canvas scrolls): what is worked out from controls' places keeps while it stays.
    static uint64_t PlacementGeneration();
    // How far a scrolled canvas has moved the controls on it (0 for any other control).
    int ScrollX() const { return scrollX_; }
    int ScrollY() const { return scrollY_; }

    bool Visible() const;
    void SetVisible(bool visible);
    bool Enabled() const;
    void SetEnabled(bool enabled);
    std::string HelpTag() const;
    void SetHelpTag(const std::string& tip);
    // Tab order position within the parent (informational; Qt follows creation order).
    int TabIndex = 0;

    // The control this one lies on (a canvas, group box or page panel), or none for the window.
    Control* Parent() const { return parent_; }
    // Puts the control on `parent` (none: the window); `page` is the page panel's page, or -1.
    void SetParent(Control* parent, int page = -1);
    int PanelIndex() const { return page_; }
    Window* TrueWindow() const { return window_; }

    // Redraws the control soon: at most about 60 times a second however often it is asked
    // (a poll that refreshes on every pass of the event loop costs one redraw a frame).
    void Refresh();
    // Redraws only that rectangle of the control (its own coordinates) soon; many asked for
    // within one turn of the event loop are drawn together.
    void RefreshRect(int x, int y, int width, int height);
    // Redraws the control before returning.
    void RefreshNow();
    void SetFocus();
    // Whether the control holds the keyboard focus now.
    bool HasFocus() const;

    // Removes the control from its window and array. A control closed inside one of its
    // own events is detached at once and destroyed after that event returns.
    void Close();
    bool IsClosed() const { return closed_; }

    // Open event: runs once, before the window's own Open event.
    std::function<void()> Open;

    // The Qt widget behind it, for the layer; null for controls that are not on screen.
    QWidget* widget() const;

protected:
    Control();
    // Takes the widget that shows this control; the control deletes it with itself.
    // The widget is placed on the window (or parent control) when the control is added.
    void attachWidget(QWidget* widget);

    // Deletes the widget now (a kind whose widget calls back into it does so first in its
    // destructor). Once the application object is gone the widget is left to the ending
    // process: Qt cannot take widgets down then.
    void destroyWidget();

    // Where controls placed on this one go: the Qt widget of page `page` (-1 for a control
    // without pages). The container's top-left corner must be the control's own, moved by
    // the scroll offset.
    virtual QWidget* childContainer(int page) const;
    // How far the controls on this one are moved from their places (a scrolled canvas):
    // their window coordinates include it, their widgets' places in the container do not.
    int scrollX_ = 0, scrollY_ = 0;
    // Adds (dx, dy) to the scroll offset and runs `move`, which moves the container; the
    // controls coming into view are shown before it and those leaving hidden after it, while
    // outside, so that neither is drawn. Only the controls near the old and the new view are
    // looked at: the cost follows what is in view, not how many controls lie on this one.
    void scrollChildren(int dx, int dy, const std::function<void()>& move);
    // Runs when the control is closed, before it leaves its window (a timer stops here).
    virtual void closing() {}

    // Marks the time one of this control's events runs: a Close from inside it detaches the
    // control at once and destroys it only after the outermost event has returned. Every
    // event a kind raises should run inside one, through RaiseEvent.
    class EventScope {
    public:
        explicit EventScope(Control& c);
        ~EventScope();
        EventScope(const EventScope&) = delete;
        EventScope& operator=(const EventScope&) = delete;
    private:
        Control& c_;
    };
    bool InEvent() const { return eventDepth_ > 0; }

    // Raises an event: runs `handler` inside an EventScope and through Dispatch.
    template <typename R, typename F>
    R RaiseEvent(R fallback, F&& handler);
    template <typename F>
    void RaiseEvent(F&& handler);

private:
    friend class Window;
    friend struct DeferredDeletion;
    void relocate();
    bool outsideParent() const;
    struct ChildrenByLeft;
    std::unique_ptr<ChildrenByLeft> childrenByLeft_;  // made by the first scroll
    void showWidget();
    int originX() const;
    int originY() const;
    QWidget* qtContainer() const;
    void updateWidget(const QRect& area);
    QPointer<QWidget> widget_;
    // Set while a control closed inside its own event waits for that event to return.
    std::unique_ptr<Control> pendingSelf_;
    int eventDepth_ = 0;
    double lastRefreshUs_ = -1e18;
    bool refreshPending_ = false;
    QTimer* refreshTimer_ = nullptr;  // a child of widget_, made at the first delayed redraw
    Window* window_ = nullptr;
    Window* closedFrom_ = nullptr;  // the window it was closed from, until destroyed
    size_t windowSlot_ = 0;  // its place in the window's list of controls
    Control* parent_ = nullptr;
    int childCount_ = 0;     // controls that lie on this one
    int page_ = -1;
    // Place relative to the parent control's top-left corner (the window's without one).
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    bool closed_ = false;
};

// Runs a handler of an event, keeping exceptions out of the event loop: a failure is
// reported once and the program goes on. Returns `fallback` when the handler failed.
template <typename R, typename F>
R Dispatch(R fallback, F&& handler);
void Dispatch(const std::function<void()>& handler);
void ReportHandlerFailure(const char* what);

template <typename R, typename F>
R Dispatch(R fallback, F&& handler) {
    try {
        return handler();
    } catch (const std::exception& e) {
        ReportHandlerFailure(e.what());
    } catch (...) {
        ReportHandlerFailure("unknown error");
    }
    return fallback;
}

template <typename R, typename F>
R Control::RaiseEvent(R fallback, F&& handler) {
    EventScope scope(*this);
    return Dispatch(std::move(fallback), std::forward<F>(handler));
}

template <typename F>
void Control::RaiseEvent(F&& handler) {
    EventScope scope(*this);
    Dispatch(0, [&] { handler(); return 0; });
}

// Destroys `object` once the event loop runs again, after the event being handled has
// returned (a window closed from inside one of its own controls' events).
void DeferDeletion(std::function<void()> destroy);
template <typename T>
void DeleteLater(std::unique_ptr<T> object) {
    if (!object) return;
    auto shared = std::shared_ptr<T>(std::move(object));
    DeferDeletion([shared]() mutable { shared.reset(); });
}

// The error a guarded cast raises for a member of another class.
struct CastError : std::exception {
    std::string message;
    explicit CastError(std::string m) : message(std::move(m)) {}
    const char* what() const noexcept override { return message.c_str(); }
};
// The error for a missing object where one is needed.
struct NilObjectError : std::exception {
    const char* what() const noexcept override { return "nil object"; }
};

// Guarded cast to a member class by its class name: the member itself, nullptr for nullptr,
// CastError for a control of another class.
template <typename M>
M* MemberCast(Control* c, const std::string& className) {
    if (!c) return nullptr;
    if (c->ClassName != className) throw CastError("cannot cast " + c->ClassName + " to " + className);
    auto* m = dynamic_cast<M*>(c);
    if (!m) throw CastError("cannot cast " + c->ClassName + " to " + className);
    return m;
}

}  // namespace plat
