#pragma once
// Which picture shows a setting: the family rules of the pattern, signature, note, staff,
// body, piano-key, button and speaker pictures. Each returns the accessor of the picture
// (call it to get the picture), or nullptr where the rule shows no new picture.

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/picture.h"

namespace kv {

using PictureAccessor = plat::PicturePtr (*)();

// Pattern n (0 … 40): PT00 … PT40; PT00 for any other n.
PictureAccessor PatternPicture(int64_t n);
// timeN 0 … 8 (4/4, 6/8, 3/4, 2/4, 2/2, 12/8, 5/4, 3/8, 9/8): T4, T7, T3, T2, T1, T9, T5, T6,
// T8; nullptr for any other index (the canvas keeps its picture).
PictureAccessor TimeSignaturePicture(int64_t timeN);
// keyN 0 … 7: S0 … S7 (that many sharps); 8 … 14: F1 … F7 (1 … 7 flats); nullptr otherwise.
PictureAccessor KeySignaturePicture(int64_t keyN);
// Family 'r' (rest), 'n' or 'u' (the two note variants) followed by a duration code "0" …
// "9", "A" … "F" (lower-case letters read as upper case); nullptr for any other family or code.
PictureAccessor DurationCodePicture(char family, std::string_view code);
// Sheet2 for timeN 1, 2, 5, 7, 8; Sheet1 for 0, 3, 4, 6 and any other value.
PictureAccessor StaffSheetPicture(int64_t timeN);
// PianoBack0 … PianoBack10 for body style 0 … 10; PianoBack0 for any other style.
PictureAccessor BodyStylePicture(int64_t style);

// Where a piano key is drawn into the on-screen piano (at (x, 0)) and with which pictures.
struct PianoKeyPicture {
    int x = 0;
    PictureAccessor released = nullptr;
    PictureAccessor pressed = nullptr;
};
// Keys 36 (C2) … 96 (C7); nothing for any other key.
std::optional<PianoKeyPicture> PianoKeyPictures(int64_t note);

// The transport and MIDI buttons PlayCV(0) … PlayCV(6); nullptr for any other member.
PictureAccessor TransportNormalPicture(int64_t member);
PictureAccessor TransportHighlightPicture(int64_t member);
// When the pointer leaves: the normal picture, except that the play button keeps its
// highlight while a score plays and the list button while the list plays.
PictureAccessor TransportExitPicture(int64_t member, bool playflag, bool repeatflag);

// The title-bar buttons SystemCV(0) … SystemCV(2) as the pointer enters (under = true) or
// leaves; nullptr where the button keeps its picture (member 2, and any other member).
PictureAccessor TitleButtonPicture(int64_t member, bool under);

// The body-style button: at rest and when the pointer leaves; pressed; under the pointer
// and after the release.
enum class BodyButtonState { Rest, Pressed, Hover };
PictureAccessor BodyStyleButtonPicture(BodyButtonState state);

// Volume step 0, 1: Speaker0; 2, 3: Speaker1; 4, 5: Speaker2; 6, 7: Speaker3; any other
// step: Speaker0.
PictureAccessor SpeakerPicture(int64_t step);

}  // namespace kv
