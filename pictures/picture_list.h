#pragma once
// The program's 179 pictures: one row each, X(name, transparent, width, height).
// `transparent` 1 marks the pictures whose pure-white pixels are not drawn. The width and
// height are those of the artwork in the resource folder; the generator draws to them and
// the tests check them. Plain macro data: included by the accessors and by the generator.

// Accompaniment patterns, shown in the pattern canvas (105 × 52).
#define KV_PATTERN_PICTURES(X)                                                                  \
    X(PT00, 1, 105, 52) X(PT01, 1, 105, 52) X(PT02, 1, 105, 52) X(PT03, 1, 105, 52)             \
    X(PT04, 1, 105, 52) X(PT05, 1, 105, 52) X(PT06, 1, 105, 52) X(PT07, 1, 105, 52)             \
    X(PT08, 1, 105, 52) X(PT09, 1, 105, 52) X(PT10, 1, 105, 52) X(PT11, 1, 105, 52)             \
    X(PT12, 1, 105, 52) X(PT13, 1, 105, 52) X(PT14, 1, 105, 52) X(PT15, 1, 105, 52)             \
    X(PT16, 1, 105, 52) X(PT17, 1, 105, 52) X(PT18, 1, 105, 52) X(PT19, 1, 105, 52)             \
    X(PT20, 1, 105, 52) X(PT21, 1, 105, 52) X(PT22, 1, 105, 52) X(PT23, 1, 105, 52)             \
    X(PT24, 1, 105, 52) X(PT25, 1, 105, 52) X(PT26, 1, 105, 52) X(PT27, 1, 105, 52)             \
    X(PT28, 1, 105, 52) X(PT29, 1, 105, 52) X(PT30, 1, 105, 52) X(PT31, 1, 105, 52)             \
    X(PT32, 1, 105, 52) X(PT33, 1, 105, 52) X(PT34, 1, 105, 52) X(PT35, 1, 105, 52)             \
    X(PT36, 1, 105, 52) X(PT37, 1, 105, 52) X(PT38, 1, 105, 52) X(PT39, 1, 105, 52)             \
    X(PT40, 1, 105, 52)

// Time signatures (12 × 61) and key signatures (30 × 76) on the staff head.
#define KV_SIGNATURE_PICTURES(X)                                                                \
    X(T1, 1, 12, 61) X(T2, 1, 12, 61) X(T3, 1, 12, 61) X(T4, 1, 12, 61) X(T5, 1, 12, 61)        \
    X(T6, 1, 12, 61) X(T7, 1, 12, 61) X(T8, 1, 12, 61) X(T9, 1, 12, 61)                         \
    X(S0, 1, 30, 76) X(S1, 1, 30, 76) X(S2, 1, 30, 76) X(S3, 1, 30, 76) X(S4, 1, 30, 76)        \
    X(S5, 1, 30, 76) X(S6, 1, 30, 76) X(S7, 1, 30, 76)                                          \
    X(F1, 1, 30, 76) X(F2, 1, 30, 76) X(F3, 1, 30, 76) X(F4, 1, 30, 76) X(F5, 1, 30, 76)        \
    X(F6, 1, 30, 76) X(F7, 1, 30, 76)

// Notes (stem up n, stem down u) and rests by duration code, seen through a 15 × 35 note
// control; the playing highlight, the accidental signs and the tempo mark.
#define KV_NOTE_PICTURES(X)                                                                     \
    X(n0, 1, 15, 35) X(n1, 1, 15, 35) X(n2, 1, 15, 35) X(n3, 1, 15, 35) X(n4, 1, 15, 35)        \
    X(n5, 1, 15, 35) X(n6, 1, 15, 35) X(n7, 1, 15, 35) X(n8, 1, 15, 35) X(n9, 1, 15, 35)        \
    X(nA, 1, 15, 35) X(nB, 1, 15, 35) X(nC, 1, 15, 35) X(nD, 1, 15, 35) X(nE, 1, 15, 35)        \
    X(nF, 1, 15, 35)                                                                            \
    X(u0, 1, 15, 35) X(u1, 1, 15, 35) X(u2, 1, 15, 35) X(u3, 1, 15, 35) X(u4, 1, 15, 35)        \
    X(u5, 1, 15, 35) X(u6, 1, 15, 35) X(u7, 1, 15, 35) X(u8, 1, 15, 35) X(u9, 1, 15, 35)        \
    X(uA, 1, 15, 35) X(uB, 1, 15, 35) X(uC, 1, 15, 35) X(uD, 1, 15, 35) X(uE, 1, 15, 35)        \
    X(uF, 1, 15, 35)                                                                            \
    X(r0, 1, 15, 35) X(r1, 1, 15, 35) X(r2, 1, 15, 35) X(r3, 1, 15, 35) X(r4, 1, 15, 35)        \
    X(r5, 1, 15, 35) X(r6, 1, 15, 35) X(r7, 1, 15, 35) X(r8, 1, 15, 35) X(r9, 1, 15, 35)        \
    X(rA, 1, 15, 35) X(rB, 1, 15, 35) X(rC, 1, 15, 35) X(rD, 1, 15, 35) X(rE, 1, 15, 35)        \
    X(rF, 1, 15, 35)                                                                            \
    X(nOn, 1, 15, 35) X(Sh, 1, 6, 24) X(Nt, 1, 6, 24) X(Fl, 1, 6, 24) X(Te, 1, 18, 18)          \
    X(ListBack, 1, 160, 218)

// Transport and MIDI buttons (36 × 36), title-bar buttons (18 × 24), the body-style button
// (54 × 54), the speaker (24 × 24) and the display panels.
#define KV_BUTTON_PICTURES(X)                                                                   \
    X(PlayButton, 0, 36, 36) X(PlayButtonB, 0, 36, 36) X(StopButton, 0, 36, 36)                 \
    X(StopButtonB, 0, 36, 36) X(RepeatButton, 0, 36, 36) X(RepeatButtonB, 0, 36, 36)            \
    X(ChangeMidi0, 0, 36, 36) X(ChangeMidi1, 0, 36, 36) X(MidiToAiff0, 0, 36, 36)               \
    X(MidiToAiff1, 0, 36, 36) X(PlayAiff0, 0, 36, 36) X(PlayAiff1, 0, 36, 36)                   \
    X(PlayMidi0, 0, 36, 36) X(PlayMidi1, 0, 36, 36)                                             \
    X(gButton, 0, 18, 24) X(rButton, 0, 18, 24) X(rButtonX, 0, 18, 24) X(yButton, 0, 18, 24)    \
    X(yButtonD, 0, 18, 24)                                                                      \
    X(PianoIcon0, 0, 54, 54) X(PianoIcon1, 0, 54, 54) X(PianoIcon2, 0, 54, 54)                  \
    X(Speaker0, 0, 24, 24) X(Speaker1, 0, 24, 24) X(Speaker2, 0, 24, 24) X(Speaker3, 0, 24, 24) \
    X(Display, 0, 140, 30) X(Display2, 0, 310, 20) X(Display3, 0, 250, 20)

// Piano keys, drawn into the piano at (x, 0): white shapes 33 × 187, black 20 × 121; the
// whole piano; the staff head, the two staff sheets, the end of the staff; the printed
// page; the eleven window bodies.
#define KV_BODY_PICTURES(X)                                                                     \
    X(Key1, 0, 33, 187) X(Key2, 0, 33, 187) X(Key3, 0, 33, 187) X(Key4, 0, 33, 187)             \
    X(Key5, 0, 33, 187) X(Key6, 0, 33, 187) X(Key7, 0, 20, 121)                                 \
    X(Keys1, 0, 33, 187) X(Keys2, 0, 33, 187) X(Keys3, 0, 33, 187) X(Keys4, 0, 33, 187)         \
    X(Keys5, 0, 33, 187) X(Keys6, 0, 33, 187) X(KeyS7, 0, 20, 121)                              \
    X(pianoB, 0, 1191, 190)                                                                     \
    X(Sheet, 0, 76, 198) X(Sheet1, 0, 10374, 188) X(Sheet2, 0, 10374, 188) X(Repeat, 0, 10, 198) \
    X(PSheet, 0, 855, 1210)                                                                     \
    X(PianoBack0, 0, 1520, 670) X(PianoBack1, 0, 1520, 670) X(PianoBack2, 0, 1520, 670)         \
    X(PianoBack3, 0, 1520, 670) X(PianoBack4, 0, 1520, 670) X(PianoBack5, 0, 1520, 670)         \
    X(PianoBack6, 0, 1520, 670) X(PianoBack7, 0, 1520, 670) X(PianoBack8, 0, 1520, 670)         \
    X(PianoBack9, 0, 1520, 670) X(PianoBack10, 0, 1520, 670)

#define KV_PICTURE_LIST(X)     \
    KV_PATTERN_PICTURES(X)     \
    KV_SIGNATURE_PICTURES(X)   \
    KV_NOTE_PICTURES(X)        \
    KV_BUTTON_PICTURES(X)      \
    KV_BODY_PICTURES(X)
