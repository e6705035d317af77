// The chord-progression field and its convert button: typed chord symbols become one bar
// of accompaniment each, in the current pattern.
#include <algorithm>
#include <string_view>

#include "chords/chord_symbols.h"
#include "chords/chord_text_notice.h"
#include "editing/staff_length.h"
#include "files/changed_flag.h"
#include "mainwindow/mw.h"
#include "platform/bevel_button.h"
#include "platform/notice.h"
#include "platform/scroll_bar.h"
#include "platform/text_field.h"
#include "score/staff_geometry.h"

namespace kv {

namespace {

// Editing keys: Backspace, the arrows, Home and End; and the characters that Ctrl+A,
// Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z type (Home and Ctrl+A, End and Ctrl+D share theirs).
constexpr std::string_view kEditingKeys = "\x08\x1c\x1d\x1e\x1f\x01\x04\x03\x16\x18\x1a";

// The bar of the score that the current bar is, counted from the staff's start.
int64_t CurrentScoreBar(MW& w) {
    plat::ScrollBar* msb = w.MSB();
    return (msb ? msb->Value() / kBarWidth : 0) + w.preCord[0];
}

}  // namespace

void MW::EFC_GotFocus(plat::TextField& /*f*/) {}
void MW::EFC_TextChange(plat::TextField& f) {
    // The chord text is part of the score file, as the title is.
    if (f.Enabled()) NoteChanged = true;
}
void MW::EFC_Open(plat::TextField& /*f*/) {}

bool MW::EFC_KeyDown(plat::TextField& /*f*/, const std::string& key) {
    // A full-width character counts as its ASCII form, as the conversion reads it.
    const std::string ascii = AsciiChordText(key);
    if (ascii.size() != 1) return true;
    return kChordTextCharacters.find(ascii[0]) == std::string_view::npos && kEditingKeys.find(ascii[0]) == std::string_view::npos;
}

void MW::EFC_Pasted(plat::TextField& f, const std::string& leftOut, bool dropped) {
    // Said beside the field, without stopping the user: the text in it is not what was
    // given. A paste that lost nothing takes the notice of an earlier one away.
    if (leftOut.empty())
        plat::HideNotice(f);
    else
        plat::ShowNotice(f, LeftOutCharactersMessage(leftOut, dropped));
}

void MW::ChangeCordToNote(const std::string& text) {
    const std::vector<ChordSymbol> chords = ReadChordProgression(text);
    // The staff grows to hold every bar, up to its longest.
    const int64_t first = CurrentScoreBar(*this);
    const int64_t room = std::max<int64_t>(0, kLongestStaffBars - first);
    const size_t written = std::min(chords.size(), static_cast<size_t>(room));
    LengthenStaffTo(*this, first + static_cast<int64_t>(written));
    for (size_t i = 0; i < written; ++i) {
        CordChange(chords[i].type, chords[i].root);
        InCord1(cordPat);
    }
    // What did not go as written is said every time, in one message.
    std::string said;
    if (written < chords.size()) said = StaffFullMessage(chords.size(), written);
    const std::vector<std::string> unread = UnreadChordSymbols(text);
    if (!unread.empty()) said += (said.empty() ? "" : "\n\n") + UnreadSymbolsMessage(unread);
    if (!said.empty()) TellChordText(said);
}

void MW::MCBB_Action(plat::BevelButton& /*b*/) {
    if (noteReading || playflag || repeatflag) return;
    plat::TextField* field = EFC();
    if (!field) return;
    const std::string text = field->Text();
    // A text without symbols converts nothing: the score stays as it is.
    if (ChordSymbolFields(text).empty()) {
        TellChordText(NoSymbolsMessage());
        return;
    }
    if (!MayReplaceScore(*this)) return;
    ClearNotes();
    ChangeCordToNote(text);
}

}  // namespace kv
