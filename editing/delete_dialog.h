#pragma once
// The confirmation in front of deleting every note of a score without unsaved changes
// (unsaved changes get the save question instead). The answer is a hook, so that tests
// (and a screenless run) answer without a modal dialog.

#include <functional>
#include <string>

namespace kv {

class MW;

namespace DeleteAllDialog {

inline constexpr const char* kMessage = "楽譜の音符を全部削除しますか？";
inline constexpr const char* kExplanation = "一度削除したら、元にはもどせません。 ";
inline constexpr const char* kActionCaption = "削除";

// True when the user pressed the action button.
using Confirm = std::function<bool(const std::string& message, const std::string& explanation)>;
// The hook in force; unset, the caution dialog shows modally within the window (without
// a screen it counts as cancelled, which deletes nothing).
extern Confirm Answer;

bool Ask(MW& w);
// The caution dialog itself; its default button is the cancel button.
bool AskInBox(MW& w);

}  // namespace DeleteAllDialog

}  // namespace kv
