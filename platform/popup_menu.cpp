/*
 * Wraps a combo box while listIndex_, not the box, holds the selection that counts. A user's
 * choice arrives by the box's signal, a choice from code by SetListIndex or by removing rows; both
 * end in apply, which checks the row, stores it, updates the box and raises Change. Row edits and
 * syncView block the box's signals, so selections that Qt moves by itself do not reach apply.
 */
#include "platform/popup_menu.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QToolTip>

#include "platform/text_fit.h"

namespace plat {

class PopupMenu::View : public QComboBox {
public:
    explicit View(PopupMenu* owner) : owner_(owner) {
        QObject::connect(this, &QComboBox::currentIndexChanged, this, [this](int row) {
            // owner_ is null once the menu's destructor has begun, so a late signal does nothing.
            if (owner_) owner_->apply(row);
        });
    }
    PopupMenu* owner_;

    // The closed menu's text, fitted to its field and, where even the smallest size cannot
    // hold it, cut with "…"; its list and its tooltip show it whole.
    FittedCaption Shown() const {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        return FitCaption(font(), currentText(), field.width() - 2, field.height(), true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const FittedCaption shown = Shown();
        // Only this local option gets the fitted text; the box keeps the whole one for its list
        // and tooltip.
        option.currentText = shown.text;
        painter.setFont(shown.font);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
    bool event(QEvent* e) override {
        // A tooltip set on the widget itself is left to QComboBox; otherwise the full text appears
        // only when the field cuts it.
        if (e->type() == QEvent::ToolTip && toolTip().isEmpty()) {
            if (Shown().elided) QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), currentText(), this);
            else QToolTip::hideText();
            return true;
        }
        return QComboBox::event(e);
    }
};

PopupMenu::PopupMenu() : view_(new View(this)) {
    view_->setFocusPolicy(Qt::NoFocus);
    attachWidget(view_);
    fontChanged();
}

PopupMenu::~PopupMenu() {
    if (widget()) {
        view_->owner_ = nullptr;
        destroyWidget();  // left to the ending process once the application is gone
    }
}

void PopupMenu::fontChanged() { view_->setFont(ResolvedFont()); }

void PopupMenu::syncView() {
    // The earlier state is put back rather than plain false, so a call made while signals are
    // blocked leaves them blocked.
    const bool blocked = view_->blockSignals(true);
    view_->setCurrentIndex(static_cast<int>(listIndex_));
    view_->blockSignals(blocked);
}

void PopupMenu::apply(int64_t row) {
    if (row < -1 || row >= ListCount()) return;
    // Stops the repeat when the box already shows the stored row, and keeps Change silent for an
    // unchanged choice.
    if (row == listIndex_) return;
    // Stored before Change is raised, so that the handler reads the new row from ListIndex and
    // Text.
    listIndex_ = row;
    syncView();
    if (Change) RaiseEvent([&] { Change(); });
}

void PopupMenu::AddRow(const std::string& text) {
    const bool blocked = view_->blockSignals(true);
    view_->addItem(QString::fromStdString(text));
    view_->blockSignals(blocked);
    syncView();  // adding the first row does not select it
}

void PopupMenu::SetInitialValue(const std::string& rows) {
    // The pair \r\n stands first in the pattern so that it counts as one break and adds no empty
    // row between. A break at the end of the text does add an empty last row.
    const QStringList texts =
        QString::fromStdString(rows).split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    for (const QString& text : texts) AddRow(text.toStdString());
}

void PopupMenu::RemoveRow(int64_t row) {
    if (row < 0 || row >= ListCount()) return;
    const bool blocked = view_->blockSignals(true);
    view_->removeItem(static_cast<int>(row));
    view_->blockSignals(blocked);
    // Removing the selected row leaves none selected. Removing row 1 while 3 is selected makes it
    // 2, which raises Change although the text is the same; removing a later row changes nothing
    // but the box.
    if (row == listIndex_) apply(-1);
    else if (row < listIndex_) apply(listIndex_ - 1);
    else syncView();
}

void PopupMenu::DeleteAllRows() {
    const bool blocked = view_->blockSignals(true);
    view_->clear();
    view_->blockSignals(blocked);
    // Raises Change only if a row was selected; with none, apply returns early and syncView alone
    // settles the box.
    apply(-1);
    syncView();
}

std::string PopupMenu::ShownText() const { return view_->Shown().text.toStdString(); }

int64_t PopupMenu::ListCount() const { return view_->count(); }

std::string PopupMenu::List(int64_t i) const {
    if (i < 0 || i >= ListCount()) return {};
    return view_->itemText(static_cast<int>(i)).toStdString();
}

void PopupMenu::SetListIndex(int64_t row) { apply(row); }

void PopupMenu::ShowList() {
    if (Enabled() && view_->isVisible()) view_->showPopup();
}

void PopupMenu::SimulateChoice(int64_t row) {
    // Signals stay on here, so the choice takes the same way through currentIndexChanged to apply
    // as a user's.
    if (Enabled() && row >= 0 && row < ListCount()) view_->setCurrentIndex(static_cast<int>(row));
}

}  // namespace plat
