// The save question's own message box, answered from the keyboard: Return and Enter
// save (the save dialog follows), Escape cancels; no key gives the changes up.
#include "files_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <functional>

#include "platform/canvas.h"
#include "platform/radio_button.h"
#include "platform/text_area.h"

using kv::FileDialogs::SaveAnswer;
using kvtest::FilesWindow;

namespace {

const char* const kOther = "136,117,0,67,67,0,0,0,9,2,G492 ;Anderes;;0;0;7;3;0;Am;2";

// What the question showed when its key was pressed.
struct Shown {
    std::string text, explanation;
    std::vector<std::string> buttons;
    bool pressed = false;
};

class SaveQuestionKeys : public FilesWindow {
protected:
    void SetUp() override {
        FilesWindow::SetUp();
        kv::FileDialogs::AskSave = kv::FileDialogs::SavePromptBox;
        other = home.path() + "/Anderes.note";
        kvtest::WriteAll(other, kOther);
        openAnswer = other.toStdString();
        w->RBT(1)->SetValue(true);
    }

public:  // for the table's steps
    // Presses `key` in the question as soon as it shows, where the keyboard focus is, as
    // the user would. A question that the key does not end is cancelled after a while,
    // so that the test goes on.
    void AnswerWith(int key, Qt::KeyboardModifiers modifiers) {
        QTimer::singleShot(0, [this, key, modifiers] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            shown.text = box->text().toStdString();
            shown.explanation = box->informativeText().toStdString();
            for (QAbstractButton* b : box->buttons()) shown.buttons.push_back(b->text().toStdString());
            QWidget* focus = QApplication::focusWidget();
            QWidget* target = focus && box->isAncestorOf(focus) ? focus : box;
            QKeyEvent press(QEvent::KeyPress, key, modifiers);
            QKeyEvent release(QEvent::KeyRelease, key, modifiers);
            QCoreApplication::sendEvent(target, &press);
            QCoreApplication::sendEvent(target, &release);
            shown.pressed = true;
            QTimer::singleShot(2000, box, [box] {
                ADD_FAILURE() << "the key left the question open";
                box->reject();
            });
        });
    }
    // One note from the piano: an unsaved change.
    void Edit() {
        w->NoteChanged = false;
        EXPECT_TRUE(w->PianoCV()->SimulateMouseDown(470, 150));
        w->PianoCV()->SimulateMouseUp(470, 150);
        ASSERT_TRUE(w->NoteChanged);
    }

    QString other;
    Shown shown;
};

struct Question {
    const char* what;
    const char* text;
    // Runs the command that asks; true when it went on (the window closes, the score is
    // replaced).
    std::function<bool(SaveQuestionKeys&, kv::MW&)> run;
};

const Question kQuestions[] = {
    {"closing the window", "アプリを閉じる前に、変更した楽譜を保存しますか？",
     [](SaveQuestionKeys&, kv::MW& w) { return !w.Event_CancelClose(false); }},
    {"quitting", "アプリを閉じる前に、変更した楽譜を保存しますか？",
     [](SaveQuestionKeys&, kv::MW& w) { return !w.Event_CancelClose(true); }},
    {"opening another score", "変更した楽譜を保存しますか？",
     [](SaveQuestionKeys&, kv::MW& w) {
         w._FileOpen_Action();
         return w.EF(0)->Text() == "Anderes";
     }},
};

TEST_F(SaveQuestionKeys, ReturnAndEnterSaveEscapeCancels) {
    struct Key {
        const char* what;
        int key;
        Qt::KeyboardModifiers modifiers;
        bool saves;
    } keys[] = {
        {"Return", Qt::Key_Return, Qt::NoModifier, true},
        {"Enter", Qt::Key_Enter, Qt::KeypadModifier, true},
        {"Escape", Qt::Key_Escape, Qt::NoModifier, false},
    };
    int saved = 0;
    for (const Question& q : kQuestions) {
        for (const Key& k : keys) {
            SCOPED_TRACE(std::string(q.what) + ", " + k.what);
            Edit();
            w->EF(0)->SetText("Mein Lied");
            shown = {};
            proposedNames.clear();
            const QString file = home.path() + QString("/Gesichert %1.note").arg(++saved);
            saveAnswer = file.toStdString();
            AnswerWith(k.key, k.modifiers);
            const bool wentOn = q.run(*this, *w);
            ASSERT_TRUE(shown.pressed) << "no question showed";
            EXPECT_EQ(shown.text, q.text);
            EXPECT_EQ(shown.explanation, "保存しない場合は、変更した部分は破棄されます。 ");
            EXPECT_EQ(shown.buttons.size(), 3u);
            for (const char* caption : {"保存", "保存しない"})
                EXPECT_EQ(std::count(shown.buttons.begin(), shown.buttons.end(), caption), 1) << caption;
            EXPECT_EQ(proposedNames.size(), k.saves ? 1u : 0u) << "the save dialog";
            EXPECT_EQ(QFileInfo::exists(file), k.saves);
            if (k.saves) {
                EXPECT_NE(kvtest::ReadAll(file).find(";Mein Lied;"), std::string::npos);
            }
            EXPECT_EQ(wentOn, k.saves);
            if (!k.saves) {
                EXPECT_TRUE(w->NoteChanged);
            }
            QCoreApplication::sendPostedEvents();
        }
    }
}

}  // namespace
