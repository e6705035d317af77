#pragma once
// A note or rest on the staff: a small canvas whose backdrop is its note or rest picture,
// whose left edge is its time and whose top edge is its pitch. The main window holds the
// notes as the control array "ICV": ICV(0) is a hidden template, the notes are ICV(1) … ICV(n).
//
// The pitch fields nline, sf, ks and the codes ve, dr are written through their setters,
// which bring noteNo (= nline + sf + ks, 0 for a rest) and the token note
// (= NoteStr(noteNo) + ve + dr, "00…" for a rest) up to date at once; a repaint does the same, so a note that is hidden or scrolled off
// never holds a stale token.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/picture.h"
#include "score/velocity_digit.h"

namespace kv {

class MW;

class NoteCV : public plat::Canvas {
public:
    // A member of ICV with that index, at its design values (15 × 35, left 120, top 60,
    // hidden, transparent, takes the focus). Its Open event sets the Open values.
    explicit NoteCV(int64_t index);
    ~NoteCV() override;

    static constexpr const char* kClassName = "MW.ICV";
    static constexpr int kWidth = 15;
    static constexpr int kHeight = 35;

    // Plain fields.
    int64_t mX = 0;         // anchor of a drag: x of the last single mouse-down
    int64_t mY = 0;
    int64_t doubleCT = 0;   // tick count of the last single mouse-down
    int64_t sib = 0;        // sign shown: 0 none, 1 sharp, 2 flat, 3 natural
    bool position = false;  // picture variant: true u pictures, false n pictures
    int64_t oldNoteNo = 0;  // MIDI number the hover sound started
    bool nOnFlag = false;   // playing highlight

    // Fields that the token and sounding number follow.
    const std::string& dr() const { return dr_; }
    const std::string& ve() const { return ve_; }
    int64_t nline() const { return nline_; }
    int64_t sf() const { return sf_; }
    int64_t ks() const { return ks_; }
    void SetDr(const std::string& code);
    void SetVe(const std::string& code);
    void SetNline(int64_t natural);
    void SetSf(int64_t accidental);
    void SetKs(int64_t keyOffset);
    // nline, sf and ks in one step.
    void SetPitch(int64_t natural, int64_t accidental, int64_t keyOffset);

    // Derived: the token and the sounding MIDI number.
    const std::string& note() const { return note_; }
    int64_t noteNo() const { return noteNo_; }
    // Recomputes noteNo and note from nline, sf, ks, ve and dr.
    void Update();

    bool IsRest() const { return ve_ == "0"; }

    // Pitch part of MIDI number n, flat-spelled when this note's sf is -1; "" outside 0 … 108.
    std::string NoteStr(int64_t n) const;
    // Picture of duration code c in the n or u family; for a code without a picture they
    // set position (false for n, true for u) and give no picture.
    plat::PicturePtr nNotePicture(const std::string& code);
    plat::PicturePtr uNotePicture(const std::string& code);

    // Events of the control.
    bool Event_KeyDown(const std::string& key);
    void Event_Paint(plat::Graphics& g);
    void Event_Open();
    // Mouse and contextual-menu events (dragging, clicking and the note menu).
    void Event_MouseUp(int x, int y);
    void Event_MouseDrag(int x, int y);
    bool Event_MouseDown(int x, int y);
    bool Event_ConstructContextualMenu(plat::MenuItem& base, int x, int y);
    bool Event_ContextualMenuAction(plat::MenuItem& hitItem);

private:
    // The shown notes of this note's chord (at its x on its staff), this note at `self`.
    std::vector<ChordNote> Chord(size_t& self) const;

    std::string dr_;
    std::string ve_;
    std::string note_;
    int64_t noteNo_ = 0;
    int64_t sf_ = 0;
    int64_t nline_ = 0;
    int64_t ks_ = 0;
};

// Appends a new note control to the window's ICV (index n + 1) on the staff canvas MCV,
// with the window's hover handlers attached and its Open event run; the caller sets its
// fields, place, picture and visibility.
NoteCV* NewNoteControl(MW& w);

}  // namespace kv
