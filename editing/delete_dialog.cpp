// The delete-all confirmation and the two commands behind it.
#include "editing/delete_dialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "files/changed_flag.h"
#include "mainwindow/mw.h"

namespace kv {

namespace DeleteAllDialog {

Confirm Answer;

namespace {

bool HasScreen() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) &&
           QGuiApplication::platformName() != QLatin1String("offscreen");
}

}  // namespace

bool Ask(MW& w) {
    if (Answer) return Answer(kMessage, kExplanation);
    if (!HasScreen()) return false;
    return AskInBox(w);
}

bool AskInBox(MW& w) {
    QMessageBox box(w.widget());
    box.setIcon(QMessageBox::Warning);
    box.setText(QString::fromUtf8(kMessage));
    box.setInformativeText(QString::fromUtf8(kExplanation));
    QPushButton* remove = box.addButton(QString::fromUtf8(kActionCaption), QMessageBox::AcceptRole);
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    // What cannot be undone is never the default: Return and Escape both keep the notes.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.setWindowModality(Qt::WindowModal);
    box.exec();
    return box.clickedButton() == remove;
}

}  // namespace DeleteAllDialog

// Unsaved changes get the save question in place of the confirmation.
void MW::NoteDeleteDialog() {
    if (NoteChanged ? MayReplaceScore(*this) : DeleteAllDialog::Ask(*this)) ClearNotes();
}

void MW::NoteDeleteDialog2() {
    if (NoteChanged ? MayReplaceScore(*this) : DeleteAllDialog::Ask(*this)) ClearNotes2();
}

}  // namespace kv
