#include "platform/control.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include "platform/clock.h"
#include "platform/resources.h"
#include "platform/window.h"

namespace plat {

void ReportHandlerFailure(const char* what) {
    ReportProblemOnce(std::string("処理中に予期しないエラーが起きました: ") + (what ? what : "不明なエラー"));
}

void Dispatch(const std::function<void()>& handler) {
    if (!handler) return;
    Dispatch(0, [&] {
        handler();
        return 0;
    });
}

void DeferDeletion(std::function<void()> destroy) {
    if (!destroy) return;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) {
        destroy();
        return;
    }
    QMetaObject::invokeMethod(app, [d = std::move(destroy)] { d(); }, Qt::QueuedConnection);
}

// Destroys a closed control from the event loop; if an event of it has started again in
// the meantime, the control waits for that one to return.
namespace {

// The toolkit drops a child from the front of its parent's list at no cost and from anywhere
// else by moving all the children after it. Hidden siblings listed before `first` (a template
// member) go to the end of the list, which changes nothing on the screen, so that `first` and
// the members made after it leave from the front. Nothing moves when a shown sibling or an
// object of another kind comes first.
void ToFrontOfParent(QWidget* first) {
    QWidget* parent = first ? first->parentWidget() : nullptr;
    if (!parent) return;
    std::vector<QWidget*> before;
    for (QObject* o : parent->children()) {
        if (o == first) break;
        auto* sibling = qobject_cast<QWidget*>(o);
        if (!sibling || !sibling->isHidden()) return;
        before.push_back(sibling);
    }
    for (QWidget* sibling : before) sibling->raise();
}

}  // namespace

// Closed controls wait for the event loop to destroy them; until then each is listed with the
// window it was closed from, which destroys what is still waiting when it goes, so nothing
// of a closed control outlives its window (a queued deletion may never run).
struct DeferredDeletion {
    struct Waiting {
        Window* from;
        uint64_t order;
    };
    static std::unordered_map<Control*, Waiting>& waiting() {
        static std::unordered_map<Control*, Waiting> list;
        return list;
    }
    static void await(Control* raw) { waiting()[raw] = {raw->closedFrom_, ++closings}; }
    // False when the control is no longer waiting: its window destroyed it already.
    static bool take(Control* raw) { return waiting().erase(raw) > 0; }
    static void destroy(Control* raw) {
        if (raw->eventDepth_ > 0) raw->pendingSelf_.reset(raw);
        else delete raw;
    }
    static void schedule(std::unique_ptr<Control> control) {
        Control* raw = control.release();
        await(raw);
        if (batch) {
            batch->push_back(raw);
            return;
        }
        DeferDeletion([raw] {
            if (take(raw)) destroy(raw);
        });
    }
    // What still waits of the controls closed from `w`, destroyed now, the last closed first.
    static void destroyWaiting(Window* w) {
        std::vector<std::pair<uint64_t, Control*>> mine;
        for (const auto& [c, wait] : waiting())
            if (wait.from == w) mine.emplace_back(wait.order, c);
        std::sort(mine.begin(), mine.end());
        for (auto it = mine.rbegin(); it != mine.rend(); ++it) {
            waiting().erase(it->second);
            destroy(it->second);
        }
    }
    // Closed while a batch is open: destroyed together, in the reverse order of closing.
    static inline std::vector<Control*>* batch = nullptr;
    static inline uint64_t closings = 0;
};

void Window::destroyClosedControls() { DeferredDeletion::destroyWaiting(this); }

void Window::CloseMembersFrom(const std::string& name, int64_t first) {
    ControlArrayBase* array = Array(name);
    if (!array) return;
    std::vector<Control*> closing;
    for (int64_t i = std::max<int64_t>(first, 0); i <= array->LastIndex(); ++i)
        if (Control* c = array->At(i)) closing.push_back(c);
    // Closed from the top down, so that no member moves; destroyed from the bottom up, as the
    // toolkit drops a widget from the front of its parent's list at no cost.
    std::vector<Control*> batch;
    std::vector<Control*>* outer = std::exchange(DeferredDeletion::batch, &batch);
    for (auto it = closing.rbegin(); it != closing.rend(); ++it) (*it)->Close();
    DeferredDeletion::batch = outer;
    if (batch.empty()) return;
    if (outer) {
        outer->insert(outer->end(), batch.begin(), batch.end());
        return;
    }
    DeferDeletion([batch = std::move(batch)] {
        // A batch is closed from one window: gone with it, or all still waiting.
        if (!DeferredDeletion::waiting().count(batch.back())) return;
        ToFrontOfParent(batch.back()->widget());
        for (auto it = batch.rbegin(); it != batch.rend(); ++it)
            if (DeferredDeletion::take(*it)) DeferredDeletion::destroy(*it);
    });
}

Control::EventScope::EventScope(Control& c) : c_(c) { ++c_.eventDepth_; }

Control::EventScope::~EventScope() {
    if (--c_.eventDepth_ == 0 && c_.pendingSelf_) DeferredDeletion::schedule(std::move(c_.pendingSelf_));
}

namespace {
uint64_t placements = 0;
}  // namespace

uint64_t Control::PlacementGeneration() { return placements; }

Control::Control() = default;

QWidget* Control::widget() const { return widget_.data(); }
QWidget* Control::childContainer(int) const { return widget_.data(); }

Control::~Control() {
    // Whatever was looked up by place may have held this control.
    ++placements;
    destroyWidget();
}

void Control::destroyWidget() {
    QWidget* w = widget_.data();
    widget_ = nullptr;
    refreshTimer_ = nullptr;
    refreshPending_ = false;
    if (w && QCoreApplication::instance()) delete w;
}

void Control::attachWidget(QWidget* widget) {
    if (widget_ && widget_ != widget) {
        delete widget_.data();
        refreshTimer_ = nullptr;
        refreshPending_ = false;
    }
    widget_ = widget;
    if (!widget_) return;
    widget_->hide();
    widget_->setEnabled(enabled_);
    relocate();
}

int Control::originX() const { return parent_ ? parent_->Left() + parent_->scrollX_ : 0; }
int Control::originY() const { return parent_ ? parent_->Top() + parent_->scrollY_ : 0; }

int Control::Left() const { return originX() + left_; }
int Control::Top() const { return originY() + top_; }
int Control::Width() const { return width_; }
int Control::Height() const { return height_; }

void Control::SetLeft(int x) { SetBounds(x, Top(), width_, height_); }
void Control::SetTop(int y) { SetBounds(Left(), y, width_, height_); }
void Control::SetWidth(int w) { SetBounds(Left(), Top(), w, height_); }
void Control::SetHeight(int h) { SetBounds(Left(), Top(), width_, h); }

void Control::SetBounds(int x, int y, int w, int h) {
    const bool resized = std::max(0, w) != width_ || std::max(0, h) != height_;
    ++placements;
    left_ = x - originX();
    top_ = y - originY();
    width_ = std::max(0, w);
    height_ = std::max(0, h);
    if (!widget_) return;
    widget_->setGeometry(left_, top_, width_, height_);
    showWidget();
    if (resized && childCount_ > 0 && window_)
        for (Control* c : window_->Controls())
            if (c->parent_ == this) c->SetBounds(c->Left(), c->Top(), c->width_, c->height_);
}

void Control::MoveBy(int dx, int dy) { SetBounds(Left() + dx, Top() + dy, width_, height_); }

bool Control::outsideParent() const {
    // Only a control drawn on its parent control's own widget or on the container of controls
    // that the parent's widget holds (not a page's), with a size.
    if (!parent_ || !widget_ || !parent_->widget_ || page_ >= 0) return false;
    const QWidget* on = widget_->parentWidget();
    if (!on) return false;
    if (on != parent_->widget_.data() &&
        (on->parentWidget() != parent_->widget_.data() || on != parent_->childContainer(page_)))
        return false;
    if (width_ <= 0 || height_ <= 0 || parent_->width_ <= 0 || parent_->height_ <= 0) return false;
    return !QRect(left_ + parent_->scrollX_, top_ + parent_->scrollY_, width_, height_)
                .intersects(QRect(0, 0, parent_->width_, parent_->height_));
}

// The controls on a container sorted by their place on it, made again once any control has
// been placed, moved or closed since.
struct Control::ChildrenByLeft {
    uint64_t generation = ~uint64_t{0};
    std::vector<Control*> children;
    int widest = 0;
};

void Control::scrollChildren(int dx, int dy, const std::function<void()>& move) {
    const int oldX = scrollX_;
    scrollX_ += dx;
    scrollY_ += dy;
    std::vector<Control*> near;
    if (childCount_ > 0 && window_) {
        if (!childrenByLeft_) childrenByLeft_ = std::make_unique<ChildrenByLeft>();
        ChildrenByLeft& index = *childrenByLeft_;
        if (index.generation != placements) {
            index.children.clear();
            index.widest = 0;
            for (Control* c : window_->Controls())
                if (c->parent_ == this) {
                    index.children.push_back(c);
                    index.widest = std::max(index.widest, c->width_);
                }
            std::stable_sort(index.children.begin(), index.children.end(),
                             [](const Control* a, const Control* b) { return a->left_ < b->left_; });
            index.generation = placements;
        }
        // Those that reach into the view at scroll offset x.
        auto inReach = [&](int x) {
            auto it = std::lower_bound(index.children.begin(), index.children.end(), -x - index.widest,
                                       [](const Control* c, int left) { return c->left_ < left; });
            for (; it != index.children.end() && (*it)->left_ < width_ - x; ++it) near.push_back(*it);
        };
        if (dy != 0) {
            near = index.children;
        } else {
            inReach(oldX);
            inReach(scrollX_);
        }
    }
    std::vector<Control*> leaving;
    for (Control* c : near) {
        if (!c->widget_ || !c->widget_->parentWidget()) continue;
        const bool shown = c->visible_ && !c->closed_ && !c->outsideParent();
        if (shown && c->widget_->isHidden()) c->widget_->show();
        else if (!shown && !c->widget_->isHidden()) leaving.push_back(c);
    }
    move();
    for (Control* c : leaving) c->widget_->hide();
}

void Control::showWidget() {
    // A control wholly outside its parent (a note far along the staff) keeps its widget
    // hidden: the toolkit then spends nothing on it when it draws its siblings.
    if (!widget_ || !widget_->parentWidget()) return;
    const bool shown = visible_ && !closed_ && !outsideParent();
    if (widget_->isHidden() == shown) widget_->setVisible(shown);
}

bool Control::Visible() const { return visible_; }

void Control::SetVisible(bool visible) {
    visible_ = visible;
    // A widget without a Qt parent would become a window of its own: it shows once placed.
    showWidget();
}

bool Control::Enabled() const { return enabled_; }

void Control::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (widget_) widget_->setEnabled(enabled);
}

std::string Control::HelpTag() const {
    return widget_ ? widget_->toolTip().toStdString() : std::string();
}

void Control::SetHelpTag(const std::string& tip) {
    if (widget_) widget_->setToolTip(QString::fromStdString(tip));
}

void Control::SetParent(Control* parent, int page) {
    for (Control* p = parent; p; p = p->parent_)
        if (p == this) return;  // a control cannot lie on itself
    int x = Left(), y = Top();
    if (parent_) --parent_->childCount_;
    parent_ = parent;
    if (parent_) ++parent_->childCount_;
    page_ = parent ? page : -1;
    left_ = x - originX();
    top_ = y - originY();
    relocate();
}

QWidget* Control::qtContainer() const {
    if (parent_ && parent_->widget_) {
        if (QWidget* c = parent_->childContainer(page_)) return c;
        return parent_->widget_;
    }
    return window_ ? window_->widget() : nullptr;
}

void Control::relocate() {
    ++placements;
    if (!widget_) return;
    QWidget* container = qtContainer();
    if (container && widget_->parentWidget() != container) widget_->setParent(container);
    widget_->setGeometry(left_, top_, width_, height_);
    showWidget();
}

namespace {

// Whether any of the widget lies inside its window, through every parent's edges: a widget
// wholly outside (a note far along the staff) has nothing to redraw, and asking Qt to redraw
// it costs as much as a visible one (a pass over all its siblings).
bool InsideItsWindow(const QWidget* w) {
    QRect r = w->rect();
    for (const QWidget* p = w; !p->isWindow(); p = p->parentWidget()) {
        const QWidget* up = p->parentWidget();
        if (!up) break;
        r.translate(p->pos());
        r &= up->rect();
        if (r.isEmpty()) return false;
    }
    return true;
}

}  // namespace

void Control::updateWidget(const QRect& area) {
    if (!widget_ || widget_->isHidden()) return;
    // A control on a container of its parent's (a canvas's controls) has the container redraw
    // its rectangle: the toolkit then weighs the container against its few siblings, not the
    // control against its many.
    QWidget* on = widget_->parentWidget();
    if (parent_ && on && on != parent_->widget_.data() && on == parent_->childContainer(page_)) {
        on->update(area.translated(widget_->pos()) & widget_->geometry());
        return;
    }
    widget_->update(area);
}

void Control::Refresh() {
    if (!widget_ || refreshPending_ || !InsideItsWindow(widget_)) return;
    constexpr double kFrameUs = 1e6 / 60;
    double now = Microseconds();
    if (now - lastRefreshUs_ >= kFrameUs) {
        lastRefreshUs_ = now;
        updateWidget(widget_->rect());
        return;
    }
    refreshPending_ = true;
    int wait = static_cast<int>((lastRefreshUs_ + kFrameUs - now) / 1000) + 1;
    // One timer of the widget's own, which goes with it: a pending redraw of a control
    // closed meanwhile leaves nothing behind.
    if (!refreshTimer_) {
        refreshTimer_ = new QTimer(widget_.data());
        refreshTimer_->setSingleShot(true);
        QObject::connect(refreshTimer_, &QTimer::timeout, widget_.data(), [this] {
            refreshPending_ = false;
            lastRefreshUs_ = Microseconds();
            if (widget_) updateWidget(widget_->rect());
        });
    }
    refreshTimer_->start(wait);
}

void Control::RefreshRect(int x, int y, int width, int height) {
    if (!widget_ || refreshPending_ || width <= 0 || height <= 0 || !InsideItsWindow(widget_)) return;
    updateWidget(QRect(x, y, width, height));
}

void Control::RefreshNow() {
    if (!widget_) return;
    lastRefreshUs_ = Microseconds();
    widget_->repaint();
}

void Control::SetFocus() {
    if (widget_) widget_->setFocus(Qt::OtherFocusReason);
}

bool Control::HasFocus() const {
    QWidget* focus = QApplication::focusWidget();
    return widget_ && focus && (focus == widget_ || widget_->isAncestorOf(focus));
}

void Control::Close() {
    if (closed_) return;
    closed_ = true;
    ++placements;
    closing();
    if (widget_) widget_->hide();
    if (!window_) return;  // not on a window: its owner destroys it
    // Controls lying on this one go with it.
    if (childCount_ > 0)
        for (Control* c : window_->Controls())
            if (c->parent_ == this) c->Close();
    if (parent_) --parent_->childCount_;
    std::unique_ptr<Control> self = window_->detach(this);
    closedFrom_ = window_;
    window_ = nullptr;
    if (!self) return;
    if (eventDepth_ > 0) pendingSelf_ = std::move(self);
    else DeferredDeletion::schedule(std::move(self));
}

}  // namespace plat
