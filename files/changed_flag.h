#pragma once
// The question in front of whatever would lose the score's unsaved changes.

#include <string>

namespace kv {

class MW;

inline constexpr const char* kQuitSaveMessage = "アプリを閉じる前に、変更した楽譜を保存しますか？";
inline constexpr const char* kReplaceSaveMessage = "変更した楽譜を保存しますか？";
inline constexpr const char* kDiscardExplanation = "保存しない場合は、変更した部分は破棄されます。 ";

// True when the score may be given up: it holds no unsaved changes, or the user chose
// "保存" and the file was written, or "保存しない". False after "キャンセル", a cancelled
// save dialog or a failed write: the caller leaves everything as it is.
bool SaveOrDiscard(MW& w, const std::string& message);

// SaveOrDiscard in front of a command that replaces or clears the whole score.
inline bool MayReplaceScore(MW& w) { return SaveOrDiscard(w, kReplaceSaveMessage); }

}  // namespace kv
