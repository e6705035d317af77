/*
 * Puts a captioned Qt group box behind the Control and TextStyle interfaces; the constructor
 * attaches the widget, then applies the font.
 */
#include "platform/group_box.h"

#include <QGroupBox>

namespace plat {

GroupBox::GroupBox() : box_(new QGroupBox) {
    box_->setFlat(false);
    attachWidget(box_);
    fontChanged();
}

GroupBox::~GroupBox() = default;

void GroupBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    box_->setTitle(QString::fromStdString(caption));
}

void GroupBox::fontChanged() { box_->setFont(ResolvedFont()); }

}  // namespace plat
