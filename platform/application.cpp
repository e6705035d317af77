/*
 * Runs the program's life around Qt's event loop: start-up, opening documents, quitting and the
 * end of a desktop session. Run raises Open, then the command line's documents, then enters the
 * loop, and raises Close after it. Documents the system asks for later arrive through an event
 * filter on the Qt application. Quit and EndSession both close the windows, but a window can
 * refuse only a Quit outside an ending session. The flags for quitting, session end, accepted quit
 * and running loop let these paths call into each other without closing or asking twice.
 */
#include "platform/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QFileOpenEvent>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QSessionManager>
#include <QTranslator>

#include "platform/control.h"
#include "platform/fonts.h"
#include "platform/keyboard.h"
#include "platform/qt_glue.h"
#include "platform/resources.h"
#include "platform/timer.h"
#include "platform/window.h"

namespace plat {

namespace {

// Set by the constructor and cleared by the destructor of the same object; Instance gives nullptr
// outside that span.
Application* g_instance = nullptr;

// Problems reach the user in a dialog once the failing event has returned.
void ShowProblem(const std::string& message) {
    if (QGuiApplication::platformName() == "offscreen") return;  // nobody to show it to
    // The message is captured by copy, since the caller's string may be gone when the dialog
    // opens.
    CallLater(0, [message] {
        QMessageBox::warning(nullptr, QGuiApplication::applicationDisplayName(), QString::fromStdString(message));
    });
}

void ShowNotice(const std::string& message) {
    if (QGuiApplication::platformName() == "offscreen") return;
    CallLater(0, [message] {
        // Unlike the warning, which blocks until it is answered, this box is shown without
        // waiting, so it lives on the heap and deletes itself when closed.
        auto* box = new QMessageBox(QMessageBox::Information, QGuiApplication::applicationDisplayName(),
                                    QString::fromStdString(message), QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    });
}

// Installed on the application object, where Qt passes it the events of every object in the main
// thread; the Quit case therefore also checks which object is watched.
class DocumentFilter : public QObject {
public:
    explicit DocumentFilter(Application* app) : app_(app) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FileOpen) {
            QString file = static_cast<QFileOpenEvent*>(event)->file();
            if (!file.isEmpty() && app_->OpenDocument) {
                std::string path = file.toStdString();
                Dispatch([&] { app_->OpenDocument(path); });
            }
            // The request ends here even when no OpenDocument handler is set or the file name is
            // empty.
            return true;
        }
        // The session manager ends the session (its "die", after the commit request put
        // every window's question): the windows close without asking again, then the
        // toolkit ends the event loop.
        if (event->type() == QEvent::Quit && watched == QCoreApplication::instance()) app_->EndSession();
        return QObject::eventFilter(watched, event);
    }

private:
    Application* app_;
};

}  // namespace

// Members are destroyed in reverse order, so the translator and the filter go before the
// QApplication that used them.
struct Application::Impl {
    std::unique_ptr<QApplication> ownApp;
    std::unique_ptr<DocumentFilter> filter;
    std::unique_ptr<QTranslator> qtTexts;
};

Application::Application(int& argc, char** argv) : impl_(std::make_unique<Impl>()) {
    // An application object made elsewhere is used but not owned: ownApp stays empty and the
    // destructor leaves that object alone.
    if (!QCoreApplication::instance()) impl_->ownApp = std::make_unique<QApplication>(argc, argv);
    g_instance = this;
    QGuiApplication::setQuitOnLastWindowClosed(false);  // the program quits through Quit alone
    InstallFontSubstitutions();
    Keyboard::Install();
    impl_->filter = std::make_unique<DocumentFilter>(this);
    QCoreApplication::instance()->installEventFilter(impl_->filter.get());
#ifndef QT_NO_SESSIONMANAGER
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // The filter is the connection's context object, so the connection ends when the filter is
        // destroyed.
        QObject::connect(gui, &QGuiApplication::commitDataRequest, impl_->filter.get(), [](QSessionManager& manager) {
            // Without leave to ask, nothing may be shown and the log-out goes on.
            if (!manager.allowsInteraction()) return;
            // The questions are put inside this handler, because the session manager takes the
            // answer when it returns. release() then hands the right to interact back.
            if (!SessionMayEnd()) manager.cancel();
            manager.release();
        });
    }
#endif
    SetProblemHook(&ShowProblem);
    SetNoticeHook(&ShowNotice);
}

Application::~Application() {
    if (impl_->qtTexts) QCoreApplication::removeTranslator(impl_->qtTexts.get());
    // The Qt application may already be gone if it was not owned here.
    if (QCoreApplication* app = QCoreApplication::instance()) app->removeEventFilter(impl_->filter.get());
    // SetMouseCursor keeps at most one override on Qt's cursor stack, so one restore empties it.
    if (!cursor_.empty()) QGuiApplication::restoreOverrideCursor();
    SetProblemHook(nullptr);
    SetNoticeHook(nullptr);
    if (g_instance == this) g_instance = nullptr;
}

Application* Application::Instance() { return g_instance; }

bool Application::SessionMayEnd() {
    for (Window* w : Window::Windows()) {
        if (w->IsClosed() || !w->CancelClose) continue;
        // True from CancelClose means the window refuses. The first refusal ends the round, and
        // the windows after it are not asked.
        if (Dispatch(false, [&] { return w->CancelClose(true); })) return false;
    }
    return true;
}

bool Application::UseQtTranslations(const std::string& language) {
    auto translator = std::make_unique<QTranslator>();
    // Loaded before the old translator is touched, so a language that is not there leaves the
    // current texts in place.
    if (!translator->load(QStringLiteral("qtbase_") + QString::fromStdString(language),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    if (impl_->qtTexts) QCoreApplication::removeTranslator(impl_->qtTexts.get());
    QCoreApplication::installTranslator(translator.get());
    impl_->qtTexts = std::move(translator);
    return true;
}

std::string Application::VersionText() const {
    return std::to_string(MajorVersion) + "." + std::to_string(MinorVersion) + "." + std::to_string(BugVersion);
}

void Application::SetMouseCursor(const std::string& cursor) {
    // Keeps exactly one override cursor while a name is set. Going from "" to "wait" pushes one,
    // "wait" to "finger" changes it in place, and "finger" to "" pops it. Pushing at each change
    // would leave older cursors behind after the restore.
    if (cursor == cursor_) return;
    if (cursor.empty()) QGuiApplication::restoreOverrideCursor();
    else if (cursor_.empty()) QGuiApplication::setOverrideCursor(CursorShapeNamed(cursor));
    else QGuiApplication::changeOverrideCursor(CursorShapeNamed(cursor));
    cursor_ = cursor;
}

std::string Application::ExecutableFile() const { return QCoreApplication::applicationFilePath().toStdString(); }

std::vector<std::string> Application::DocumentArguments() const {
    std::vector<std::string> files;
    QStringList args = QCoreApplication::arguments();
    // Argument 0 is the program itself. Relative names are resolved against the current directory.
    for (int i = 1; i < args.size(); ++i) {
        if (args[i].startsWith('-')) continue;  // options the toolkit left in place
        files.push_back(QFileInfo(args[i]).absoluteFilePath().toStdString());
    }
    return files;
}

int Application::Run() {
    if (Open) Dispatch(Open);
    // The program decides what it can open, as for the system's open requests.
    for (const std::string& path : DocumentArguments()) {
        // Open or an earlier document may already have quit; the remaining documents are then
        // skipped, and so is the event loop.
        if (quitRequested_) break;
        if (OpenDocument) Dispatch([&] { OpenDocument(path); });
    }
    if (!quitRequested_) {
        looping_ = true;
        int code = QCoreApplication::exec();
        looping_ = false;
        if (!quitRequested_) exitCode_ = code;  // ended by the toolkit, not by Quit
    }
    if (Close) Dispatch(Close);
    return exitCode_;
}

void Application::EndSession() {
    // Set before the first window closes, so that a Quit called from a window's close handler also
    // closes without asking.
    sessionEnding_ = true;
    for (Window* w : Window::Windows())
        if (!w->IsClosed()) w->CloseUnasked();
}

void Application::Quit(int exitCode) {
    // Stored before the re-entry test, so a nested Quit(3) still changes the code that Run
    // returns.
    exitCode_ = exitCode;
    if (quitting_) return;
    quitting_ = true;
    for (Window* w : Window::Windows()) {
        if (w->IsClosed()) continue;
        if (sessionEnding_) {
            w->CloseUnasked();
            continue;
        }
        if (!w->CloseForQuit()) {
            // Cleared so that a later Quit can ask again. After a successful quit the flag stays
            // set, and further calls change only the exit code.
            quitting_ = false;  // a window refused: the program goes on
            return;
        }
    }
    quitRequested_ = true;
    // Before the loop runs, Run sees the request; an exit now would stop every later loop.
    if (looping_) QCoreApplication::exit(exitCode_);
}

}  // namespace plat
