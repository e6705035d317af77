/*
 * Brings the program up and takes it down again. _Main runs the start-up steps in a fixed order,
 * enters the event loop and turns whatever a step throws into a message and exit code 1. The one
 * App object lives in a static slot that _NewAppInstance fills and _Main empties once the loop has
 * ended. Its constructor ties the framework's event hooks to the Event_ methods, and a request to
 * open a score goes on to the main window only when that window is free to take it.
 */
#include "app/application.h"

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

#include <exception>

#include "app/file_types.h"
#include "app/menu_bar.h"
#include "files/score_box.h"
#include "files/score_documents.h"
#include "mainwindow/mw.h"
#include "platform/clock.h"
#include "platform/control.h"
#include "platform/random.h"
#include "platform/resources.h"

namespace kv {

std::function<void(std::string_view step)> StartupTrace;

namespace GrovalModule {
std::shared_ptr<plat::Random> Rn;
}

namespace {

// Owner of the application object. It is empty until _NewAppInstance has finished and again after
// _Main has reset it.
std::unique_ptr<App>& AppSlot() {
    static std::unique_ptr<App> app;
    return app;
}

void Step(std::string_view name) {
    // Calling an empty std::function throws, so the hook is tested first.
    if (StartupTrace) StartupTrace(name);
}

// A failure that nothing caught: said on standard error and, with a screen, in a dialog,
// since no event loop is left to show the usual one.
void StartFailed(const std::string& message) {
    plat::ReportProblem(message);
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QMessageBox::critical(nullptr, QStringLiteral("Kalvendora"), QString::fromStdString(message));
}

}  // namespace

App::App(int& argc, char** argv) : plat::Application(argc, argv) {
    // The hooks capture this, so they must not be called once the object is gone.
    Open = [this] { Event_Open(); };
    Close = [this] { Event_Close(); };
    OpenDocument = [this](const std::string& path) { Event_OpenDocument(path); };
}

void App::Event_Open() {
    SetMouseCursor("finger");
    GrovalModule::Rn = std::make_shared<plat::Random>();
    GrovalModule::Rn->SetSeed(plat::Ticks());
}

void App::Event_OpenDocument(const std::string& path) {
    if (path.empty()) return;
    // Anything that is there is read, which names a folder, a pipe or a device as no score.
    if (const QFileInfo info(QString::fromStdString(path)); !info.exists() && !info.isSymLink()) {
        // Reached when nothing of that name is there. For QFileInfo a symbolic link with a missing
        // target does not exist, but isSymLink lets it pass, so that the reader deals with it.
        plat::ReportProblem("楽譜ファイルが見つかりません: " + path);
        return;
    }
    MW* w = MWInstance();
    // With no main window, or while any of the three flags is set, the request is dropped without
    // a message.
    if (!w || w->noteReading || w->playflag || w->repeatflag) return;
    OpenScoreDocument(*w, path);
}

App& TheApp() {
    plat::Application* a = plat::Application::Instance();
    if (!a) throw plat::NilObjectError();
    auto* app = dynamic_cast<App*>(a);
    if (!app) throw plat::CastError("the application object is not an App");
    return *app;
}

void QuitApplication() {
    if (plat::Application* app = plat::Application::Instance()) {
        app->Quit(0);
        return;
    }
    // A window that is closed already is not closed a second time.
    if (MW* w = MWInstance(); w && !w->IsClosed()) w->CloseForQuit();
}

void _InitFileTypes() { FileTypes::_Initialize(); }

App& _NewAppInstance(int& argc, char** argv) {
    // Held locally until the set-up is complete: if a step below throws, the object is destroyed
    // and the slot stays empty.
    auto app = std::make_unique<App>(argc, argv);
    app->Constructor();
    app->MajorVersion = 7;
    app->MinorVersion = 0;
    app->BugVersion = 0;
    app->NonReleaseVersion = 0;
    app->StageCode = 0;
    app->LongVersion.clear();
    app->ShortVersion.clear();
    app->PackageInfo.clear();
    QCoreApplication::setApplicationName(QStringLiteral("Kalvendora"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Kalvendora"));
    // Comes after the version fields are set. The About panel reads this text back through
    // applicationVersion.
    QCoreApplication::setApplicationVersion(QString::fromStdString(app->VersionText()));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    // The standard dialogs speak the window's language.
    if (!app->UseQtTranslations("ja"))
        plat::ReportProblem("Qt の日本語の翻訳 (qtbase_ja.qm) が見つかりません。標準のダイアログは英語で表示されます");
    app->SetMenuBar(&TheMenu());
    AppSlot() = std::move(app);
    return *AppSlot();
}

void _ApplicationAddMenuHandlers() {}

void _MakeDefaultView() {
    // The window lists the score box as it opens.
    PrepareScoreBox();
    TheMW();
}

int _Main(int& argc, char** argv) {
    try {
        Step("file types");
        _InitFileTypes();
        Step("application");
        App& app = _NewAppInstance(argc, argv);
        Step("menu handlers");
        _ApplicationAddMenuHandlers();
        Step("default window");
        _MakeDefaultView();
        Step("event loop");
        // The code is kept in a local because app refers to a destroyed object after the reset
        // below.
        const int code = app.Run();
        // The application object goes while the runtime is still there.
        AppSlot().reset();
        return code;
    } catch (const std::exception& e) {
        StartFailed(std::string("起動できませんでした: ") + e.what());
    } catch (...) {
        // Takes whatever is not derived from std::exception, which has no text to add.
        StartFailed("起動できませんでした");
    }
    return 1;
}

}  // namespace kv
