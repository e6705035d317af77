#pragma once
// Where the application's own files are.

#include <string>

namespace plat {

// The resource folder of the running program: ResourceFolderOf its executable's folder,
// unless KALVENDORA_RESOURCES names another (for tests and installs that move it).
std::string ResourceFolder();
// For an executable in `programFolder` ("<root>/bin"): "<root>/Resources" where that folder
// exists (the build tree), else the installed place `installed`, relative to the program's
// folder ("../share/kalvendora"), where that exists; else "<root>/Resources".
std::string ResourceFolderOf(const std::string& programFolder, const std::string& installed);
// Path of a file in the resource folder.
std::string ResourcePath(const std::string& name);

// One clear message for the user, every time it is passed; goes to standard error and
// to the message hook when one is set (the application shows it in a dialog).
void ReportProblem(const std::string& message);
// The same, once per distinct text in a run: for faults of the program or the machine
// that would otherwise repeat on every event (a missing picture, no sound).
void ReportProblemOnce(const std::string& message);
void SetProblemHook(void (*hook)(const std::string&));
// News that is no problem (a file written), every time: to standard error and to the
// notice hook (the application shows it in a dialog that does not hold up the window).
void ReportNotice(const std::string& message);
void SetNoticeHook(void (*hook)(const std::string&));

}  // namespace plat
