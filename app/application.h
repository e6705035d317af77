#pragma once
// The application object and the start-up sequence: file types, the application object
// with its version and menu bar, the main window as the default window, the event loop.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/application.h"

namespace plat {
class Random;
}

namespace kv {

class App : public plat::Application {
public:
    App(int& argc, char** argv);
    void Constructor() {}

    // The application has started: the pointing-finger cursor for the whole application
    // and a fresh generator for the module.
    void Event_Open();
    // The application quits; nothing to do (the main window saves the preferences).
    void Event_Close() {}
    // A score file the program is asked to open, from the command line or the desktop.
    void Event_OpenDocument(const std::string& path);
    // Whether the class implements the named application event: Open, Close, OpenDocument.
    static bool IsEventImplemented(const std::string& event) {
        return event == "Open" || event == "Close" || event == "OpenDocument";
    }
};

// The application object; CastError when the framework's is not an App, nil-object
// error when there is none.
App& TheApp();

namespace GrovalModule {
// The module's own generator, made by the application's Open event; nothing reads it.
extern std::shared_ptr<plat::Random> Rn;
}  // namespace GrovalModule

// Quits as the framework's Quit does: every window may refuse (the save prompt), then the
// event loop ends. Without an application object it closes the main window as a quit.
void QuitApplication();

// Start-up steps, in the order _Main runs them.
void _InitFileTypes();
// Creates the application object, gives it version 7.0.0 and the shared menu bar.
App& _NewAppInstance(int& argc, char** argv);
void _ApplicationAddMenuHandlers();
// Opens the main window as the default window.
void _MakeDefaultView();
// Runs the start-up, the event loop and the failure path; returns the exit code.
int _Main(int& argc, char** argv);

// Test hook: told the name of each start-up step as it begins.
extern std::function<void(std::string_view step)> StartupTrace;

}  // namespace kv
