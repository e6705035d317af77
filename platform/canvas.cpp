/*
 * Turns Qt mouse, key and paint events into the canvas's event functions, and lets tests raise the
 * same events through the Simulate methods. Real and simulated presses both go through press,
 * which calls MouseDown first and turns to the contextual menu only if MouseDown did not take the
 * click. The result of MouseDown is kept in tracking_, which decides whether drag and release
 * raise anything. Controls placed on the canvas lie on one large child widget that Scroll moves as
 * a whole.
 */
#include "platform/canvas.h"

#include <QAction>
#include <QKeyEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QTimer>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/window.h"

namespace plat {

class CanvasWidget : public QWidget {
public:
    explicit CanvasWidget(Canvas* owner) : owner_(owner) {
        // Unlike NoContextMenu, this policy keeps right-button presses here instead of deferring
        // the menu to the parent, so they arrive in mousePressEvent.
        setContextMenuPolicy(Qt::PreventContextMenu);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    // Layers go from back to front: window colour, backdrop, then the Paint handler. The Graphics
    // wraps a painter local to this call, so a handler must not keep it.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (!owner_->Transparent) p.fillRect(rect(), palette().window());
        if (owner_->backdrop_) p.drawImage(QPoint(0, 0), owner_->backdrop_->drawable());
        if (owner_->Paint) {
            Graphics g(&p, width(), height());
            owner_->RaiseEvent([&] { owner_->Paint(g); });
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        e->accept();  // a canvas takes every press, so the window's background never sees it
        bool contextual = e->button() == Qt::RightButton ||
                          (e->button() == Qt::LeftButton && (e->modifiers() & Qt::ControlModifier));
        // The NoFocus policy stops clicks and Tab from giving focus, so it has to be asked for
        // here.
        if (owner_->AcceptFocus) setFocus(Qt::MouseFocusReason);
        QPoint p = e->position().toPoint();
        owner_->press(p.x(), p.y(), contextual, nullptr, nullptr);
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        QPoint p = e->position().toPoint();
        owner_->drag(p.x(), p.y());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        QPoint p = e->position().toPoint();
        owner_->release(p.x(), p.y());
    }
    void enterEvent(QEnterEvent*) override { owner_->SimulateMouseEnter(); }
    void leaveEvent(QEvent*) override { owner_->SimulateMouseExit(); }
    // A key that KeyDown does not take is ignored, which lets Qt offer it to the parent widget.
    void keyPressEvent(QKeyEvent* e) override {
        std::string text = KeyEventText(*e);
        if (!text.empty() && owner_->SimulateKeyDown(text)) e->accept();
        else e->ignore();
    }

private:
    Canvas* owner_;
};

// The widget the controls on a canvas lie on: as large as any staff, at the canvas's scroll
// offset, drawing nothing and leaving every mouse event to the canvas under it.
class CanvasContent : public QWidget {
public:
    // 4194304 pixels each way, below Qt's widget size limit of 16777215.
    static constexpr int kExtent = 1 << 22;
    explicit CanvasContent(QWidget* canvas) : QWidget(canvas) {
        setContextMenuPolicy(Qt::NoContextMenu);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, kExtent, kExtent);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        show();
    }

protected:
    // Qt passes an ignored mouse event on to the parent with its position translated, so the
    // canvas gets its own coordinates whatever the scroll offset.
    void mousePressEvent(QMouseEvent* e) override { e->ignore(); }
    void mouseMoveEvent(QMouseEvent* e) override { e->ignore(); }
    void mouseReleaseEvent(QMouseEvent* e) override { e->ignore(); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { e->ignore(); }
};

struct Canvas::Impl {};

Canvas::Canvas() : impl_(std::make_unique<Impl>()) { attachWidget(new CanvasWidget(this)); }

Canvas::~Canvas() = default;

void Canvas::SetBackdrop(PicturePtr picture) {
    backdrop_ = std::move(picture);
    Refresh();
}

// Made on the first request, hence the mutable member; null while the canvas has no widget. Qt's
// parent ownership destroys it with the canvas's widget.
QWidget* Canvas::childContainer(int) const {
    if (!content_ && widget()) content_ = new CanvasContent(widget());
    return content_;
}

void Canvas::Scroll(int dx, int dy) {
    // scrollChildren updates the offsets before it calls the lambda, and shows arriving controls
    // before the move and hides leaving ones after it. On a canvas 400 wide scrolled from 0 to
    // -100, a control at 450 is shown first and then appears at 350.
    if (content_ && (dx != 0 || dy != 0)) {
        // The container covers the canvas: moving it redraws the canvas too, in the same frame.
        scrollChildren(dx, dy, [this] { content_->move(scrollX_, scrollY_); });
        return;
    }
    scrollX_ += dx;
    scrollY_ += dy;
    Refresh();
}

namespace {

// The first item with that text that a user can choose (not a separator, not a submenu).
MenuItem* FindLeaf(MenuItem& item, const std::string& text) {
    // Depth first, in menu order: a match inside an earlier submenu wins over a later item of the
    // outer menu.
    for (int64_t i = 0; i < item.Count(); ++i) {
        MenuItem* child = item.Item(i);
        if (child->Count() > 0) {
            if (MenuItem* found = FindLeaf(*child, text)) return found;
        } else if (!child->IsSeparator() && child->Text == text) {
            return child;
        }
    }
    return nullptr;
}

}  // namespace

namespace {
constexpr int kUnattendedMenuMs = 3000;
}  // namespace

// True once an item was chosen, whatever ContextualMenuAction returns. The chosen item belongs to
// the local base, so the action has to run before this returns and must not keep the reference.
bool Canvas::contextualMenu(int x, int y, const std::string* choice) {
    if (!ConstructContextualMenu) return false;
    MenuItem base;
    bool show = Dispatch(false, [&] { return ConstructContextualMenu(base, x, y); });
    if (!show || base.Count() == 0 || IsClosed()) return false;
    MenuItem* chosen = nullptr;
    if (choice) {
        chosen = FindLeaf(base, *choice);
    } else if (widget()) {
        QMenu menu(widget());
        PopulateQMenu(&menu, base);
        // Without a screen nobody can answer the menu: it closes by itself rather than wait for ever.
        if (QGuiApplication::platformName() == QLatin1String("offscreen"))
            QTimer::singleShot(kUnattendedMenuMs, &menu, &QMenu::close);
        chosen = MenuItemOfAction(menu.exec(widget()->mapToGlobal(QPoint(x, y))));
    }
    // The menu runs an event loop of its own, in which the canvas may have been closed, so this is
    // checked again before the action is raised.
    if (!chosen || IsClosed()) return false;
    if (ContextualMenuAction) Dispatch(false, [&] { return ContextualMenuAction(*chosen); });
    return true;
}

bool Canvas::press(int x, int y, bool contextual, const std::string* choice, bool* chose) {
    // A handler may close the canvas. The scope keeps the object alive until press returns, as
    // Close then only parks it for later deletion.
    EventScope scope(*this);
    contextualClick_ = contextual;
    tracking_ = MouseDown ? Dispatch(false, [&] { return MouseDown(x, y); }) : false;
    if (IsClosed()) tracking_ = false;
    bool delivered = false;
    if (contextual && !tracking_ && !IsClosed()) delivered = contextualMenu(x, y, choice);
    // Cleared only after the menu, so IsContextualClick is also true while the menu is built and
    // its action runs.
    contextualClick_ = false;
    if (chose) *chose = delivered;
    return tracking_;
}

void Canvas::drag(int x, int y) {
    if (!tracking_ || !MouseDrag) return;
    RaiseEvent([&] { MouseDrag(x, y); });
}

void Canvas::release(int x, int y) {
    if (!tracking_) return;
    // Cleared before the handler runs, so a drag or a second release arriving during MouseUp
    // raises nothing.
    tracking_ = false;
    if (MouseUp) RaiseEvent([&] { MouseUp(x, y); });
}

bool Canvas::SimulateMouseDown(int x, int y, bool contextual) { return press(x, y, contextual, nullptr, nullptr); }
void Canvas::SimulateMouseDrag(int x, int y) { drag(x, y); }
void Canvas::SimulateMouseUp(int x, int y) { release(x, y); }

void Canvas::SimulateMouseEnter() {
    hovered_ = true;
    if (MouseEnter) RaiseEvent([&] { MouseEnter(); });
}

void Canvas::SimulateMouseExit() {
    hovered_ = false;
    if (MouseExit) RaiseEvent([&] { MouseExit(); });
}

// Close calls this before it hides the widget and detaches the canvas from its window.
void Canvas::closing() {
    if (hovered_) SimulateMouseExit();
}

bool Canvas::SimulateContextualChoice(int x, int y, const std::string& itemText) {
    bool chose = false;
    // Takes the same path as a real contextual click, so a MouseDown that returns true suppresses
    // the choice and the result is false.
    press(x, y, true, &itemText, &chose);
    return chose;
}

bool Canvas::SimulateKeyDown(const std::string& key) {
    if (!KeyDown) return false;
    return RaiseEvent(false, [&] { return KeyDown(key); });
}

}  // namespace plat
