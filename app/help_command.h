#pragma once
// The help application that comes with the program: "HelpView.app" in the resource folder.

#include <functional>
#include <string>

namespace kv {

// Where the help application is: "<resource folder>/HelpView.app".
std::string HelpApplicationPath();

// Starts the program at `path` on its own, without arguments; true when it started.
// Replaceable (tests watch the launch instead of starting a window).
extern std::function<bool(const std::string& path)> LaunchHelpApplication;

// Starts the help application. A missing resource folder or help application, or one
// that does not start, is reported in a clear message; false then.
bool OpenHelpApplication();

}  // namespace kv
