#include "platform/text_field.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <limits>

#include "platform/edit_view.h"

namespace plat {

class TextField::View : public EditView<QLineEdit, TextField> {
public:
    using EditView::EditView;

    // Pasted text goes in as typed text would: by Ctrl+V or Shift+Insert, by the context
    // menu, by the middle button (the X selection) and by a drop.
    void type(QKeyEvent* e) override {
        if (e->matches(QKeySequence::Paste)) {
            pasteTyped(QClipboard::Clipboard);
            e->accept();
            return;
        }
        QLineEdit::keyPressEvent(e);
    }

protected:
    void contextMenuEvent(QContextMenuEvent* e) override {
        QMenu* menu = createStandardContextMenu();
        menu->setAttribute(Qt::WA_DeleteOnClose);
        // The standard menu's paste item, known by the text Qt gives it.
        const QString pasteText = QLineEdit::tr("&Paste");
        for (QAction* paste : menu->actions()) {
            if (!paste->text().startsWith(pasteText)) continue;
            paste->disconnect(this);  // its connections to this editor: its paste
            connect(paste, &QAction::triggered, this, [this] { pasteTyped(QClipboard::Clipboard); });
        }
        menu->popup(e->globalPos());
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
            pasteTyped(QClipboard::Selection);
            e->accept();
            return;
        }
        QLineEdit::mouseReleaseEvent(e);
    }
    void dropEvent(QDropEvent* e) override {
        if (!e->mimeData()->hasText()) return QLineEdit::dropEvent(e);
        QMimeData typed;
        QString leftOut;
        typed.setText(typedForm(e->mimeData()->text(), leftOut));
        QDropEvent drop(e->position(), e->possibleActions(), &typed, e->buttons(), e->modifiers());
        drop.setDropAction(e->dropAction());
        QLineEdit::dropEvent(&drop);
        e->setAccepted(drop.isAccepted());
        if (drop.isAccepted()) e->setDropAction(drop.dropAction());
        tellPasted(leftOut, true);
    }

private:
    void pasteTyped(QClipboard::Mode mode) {
        if (isReadOnly()) return;
        QString leftOut;
        insert(typedForm(QGuiApplication::clipboard()->text(mode), leftOut));
        tellPasted(leftOut, false);
    }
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
