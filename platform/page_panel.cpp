/*
 * Keeps a stack of page widgets of which one shows, and tells which widget a control of a given
 * page belongs on. addPage appends to stack_ and pages_ alike, so an index means the same page in
 * both. pages_ may be longer than count_, as it never shrinks and plates can extend it early;
 * count_ is what limits Value.
 */
#include "platform/page_panel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStackedLayout>
#include <QWidget>

namespace plat {

namespace {

// Clicks on the panel between its controls stay with the panel.
class PanelWidget : public QWidget {
protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
};

// A page: its controls, over the plates it was given.
class PageWidget : public QWidget {
public:
    struct Plate {
        QRect rect;
        QColor color;
    };
    std::vector<Plate> plates;

protected:
    void paintEvent(QPaintEvent*) override {
        if (plates.empty()) return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (const Plate& plate : plates) {
            p.setPen(QPen(plate.color.lighter(250), 1.0));
            p.setBrush(plate.color);
            // The half-pixel inset puts the one-pixel outline on whole pixels and inside the
            // plate.
            p.drawRoundedRect(QRectF(plate.rect).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
        }
    }
};

}  // namespace

PagePanel::PagePanel() : panel_(new PanelWidget), stack_(new QStackedLayout), nowhere_(new QWidget(panel_)) {
    nowhere_->hide();
    stack_->setContentsMargins(0, 0, 0, 0);
    stack_->setStackingMode(QStackedLayout::StackOne);
    panel_->setLayout(stack_);
    SetPanelCount(1);
    attachWidget(panel_);
}

PagePanel::~PagePanel() = default;

void PagePanel::addPage() {
    auto* page = new PageWidget;
    page->setAttribute(Qt::WA_NoSystemBackground);
    stack_->addWidget(page);
    pages_.push_back(page);
}

void PagePanel::SetPanelCount(int count) {
    count = std::max(count, 1);
    while (static_cast<int>(pages_.size()) < count) addPage();
    // Stored before SetValue, which checks against it. Going from 5 pages to 2 while page 4 shows
    // moves Value to 1 and raises Change.
    count_ = count;
    if (value_ >= count_) SetValue(count_ - 1);
    else stack_->setCurrentIndex(value_);
}

void PagePanel::SetValue(int page) {
    if (page < 0 || page >= count_ || page == value_) return;
    value_ = page;
    stack_->setCurrentIndex(page);
    if (Change) RaiseEvent([&] { Change(); });
}

void PagePanel::AddPagePlate(int page, int x, int y, int w, int h, Color color) {
    while (page >= static_cast<int>(pages_.size())) addPage();
    if (page < 0) return;
    auto* widget = static_cast<PageWidget*>(pages_[static_cast<size_t>(page)]);
    // Window coordinates become page coordinates with the panel's position at this moment: x 130
    // with the panel at 100 is stored as 30. The plate then moves with the panel.
    widget->plates.push_back({QRect(x - Left(), y - Top(), w, h), QColor(color.r, color.g, color.b)});
    widget->update();
}

QWidget* PagePanel::childContainer(int page) const {
    if (page < 0) return panel_;
    // Tested against pages_, not count_, so a page beyond a reduced count still takes its
    // controls.
    if (page < static_cast<int>(pages_.size())) return pages_[static_cast<size_t>(page)];
    return nowhere_;
}

}  // namespace plat
