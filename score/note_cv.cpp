/*
 * Keeps one note's written pitch and codes in step with its sounding number and token, and draws
 * its sign and velocity digit. The constructor binds the control's event slots to the Event_
 * methods; the setters store a value and end in Update, which derives noteNo and the token.
 * Painting gathers the notes at the same place first, so that a digit is placed with its whole
 * chord in view. That search uses one cache shared by all notes, rebuilt when the window or the
 * placement generation differs from the one it was made for.
 */
#include "score/note_cv.h"

#include <map>
#include <utility>

#include <QCursor>
#include <QWidget>

#include "platform/control_array.h"
#include "platform/window.h"

#include "pictures/pictures.h"
#include "score/note_edit.h"
#include "score/note_pictures.h"
#include "score/note_token.h"
#include "score/velocity_digit.h"

namespace kv {

NoteCV::NoteCV(int64_t index) {
    ClassName = kClassName;
    Name = "ICV";
    Index = index;
    SetBounds(120, 60, kWidth, kHeight);
    SetVisible(false);
    SetEnabled(true);
    Transparent = true;
    AcceptFocus = true;
    TabIndex = 0;
    SetHelpTag("");
    Open = [this] { Event_Open(); };
    Paint = [this](plat::Graphics& g) { Event_Paint(g); };
    KeyDown = [this](const std::string& key) { return Event_KeyDown(key); };
    MouseDown = [this](int x, int y) { return Event_MouseDown(x, y); };
    MouseDrag = [this](int x, int y) { Event_MouseDrag(x, y); };
    MouseUp = [this](int x, int y) { Event_MouseUp(x, y); };
    ConstructContextualMenu = [this](plat::MenuItem& base, int x, int y) {
        return Event_ConstructContextualMenu(base, x, y);
    };
    ContextualMenuAction = [this](plat::MenuItem& item) { return Event_ContextualMenuAction(item); };
}

NoteCV::~NoteCV() = default;

void NoteCV::SetDr(const std::string& code) {
    dr_ = code;
    Update();
}

void NoteCV::SetVe(const std::string& code) {
    ve_ = code;
    Update();
}

void NoteCV::SetNline(int64_t natural) {
    nline_ = natural;
    Update();
}

void NoteCV::SetSf(int64_t accidental) {
    sf_ = accidental;
    Update();
}

void NoteCV::SetKs(int64_t keyOffset) {
    ks_ = keyOffset;
    Update();
}

// Stores the three parts before the single Update, so no token is built from a new nline with an
// old sf or ks.
void NoteCV::SetPitch(int64_t natural, int64_t accidental, int64_t keyOffset) {
    nline_ = natural;
    sf_ = accidental;
    ks_ = keyOffset;
    Update();
}

void NoteCV::Update() {
    // A rest sounds no key: its nline keeps the row it was written on, nothing more.
    noteNo_ = IsRest() ? 0 : nline_ + sf_ + ks_;
    // With nline 60, sf 1, ks 0, ve 9 and dr 4, noteNo is 61 and the token C4#94; a rest with dr 4
    // gives 0004.
    note_ = NoteStr(noteNo_) + ve_ + dr_;
}

// Only sf decides the spelling: 70 reads B4b when sf is -1, but A4# when the flat comes from ks.
std::string NoteCV::NoteStr(int64_t n) const { return PitchName(n, sf_ == -1); }

plat::PicturePtr NoteCV::nNotePicture(const std::string& code) {
    if (!DurationCodePicture('n', code)) {
        position = false;
        return nullptr;
    }
    return DurationPicture('n', code);
}

plat::PicturePtr NoteCV::uNotePicture(const std::string& code) {
    if (!DurationCodePicture('u', code)) {
        position = true;
        return nullptr;
    }
    return DurationPicture('u', code);
}

bool NoteCV::Event_KeyDown(const std::string& key) {
    if (key == "\b") {
        // Closing inside its own event detaches the note at once; it is destroyed after
        // this event returns.
        DeleteNote(*this);
        return true;
    }
    if (QWidget* w = widget()) w->setCursor(Qt::OpenHandCursor);
    return false;
}

void NoteCV::Event_Paint(plat::Graphics& g) {
    g.ForeColor = plat::RGB(0, 0, 255);
    g.DrawPicture(SignPicture(sib), 0, 6);
    if (!IsRest()) {
        size_t self = 0;
        const std::vector<ChordNote> chord = Chord(self);
        const auto places = VelocityDigitPlaces(chord, VelocityDigitGlyph(ve_), VelocityDigitCore(ve_));
        if (places[self]) DrawVelocityDigit(g, ve_, *places[self]);
    }
    Update();
    if (nOnFlag) g.DrawPicture(nOn(), 0, 0);
}

namespace {

// The notes of a window's ICV by parent and x on it, worked out again only once a control
// has been placed, moved or closed since: a repaint of many notes (a page turn) then costs
// what is repainted, not the size of the score.
struct NotesByPlace {
    const plat::Window* window = nullptr;
    uint64_t generation = ~uint64_t{0};
    std::map<std::pair<const plat::Control*, int>, std::vector<const NoteCV*>> notes;
};

// A place on the parent that scrolling leaves alone: x from the parent's own left edge.
std::pair<const plat::Control*, int> PlaceOf(const NoteCV& n) {
    const plat::Control* parent = n.Parent();
    // With Left 232, parent left 20 and ScrollX -100 this gives 312; after ten more pixels of
    // scrolling, 222 and -110 give 312 again.
    return {parent, n.Left() - (parent ? parent->Left() + parent->ScrollX() : 0)};
}

// The result refers into the cache and lasts only until the next rebuild. The map holds raw
// pointers, so the generation must be compared before they are used, and the cast needs every
// member of icv to be a NoteCV.
const std::vector<const NoteCV*>& NotesAt(const plat::Window& window, plat::ControlArrayBase& icv, const NoteCV& at) {
    static NotesByPlace cache;
    if (cache.window != &window || cache.generation != plat::Control::PlacementGeneration()) {
        cache.notes.clear();
        for (plat::Control* c : icv.Members()) {
            const auto* n = static_cast<const NoteCV*>(c);
            cache.notes[PlaceOf(*n)].push_back(n);
        }
        cache.window = &window;
        cache.generation = plat::Control::PlacementGeneration();
    }
    static const std::vector<const NoteCV*> none;
    auto it = cache.notes.find(PlaceOf(at));
    return it == cache.notes.end() ? none : it->second;
}

}  // namespace

std::vector<ChordNote> NoteCV::Chord(size_t& self) const {
    auto member = [](const NoteCV& n) {
        return ChordNote{static_cast<int>(n.Top()), n.position, n.dr_.empty() ? '4' : n.dr_[0],
                         static_cast<int>(n.sib)};
    };
    std::vector<ChordNote> chord;
    plat::Window* window = TrueWindow();
    plat::ControlArrayBase* icv = window ? window->Array("ICV") : nullptr;
    if (icv) {
        for (const NoteCV* n : NotesAt(*window, *icv, *this)) {
            // The cache is keyed by place alone, so visibility and rest state are tested here on
            // each call.
            if (n != this && n->Visible() && !n->IsRest() && n->Parent() == Parent() && n->Left() == Left())
                chord.push_back(member(*n));
        }
    }
    // This note goes last and unfiltered, so the chord is never empty and self is a valid index
    // even without a window.
    self = chord.size();
    chord.push_back(member(*this));
    return chord;
}

// Writes the fields directly and leaves nline, sf and ks alone; the next Update takes noteNo from
// those three, so a new note needs its SetPitch.
void NoteCV::Event_Open() {
    SetBounds(120, 117, kWidth, kHeight);
    noteNo_ = 60;
    ve_ = "9";
    dr_ = "4";
    note_ = "C494";
}

}  // namespace kv
