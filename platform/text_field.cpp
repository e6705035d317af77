#include "platform/text_field.h"

#include <QLineEdit>

#include <limits>

#include "platform/edit_view.h"

namespace plat {

class TextField::View : public EditView<QLineEdit, TextField> {
public:
    using EditView::EditView;
};

TextField::TextField() : view_(new View(this)) {
    // The field holds any text it is given, as long as it is: Qt's default would cut it
    // at 32767 characters.
    view_->setMaxLength(std::numeric_limits<int>::max());
    attachEditor(view_);
}

TextField::~TextField() {
    if (widget()) {
        view_->owner_ = nullptr;
        destroyWidget();  // left to the ending process once the application is gone
    }
}

std::string TextField::Text() const { return view_->text().toStdString(); }

void TextField::SetText(const std::string& text) {
    const QString value = QString::fromStdString(text);
    if (value == view_->text()) return;
    const bool blocked = view_->blockSignals(true);
    view_->setText(value);
    view_->blockSignals(blocked);
    raise(TextChange);
}

void TextField::applyBorder(bool border) { view_->setFrame(border); }

void TextField::applyReadOnly(bool readOnly) { view_->setReadOnly(readOnly); }

void TextField::applyAlignment() { view_->setAlignment(HorizontalAlignment(TextAlignment()) | Qt::AlignVCenter); }

void TextField::fontChanged() { view_->setFont(ResolvedFont()); }

void TextField::type(QKeyEvent* e) { view_->type(e); }

}  // namespace plat
