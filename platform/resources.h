#pragma once
// Where the application's own files are.

#include <string>

namespace plat {

// "<root>/Resources" for an executable at "<root>/bin/<program>".
// KALVENDORA_RESOURCES overrides it (for tests and installs that move it).
std::string ResourceFolder();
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
