/*
 * Runs a top-level window as nested widgets: a frame that takes keys and close requests, and a
 * content area inside a scrolling body that paints the backdrop and takes mouse and drop events.
 * Both call closures in a shared WindowState, filled by the constructor before the widgets exist,
 * so user events and the Simulate calls follow one path. The window owns its controls in one list
 * and finds them by name through maps of singles and arrays; adopt and detach keep the list and
 * maps in step. Closing only hides the window: its widgets live until the destructor.
 */
#include "platform/window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/dialog_focus.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/qt_glue.h"
#include "platform/window_body.h"

namespace plat {

// A name not listed, "arrow" among them, gives the arrow.
Qt::CursorShape CursorShapeNamed(const std::string& name) {
    if (name == "finger") return Qt::PointingHandCursor;
    if (name == "wait") return Qt::WaitCursor;
    if (name == "ibeam") return Qt::IBeamCursor;
    if (name == "cross") return Qt::CrossCursor;
    return Qt::ArrowCursor;
}

struct WindowState {
    // Holds from a press that MouseDown took until the release or a close; drags and releases are
    // dropped while it is false.
    bool tracking = false;
    bool transparent = false;
    // Set by requestClose and cleared by Show.
    bool closed = false;
    // Lower-case suffixes without a dot, the form in which acceptedFiles looks them up.
    std::set<std::string> dropExtensions;
    // Entry points shared by the Qt events and the Simulate helpers.
    std::function<bool(int, int)> press;
    std::function<void(int, int)> drag;
    std::function<void(int, int)> release;
    std::function<bool(const std::string&)> key;
    // Takes whether the application is quitting; false means the window stays open.
    std::function<bool(bool)> close;
};

namespace {

// A static inside the function is built on first use, so a window made during static
// initialisation still finds its list ready.
std::vector<Window*>& Registry() {
    static std::vector<Window*> windows;
    return windows;
}

// The backdrop and the controls; its coordinates are the window's.
class WindowContent : public QWidget {
public:
    explicit WindowContent(Window* owner, WindowState* state) : owner_(owner), state_(state) {}

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // Worked out from the global position, so the result is relative to the content whichever
    // widget the event went to first.
    QPoint local(QMouseEvent* e) const { return mapFromGlobal(e->globalPosition()).toPoint(); }
    std::vector<std::string> acceptedFiles(const QMimeData* data) const;
    Window* owner_;
    WindowState* state_;
};

// The top-level widget: the menu bar above the content; keys and closing.
class WindowFrame : public QWidget {
public:
    explicit WindowFrame(WindowState* state) : state_(state) {}

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    WindowState* state_;
};

}  // namespace



// Qt's parent links make the frame the owner of the other widgets, so the destructor deletes the
// frame alone.
struct Window::Impl {
    WindowState state;
    WindowFrame* frame = nullptr;
    WindowContent* content = nullptr;
    WindowBody* body = nullptr;
    QVBoxLayout* layout = nullptr;
    QMenuBar* menuBar = nullptr;
};

namespace {

void WindowContent::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A transparent window skips the fill, leaving whatever is behind it visible where neither
    // backdrop nor control paints.
    if (!state_->transparent) p.fillRect(rect(), palette().window());
    if (PicturePtr back = owner_->Backdrop()) p.drawImage(QPoint(0, 0), back->drawable());
}

void WindowContent::mousePressEvent(QMouseEvent* e) {
    QPoint pos = local(e);
    // A press that a control passed on is not a press on the background.
    if (childAt(pos)) {
        e->ignore();
        return;
    }
    e->accept();
    state_->press(pos.x(), pos.y());
}

void WindowContent::mouseMoveEvent(QMouseEvent* e) {
    if (!state_->tracking) return e->ignore();
    QPoint pos = local(e);
    state_->drag(pos.x(), pos.y());
}

void WindowContent::mouseReleaseEvent(QMouseEvent* e) {
    if (!state_->tracking) return e->ignore();
    QPoint pos = local(e);
    state_->release(pos.x(), pos.y());
}

void WindowContent::enterEvent(QEnterEvent*) {
    if (owner_->MouseEnter) Dispatch(owner_->MouseEnter);
}

// Keeps existing local files whose last suffix is in the set: "a.b.NOTE" is looked up as "note". A
// file without a suffix never matches, because AcceptFileDrop stores no empty extension.
std::vector<std::string> WindowContent::acceptedFiles(const QMimeData* data) const {
    std::vector<std::string> files;
    if (!data || !data->hasUrls()) return files;
    for (const QUrl& url : data->urls()) {
        if (!url.isLocalFile()) continue;
        QFileInfo info(url.toLocalFile());
        if (!info.isFile()) continue;
        if (state_->dropExtensions.count(info.suffix().toLower().toStdString()))
            files.push_back(info.absoluteFilePath().toStdString());
    }
    return files;
}

void WindowContent::dragEnterEvent(QDragEnterEvent* e) {
    // One acceptable file is enough to take the drag; the drop then leaves the others out.
    if (!acceptedFiles(e->mimeData()).empty()) e->acceptProposedAction();
    else e->ignore();
}

void WindowContent::dropEvent(QDropEvent* e) {
    auto files = acceptedFiles(e->mimeData());
    if (files.empty()) return e->ignore();
    e->acceptProposedAction();
    // Handled once the drop has returned: what it opens may ask a question, and the drag's
    // source waits for the drop to finish.
    QTimer::singleShot(0, this, [this, files] {
        // The handler is looked up when the timer fires, so one changed since the drop is
        // respected. With the content as its context, the timer is cancelled if the window is
        // destroyed first.
        if (owner_->DropFiles) Dispatch([&] { owner_->DropFiles(files); });
    });
}

void WindowFrame::keyPressEvent(QKeyEvent* e) {
    std::string text = KeyEventText(*e);
    // Ignoring the event lets Qt treat the key as unhandled.
    if (text.empty() || !state_->key(text)) e->ignore();
    else e->accept();
}

void WindowFrame::closeEvent(QCloseEvent* e) {
    if (state_->close(false)) e->accept();
    else e->ignore();
}

}  // namespace

Window::Window() : impl_(std::make_unique<Impl>()) {
    WindowState& st = impl_->state;
    st.press = [this](int x, int y) {
        WindowState& s = impl_->state;
        // MouseDown's answer decides whether the drags and release that follow are reported;
        // without a handler they are not.
        s.tracking = MouseDown ? Dispatch(false, [&] { return MouseDown(x, y); }) : false;
        return s.tracking;
    };
    st.drag = [this](int x, int y) {
        if (impl_->state.tracking && MouseDrag) Dispatch([&] { MouseDrag(x, y); });
    };
    st.release = [this](int x, int y) {
        if (!impl_->state.tracking) return;
        // Cleared before MouseUp runs, so a second release arriving while the handler is busy is
        // not reported again.
        impl_->state.tracking = false;
        if (MouseUp) Dispatch([&] { MouseUp(x, y); });
    };
    st.key = [this](const std::string& key) {
        return KeyDown ? Dispatch(false, [&] { return KeyDown(key); }) : false;
    };
    st.close = [this](bool quitting) { return requestClose(quitting); };

    // The widgets keep a pointer to this state. It stays valid because impl_ is freed only after
    // the destructor body has deleted the frame.
    impl_->frame = new WindowFrame(&st);
    impl_->content = new WindowContent(this, &st);
    impl_->layout = new QVBoxLayout(impl_->frame);
    impl_->layout->setContentsMargins(0, 0, 0, 0);
    impl_->layout->setSpacing(0);
    // The frame is held at the layout's size hint, so the user cannot resize it; its size changes
    // through the content and the body's room.
    impl_->layout->setSizeConstraint(QLayout::SetFixedSize);
    impl_->body = new WindowBody(impl_->frame);
    impl_->content->setFixedSize(300, 300);
    impl_->body->setWidget(impl_->content);
    impl_->content->setAutoFillBackground(false);  // the content paints its own background
    impl_->layout->addWidget(impl_->body);
    // Lets the frame itself hold the focus, so keys arrive even when no control has it.
    impl_->frame->setFocusPolicy(Qt::StrongFocus);
    ReturnFocusAfterDialogs();
    Registry().push_back(this);
}

// The order matters. The window leaves the registry first, so Windows() does not return one being
// taken apart, and every window_ is cleared before the first control is destroyed, so no control
// still points back here.
Window::~Window() {
    auto& reg = Registry();
    reg.erase(std::remove(reg.begin(), reg.end(), this), reg.end());
    // Closed controls still waiting to be destroyed lie on live ones: they go first.
    destroyClosedControls();
    // Controls go first, the ones made last first, so children go before their parents.
    for (auto& c : controls_)
        if (c) c->window_ = nullptr;
    while (!controls_.empty()) controls_.pop_back();
    // The arrays go after their members, which the list owned; they were given plain pointers
    // only.
    singles_.clear();
    arrays_.clear();
    if (QCoreApplication::instance()) delete impl_->frame;  // see ~Control
}

std::vector<Window*> Window::Windows() { return Registry(); }

QWidget* Window::widget() const { return impl_->content; }
QWidget* Window::frame() const { return impl_->frame; }

void Window::SetFrameless(bool frameless) {
    QWidget* f = impl_->frame;
    bool shown = f->isVisible();
    f->setWindowFlag(Qt::FramelessWindowHint, frameless);
    if (shown) f->show();  // changing the flags hides a window
}

// Width and height are those of the content, not the frame, which also holds the menu bar. A size
// of 0 × 400 becomes 1 × 400, and room set earlier by FitWithin still limits what shows.
void Window::SetBounds(int left, int top, int width, int height) {
    impl_->content->setFixedSize(std::max(1, width), std::max(1, height));
    impl_->body->updateGeometry();
    impl_->frame->move(left, top);
    impl_->frame->adjustSize();
}

void Window::FitWithin(int width, int height) {
    QWidget* f = impl_->frame;
    WindowBody* body = impl_->body;
    // What the window holds besides its body (the menu bar, a toolbar) keeps its size.
    body->SetRoom(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
    // The layout caches its hints, so it is invalidated after each change of room; otherwise the
    // next measurement would return the old size.
    impl_->layout->invalidate();
    const QSize whole = impl_->layout->totalSizeHint();
    // With content of 800 × 600 and a menu bar 25 high, whole is 800 × 625 and rest 0 × 25.
    // FitWithin(1000, 500) then gives the body 1000 × 475, and the content scrolls upright.
    const QSize rest = whole - body->sizeHint();
    body->SetRoom(QSize(width, height) - rest);
    impl_->layout->invalidate();
    f->adjustSize();
}

// Read from the layout rather than the widget, so the size is right before the window is first
// shown.
int Window::FrameWidth() const { return impl_->layout->totalSizeHint().width(); }
int Window::FrameHeight() const { return impl_->layout->totalSizeHint().height(); }

int Window::Left() const { return impl_->frame->x(); }
int Window::Top() const { return impl_->frame->y(); }
// The full content size, even when FitWithin lets only part of it show.
int Window::Width() const { return impl_->content->width(); }
int Window::Height() const { return impl_->content->height(); }
void Window::SetLeft(int x) { impl_->frame->move(x, impl_->frame->y()); }
void Window::SetTop(int y) { impl_->frame->move(impl_->frame->x(), y); }

void Window::SetTitle(const std::string& title) { impl_->frame->setWindowTitle(QString::fromStdString(title)); }

void Window::SetTransparentBackground(bool clear) {
    impl_->state.transparent = clear;
    QWidget* f = impl_->frame;
    f->setAttribute(Qt::WA_TranslucentBackground, clear);
    f->setAttribute(Qt::WA_NoSystemBackground, clear);
    f->setAutoFillBackground(!clear);
    impl_->content->update();
}

void Window::SetAlphaValue(double alpha) { impl_->frame->setWindowOpacity(std::clamp(alpha, 0.0, 1.0)); }

void Window::SetHasShadow(bool shadow) {
    QWidget* f = impl_->frame;
    // Changing this flag hides the window too, so its shown state is restored as in SetFrameless.
    bool shown = f->isVisible();
    f->setWindowFlag(Qt::NoDropShadowWindowHint, !shadow);
    if (shown) f->show();
}

void Window::SetBackdrop(PicturePtr picture) {
    backdrop_ = std::move(picture);
    impl_->content->update();
}

void Window::Show() {
    // A closed window can be shown again; its next close then asks and raises CloseEvent afresh.
    impl_->state.closed = false;
    impl_->frame->show();
    impl_->frame->raise();
    impl_->frame->activateWindow();  // shown in front and active, as a window opening is
}

void Window::Hide() { impl_->frame->hide(); }
bool Window::Visible() const { return impl_->frame->isVisible(); }

bool Window::IsActive() const {
    if (impl_->frame->isActiveWindow()) return true;
    // Without a window manager no window may hold the focus after a dialog has closed;
    // the keys then come to the window under the pointer, and a shown window counts as
    // active while no modal dialog is open.
    return !QGuiApplication::focusWindow() && !QApplication::activeModalWidget() && impl_->frame->isVisible();
}
void Window::Minimize() { impl_->frame->showMinimized(); }
void Window::Refresh() { impl_->content->update(); }
void Window::Close() { requestClose(false); }
bool Window::CloseForQuit() { return requestClose(true); }
void Window::CloseUnasked() { requestClose(true, false); }
bool Window::IsClosed() const { return impl_->state.closed; }

// Returns true when the window is closed, or was already, and false only when CancelClose refuses.
// With ask false the question is skipped, but CloseEvent still runs.
bool Window::requestClose(bool appQuitting, bool ask) {
    WindowState& s = impl_->state;
    if (s.closed) return true;
    if (ask && CancelClose && Dispatch(false, [&] { return CancelClose(appQuitting); })) return false;
    // Set before CloseEvent, so a handler that calls Close again returns at once instead of
    // raising the event twice.
    s.closed = true;
    s.tracking = false;
    if (CloseEvent) Dispatch(CloseEvent);
    impl_->frame->hide();
    return true;
}

void Window::SetMouseCursor(const std::string& cursor) { impl_->frame->setCursor(CursorShapeNamed(cursor)); }

void Window::AcceptFileDrop(const std::string& extension) {
    std::string ext = QString::fromStdString(extension).toLower().toStdString();
    // ".NOTE" and "note" both end up as "note"; only one leading dot is removed.
    if (!ext.empty() && ext[0] == '.') ext.erase(0, 1);
    if (ext.empty()) return;
    impl_->state.dropExtensions.insert(ext);
    impl_->content->setAcceptDrops(true);
}

void Window::SetMenuBar(MenuBar* bar) {
    menuBar_ = bar;
    if (impl_->menuBar) {
        // Taken out of the layout before it is deleted, so the layout never refers to a dead
        // widget. Passing null stops after this removal.
        impl_->layout->setMenuBar(nullptr);
        delete impl_->menuBar;
        impl_->menuBar = nullptr;
    }
    if (!bar) return;
    impl_->menuBar = BuildQMenuBar(*bar, this, impl_->frame);
    impl_->layout->setMenuBar(impl_->menuBar);
}

// Takes ownership, and a name clash throws before the list or maps change. A name belongs either
// to one single control or to one array: once "Key" with Index 3 has made an array, a single "Key"
// is refused. A single without a name is owned but cannot be looked up.
void Window::adopt(std::unique_ptr<Control> control) {
    if (!control) throw std::invalid_argument("no control to add");
    Control* c = control.get();
    if (c->ClassName.empty()) c->ClassName = c->KindName();
    const std::string& name = c->Name;
    if (c->Index == Control::kSingleIndex) {
        if (!name.empty()) {
            if (singles_.count(name) || arrays_.count(name))
                throw std::invalid_argument("a control named " + name + " exists already");
            singles_[name] = c;
        }
    } else {
        if (singles_.count(name)) throw std::invalid_argument("a control named " + name + " exists already");
        auto& array = arrays_[name];
        if (!array) array = std::make_unique<ControlArrayBase>(name);
        array->Insert(c);
    }
    c->window_ = this;
    // The place it is about to take in the list, which lets detach find it without a search.
    c->windowSlot_ = controls_.size();
    controls_.push_back(std::move(control));
    ++liveControls_;
    c->relocate();
}

std::unique_ptr<Control> Window::detach(Control* control) {
    // The pointer is compared as well as the name, so another control registered under that name
    // stays.
    if (auto s = singles_.find(control->Name); s != singles_.end() && s->second == control) singles_.erase(s);
    if (auto a = arrays_.find(control->Name); a != arrays_.end()) a->second->Remove(control);
    const size_t slot = control->windowSlot_;
    // Null when the recorded place does not hold this control, as after an earlier detach.
    if (slot >= controls_.size() || controls_[slot].get() != control) return nullptr;
    std::unique_ptr<Control> out = std::move(controls_[slot]);
    --liveControls_;
    // Closed places are dropped once they are the greater part of the list.
    if (controls_.size() > 64 && liveControls_ < controls_.size() / 2) {
        // With 100 places, the 51st closing leaves 49 live ones, fewer than 50, and the list
        // shrinks to 49. The order is kept, and each moved control gets its new slot, which later
        // detach calls depend on.
        size_t kept = 0;
        for (auto& c : controls_) {
            if (!c) continue;
            c->windowSlot_ = kept;
            controls_[kept++] = std::move(c);
        }
        controls_.resize(kept);
    }
    return out;
}

Control* Window::ControlByName(const std::string& name) const {
    auto it = singles_.find(name);
    return it == singles_.end() ? nullptr : it->second;
}

Control* Window::ControlByNameIndex(const std::string& name, int64_t index) const {
    if (index == Control::kSingleIndex) return ControlByName(name);
    auto it = arrays_.find(name);
    return it == arrays_.end() ? nullptr : it->second->At(index);
}

ControlArrayBase* Window::Array(const std::string& name) const {
    auto it = arrays_.find(name);
    return it == arrays_.end() ? nullptr : it->second.get();
}

// Returns a copy of the pointers, so adding or closing controls does not disturb a caller's loop.
std::vector<Control*> Window::Controls() const {
    std::vector<Control*> out;
    out.reserve(liveControls_);
    for (const auto& c : controls_)
        if (c) out.push_back(c.get());
    return out;
}

int64_t Window::ControlCount() const { return static_cast<int64_t>(liveControls_); }

void Window::RunOpenEvents() {
    for (Control* c : Controls()) {
        // A handler earlier in the loop may have closed this control. Controls added by a handler
        // are not in the copied list and get no Open event here.
        if (!c->Open || c->IsClosed()) continue;
        Control::EventScope scope(*c);
        Dispatch(c->Open);
    }
    if (Open) Dispatch(Open);
}

bool Window::SimulateMouseDown(int x, int y) {
    // Refuses a point covered by a control, as mousePressEvent does.
    if (impl_->content->childAt(x, y)) return false;
    return impl_->state.press(x, y);
}

// Does nothing unless an earlier press was taken, since the closure checks tracking itself.
void Window::SimulateMouseDrag(int x, int y) { impl_->state.drag(x, y); }
void Window::SimulateMouseUp(int x, int y) { impl_->state.release(x, y); }
bool Window::SimulateKeyDown(const std::string& key) { return impl_->state.key(key); }

}  // namespace plat
