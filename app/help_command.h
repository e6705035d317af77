#pragma once
// The help application that comes with the program: "HelpView.app" in the resource folder.

#include <functional>
#include <string>

namespace kv {

// Where the help application is: "<resource folder>/HelpView.app".
std::string HelpApplicationPath();

// Starts the help application at `path` without arguments as a child program that ends
// with this one (when it quits or is killed); true when it started. The one started before
// ends first, so that the help shows in one window, the new one in front.
bool StartHelpViewer(const std::string& path);
// Ends the help application started last, if it still runs; run when the application quits.
void EndHelpViewer();

// What the help command starts the help application with: StartHelpViewer. Replaceable
// (tests watch the launch instead of starting a window).
extern std::function<bool(const std::string& path)> LaunchHelpApplication;

// Starts the help application. A missing resource folder or help application, or one
// that does not start, is reported in a clear message; false then.
bool OpenHelpApplication();

}  // namespace kv
