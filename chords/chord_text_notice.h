#pragma once
// What a chord-text conversion tells the user: said every time, in a message box once
// the event has returned (without a screen only on standard error). Tests set the hook.

#include <functional>
#include <string>

namespace kv {

extern std::function<void(const std::string& message)> ChordTextNoticeHook;
void TellChordText(const std::string& message);

// The message for a progression of `symbols` bars of which only `written` fit on the staff.
std::string StaffFullMessage(size_t symbols, size_t written);

}  // namespace kv
