#pragma once
// The application object: the event loop, the version data, the documents the program is
// asked to open, the cursor of the whole application, and quitting.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;

namespace plat {

class MenuBar;

class Application {
public:
    // Makes the Qt application object unless one exists; installs the keyboard state
    // listener and the font substitutions. Only one Application exists at a time.
    Application(int& argc, char** argv);
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;
    static Application* Instance();

    // Version data: "7.0.0" from 7, 0 and 0.
    int MajorVersion = 0;
    int MinorVersion = 0;
    int BugVersion = 0;
    int StageCode = 0;
    int NonReleaseVersion = 0;
    std::string LongVersion;
    std::string ShortVersion;
    std::string PackageInfo;
    std::string VersionText() const;

    void SetMenuBar(MenuBar* bar) { menuBar_ = bar; }
    MenuBar* GetMenuBar() const { return menuBar_; }

    // Cursor over every window of the application ("finger", "arrow", "wait"); it wins over
    // the windows' own cursors. "" gives the windows theirs back.
    void SetMouseCursor(const std::string& cursor);
    const std::string& MouseCursor() const { return cursor_; }

    // Qt's own texts (the buttons and labels of the standard dialogs) in the language of
    // `language` ("ja"), from Qt's installed translations; false when they are not there.
    bool UseQtTranslations(const std::string& language);

    // The application's executable file (absolute path).
    std::string ExecutableFile() const;
    // Files named on the command line, in order.
    std::vector<std::string> DocumentArguments() const;

    // Events. OpenDocument runs for each file named on the command line (after Open) and
    // for each file the system asks the program to open.
    std::function<void()> Open;
    std::function<void()> Close;
    std::function<void(const std::string& path)> OpenDocument;

    // Raises Open and the command line's documents, runs the event loop until Quit, then
    // raises Close. Returns the exit code.
    int Run();
    // Closes every window as on a quit (each window's CancelClose(true) may refuse, which
    // cancels the quit), then ends the event loop with `exitCode`. A Quit asked for while
    // one runs (from a window's Close event) only sets the exit code.
    void Quit(int exitCode = 0);
    bool Quitting() const { return quitting_; }
    // The end of the desktop session (a log-out): every open window is asked, as on a quit,
    // through CancelClose(true), and stays open. False when one refuses: the session
    // manager is then told to cancel the log-out. The session's end that follows closes
    // every window without asking again.
    static bool SessionMayEnd();
    // The session manager's end of the session: every window closes without its question,
    // and so does every window that a Quit meanwhile closes.
    void EndSession();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    MenuBar* menuBar_ = nullptr;
    std::string cursor_;
    bool quitting_ = false;
    bool sessionEnding_ = false;
    bool quitRequested_ = false;
    bool looping_ = false;
    int exitCode_ = 0;
};

}  // namespace plat
