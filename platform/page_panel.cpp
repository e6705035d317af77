#include "platform/page_panel.h"

#include <QMouseEvent>
#include <QStackedLayout>
#include <QWidget>

namespace plat {

namespace {

// Clicks on the panel between its controls stay with the panel.
class PanelWidget : public QWidget {
protected:
    void mousePressEvent(QMouseEvent* e) override { e->accept(); }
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
    auto* page = new QWidget;
    page->setAttribute(Qt::WA_NoSystemBackground);
    stack_->addWidget(page);
    pages_.push_back(page);
}

void PagePanel::SetPanelCount(int count) {
    count = std::max(count, 1);
    while (static_cast<int>(pages_.size()) < count) addPage();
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

QWidget* PagePanel::childContainer(int page) const {
    if (page < 0) return panel_;
    if (page < static_cast<int>(pages_.size())) return pages_[static_cast<size_t>(page)];
    return nowhere_;
}

}  // namespace plat
