// The texts of the window's hidden data labels: the digit text of Data0 (computed at build
// time by mainwindow/generator) and the chord-progression lists of CordData(0..7), each a
// list of progressions separated by commas, the chords of a progression by blanks.

#include "mainwindow/hidden_data.h"

#include <iterator>
#include <stdexcept>
#include <vector>

namespace kv {

namespace {

// Keeps long constant texts in the program image and hands them out as shared strings. Each
// accessor builds its strings in a function-local static on its first call, so no set-up step is
// needed and neither depends on the other. Later calls return references to the same objects,
// which last until the program ends. The include supplies the array's initialiser, so it must hold
// string literals alone; the semicolon follows it here.
const char kData0Digits[] =
#include "data0_digits.inc"
    ;

// As stored, irregularities included: the full-width "ｍ" in lists 0 and 1 and the blank
// that begins progression 12 of list 1.
const char* const kCordData[8] = {
    // 0: 基本的なコード進行(メジャー), 35 progressions
    "C F C G,C F C G7,C F C G7(9),C F7 C G7,C G C F,C G Am G7,C F G7 C,C F G7 Am,C Dm G7 C,"
    "C Dm7 G7 C,C Am F G7,C Am Dm G7,C Em F G7,C G Am Em,C F C C,C G7 C C,C F C G7 C,C Dｍ C G7,"
    "C F G7 Aｍ,C Aｍ Dｍ G7,C F Dｍ G7,C Db C G7,C Db G7 C,C Db G7 Am,C Am F G,C Am Dm G,Em Am F G,"
    "Em F Dm G,C Am7 Dm7 G7,C Em7 F G7,Dm7 G7 C Am7,C A7 Dm7 G7,C E7 F G7,C C#dim Dm7 G7,"
    "C C7 F Fm",
    // 1: 基本的なコード進行(マイナー), 27 progressions
    "Am Dm Am E,Am Dm Am E7,Am Dm Am E9,Am Dm7 Am G7,Am E F E7,Am E F G,Am Dm E7 C,Am Dm E7 F,"
    "Am Baug E7 Am,Am F Dm E7,Am Dm7 E7 Am, Am C Gm Em7,Aｍ Dｍ Aｍ Aｍ,Aｍ E7 Aｍ Am,Aｍ Dｍ Aｍ E7,"
    "Aｍ Bｍ7(-5) Aｍ E7,Aｍ Dｍ E7 F,Aｍ F Bｍ7(-5) E7,Aｍ Dｍ Bｍ7(-5) E7,Am F7 E Am,Am Fdim7 E Am,"
    "Am F7 F7 E,Am F7 Fdim7 E,Am F7 Am E7,Am Bb Am E7,Bb E Am,Am Bb E7 F",
    // 2: モダンなコード進行(メジャー), 32 progressions
    "C F Bdim7 C,C C6 CM7 C,C CM7 C6 C,C G7 Csus4 C,C Em Dm C,C Em Dm G7,C A Dm G7,C C F F,"
    "C Em F G7,C C7 F G7,Gsus4 G Fsus4 F,C G Bb F,C Bb F C,C Bb F Fm,C Eb F C,C Gm7 F C,C F C7 F,"
    "C F G C,C D F C,Am G F G,Am7 D7 FM7 G7,Am Am D F E7,FM7 E7(+9) Amadd9,"
    "Fadd9 Gsus4 Em7 Em7(9),Cadd9 Amadd9 Fadd9 Gadd9,Cadd9 Am7(11) Fadd9 Gadd9,"
    "Cadd9 Ebadd9 Bbadd9 Cadd9,Cadd9 Bbadd9 F G7,Cadd9 Dsus4 Bm7 Em7(9),Cadd9 Caug C6(9) Caug,"
    "CM7 D7(9) Dm7(9) G7(13),C7(9) F7(13) C7(9) G7(13)",
    // 3: モダンなコード進行(マイナー), 23 progressions
    "Am Dm G#dim7 Am,Am Em F Dm,Am Am7 FM7 E7,Am Am7 FM7 G,Am FM7 Am7 Am,Am E7 Asus4 Am,"
    "Am E7 Asus4 Am,Am E7 Asus4 A,CM7 Am7 FM7 G7,CM7 Am7 Dm7 G7,CM7 A7 Dm7 G7,CM7 C7 FM7 Fm7,"
    "CM7 C7 FM7 Bb7,CM7 D7 Dm7 G7,CM7 D7 Dm7 FM7,CM7 Em7 FM7 G7,CM7 Dm7 Em7 FM7,FM7 G7 Em7 Am7,"
    "Fm7 D7 Dm7 FM7,C7 Am7 Dm7 G7,C7 Am7 Dm7 G7,C7 Am7 Dm7 G7,C7 Am7 Dm7 G7",
    // 4: ポピュラーなコード進行(メジャー), 35 progressions
    "C CM7 F G,Csus4 C F G,Cadd9 C F G,C C E7 Am,C C7 F G,C C F Fm,C Fadd9 Gsus4 G,C C Am Am,"
    "Csus4 C Cadd9 C,C G Am Am,C G Dm Am,F Em Dm C,Dm7 G7 Em7 A7,Dm7 G7 Em7 Eb7,C F Bm7(-5) E7,"
    "C F Eb Ab,C C Am Am,F G C C,C C F E,C C F G7,C G Am Em,F C G G,C D B7 Em7,C G F Fm,"
    "C CM7 C7 F,C C Bm7 E7,Am Am F G,F G7 Em Em,F G7 Am Am,C Bb Ab Bb,C7(+5) C7(+5) Eb F,"
    "C D Eb F,C Csus4 Cdim C,C Caug C6 C7,Cadd9 F6(9) G F6(9)",
    // 5: ポピュラーなコード進行(マイナー), 10 progressions
    "Am G F E7,Am C D E,Am B7 E7 Am,Am Am7 D7 FM7,F G Em Am,Am E7 G D,F F Esus4 E,"
    "Am Aaug Am6 Aaug,Am AmM7 Am7 Am6,Am G F G",
    // 6: フュージョンなコード進行(メジャー), 80 progressions
    "C CM7 G F,C CM7 Dm G,CM7 Em F F,Csus4 C G F,Csus4 C G7sus4 G7,C Csus4 C G,C Cadd9 G F,"
    "Cadd9 F C G,Cadd9 Fadd9 Cadd9 Gadd9,C Dm E7 Am,C Bm7 E7 Am,C7 F7 G7 C7,C CM7 C7 Am,"
    "CM7 EbM7 GbM7 AM7,C G Gm F,C Gsus4 Fadd9 G,Fadd9 C Gsus4 G,Cadd9 Am7(11) Fadd9 G7,"
    "C G Am Am7,C G Am G7,C Em Bb A7,C6 D7 Dm7 G7,Cadd9 C Csus4 C,Csus4 C Bbadd9 G7,C G Am G,"
    "C G Fadd9 Am,C G Fadd9 G,C G F Am,C Dm Am G,Dm7 Dm7 Am7 A7,F Em FM7 C,C Fm7 EbM7 G7,"
    "C Gm C7 F,C D7 G7 C,C A7 Dm7 G7,C F G7 E7,E7 A7 D7 G7,Am7 Dm7 Db7 CM7,G# Bb Csus4 C,"
    "C Bb F C,C Bb F G#7,C Eb G# G,C Eb G# Bb,C F G C,C Am F C,C Em Em7(-5) A7,CM7(9) C7(9) F Fm,"
    "Csus4 C Ebsus4 Eb,C F C G7,F G F C,C G Am Am,C G Cadd9 G,C G Em F,F G Fadd9 C,C Cadd9 F Fm,"
    "C Csus4 Cadd9 Fm,C CM7 C7 C6,C CM7 C7 CM7,Dm7(-5) G7(-9) C6 C6(9),C E7 Am G,"
    "CM7(9) Abdim7 Gm7 C7(9),C F E7 Am,C E7 F7 E7,F G7 Em E,C7sus4 Bb7sus4 Ab7sus4 Ab7,C Ab C Bb,"
    "FM7 G Em7 Am7,Dm7(9) Db7(9) CM7(9) C#dim7,C7(+9) F C7(+9) F,FM7 CM7 Bm7(-5) Am7,"
    "Am Dm7 G7 E7,C C# Eb C#,C Eb D Eb C,Cadd9 D7(9) Bm7(9) Cadd9,C D Gsus4 G,C Caug C6 Caug,"
    "C C# C Gm,Cadd9 Em7 F6(9) G,Cadd9 F6(9) Am7(11) G,Cadd9 Dsus4 Em7 F6(9)",
    // 7: フュージョンなコード進行(マイナー), 38 progressions
    "Am C E7 Am,Am C F Fm,Am7 Cm7 Ebm7 Fm7,Am G Dm E7,Am G F Em,Am7 Am7 D FM7(9),Am C Dm Em,"
    "Am C Dm E7,Am D Am E7,Am F#m7(-5) G E7,Am D7 E7sus4 E7,Am7(9) G7(9) F G7(9),"
    "Am Am7 D7sus4 D7,Am Am7 D7 Dm7,Am Dm7 Am7 E7,Am7 F7 D7 E7,Am7 Dm7 Bm7(-5) E7,F G Em E7,"
    "Am Ab7 Bm C,Am C F C,Am Dm G C,Am7(9) Gm7(9) Am7(9) Dm7,Am7 D7 Ebdim7 E7,"
    "Am7 Am7(9) F FM7(9),Dm7 E7(+9) E7(-9) Am7,F Fm G7 Am,Am F E7sus4 E7,F E7sus4 F E7,"
    "FM7 Fdim7 Em7 Am,Am Aaug Am6 Am7,FM7 Em7 Em7 Am7,FM7 Am E7sus4 E7,Am7 Em7 C D,"
    "Am7(9) G F Am7,Dm7 Dm7 Bm7(-5) G#dim7,Am F Am G,F G Am Am,Am D G F",
};

}  // namespace

const std::string& Data0Text() {
    // The array becomes a std::string first because two character arrays cannot be joined with +.
    // With the 65,536 digits the header names, the text is 65,537 characters long and the carriage
    // return sits at index 65,536.
    static const std::string text = std::string(kData0Digits) + "\r";
    return text;
}

// The literals that make up a list join with nothing between them, so the comma at the end of a
// source row is what parts its last progression from the first of the next row. No list ends in a
// comma, so a split at commas gives no empty last entry. The blank kept in list 1 stays at the
// front of its piece.
const std::string& CordDataText(int k) {
    // Copies all the lists at once, whichever is asked for first. The array's size is fixed at 8:
    // a ninth entry would not compile, while a dropped one would leave a null pointer, from which
    // no std::string may be built.
    static const std::vector<std::string> texts(std::begin(kCordData), std::end(kCordData));
    // The size is cast to int so that both tests compare signed values. With eight lists, 0 and 7
    // pass, while -1 and 8 throw, and the message carries the rejected number.
    if (k < 0 || k >= static_cast<int>(texts.size()))
        throw std::out_of_range("no chord-progression list " + std::to_string(k));
    // The vector is const and never reallocates, so callers may keep this reference.
    return texts[static_cast<size_t>(k)];
}

}  // namespace kv
