// The chord-progression menu's songs, as one table.
#include "chords/progression_presets.h"

#include <array>

namespace kv {

namespace {

// Within each item the draw ranges join without gap or overlap from 0 to 5, and a new row must
// keep that. A range's width sets how many draws reach its song: the two songs of item 2 have
// three each, while those of item 0 have one each. Titles are no key, since two songs of item 8
// share one. Where a chord text spans several literals, the compiler joins them directly, so the
// blank at the end of a piece keeps two chords apart. The array size must follow the number of
// rows, because missing rows would be filled with zeros and empty texts.
constexpr std::array<ProgressionPreset, 48> kPresets{{
    {0, 0, 0, "聖者の行進", 2,
     "C C C C C C C G7 G7 C C F F C G7 C "},
    {0, 1, 1, "バラが咲いた", 6,
     "C C C C F F C C G7 G7 C C C G7 C C F G7 C C F C C C "},
    {0, 2, 2, "ビューティフルサンデー", 6,
     "C C C C F G7 C C C C C C F G7 C C C C F F G7 G7 C C C C D D F G7 C C"},
    {0, 3, 3, "知床旅情", 8,
     "C G7 C C C C F C C G7 C C C C F C C G7 G7 C G7 G7 C C F F C C F C C G7 C G7 C C "},
    {0, 4, 4, "思い出のグリーングラス", 8,
     "C C C C C G7 G7 G7 C C C C C C C C F F C C C C F C G7 G7 G7 C C C C C F F F F C             "
     "      C G7 G7 C C G7 G7 C C C C F F F F C C G7 G7 C C C C C C C G7 G7 G7 C C "},
    {0, 5, 5, "知りたくないの", 24,
     "C C G7 C F C F C G7 C G7 C "},
    {1, 0, 1, "雪がふる", 8,
     "Am Am Dm Dm E7 E7 Am Am Dm Dm Am Am Am E7 Am Am Dm Dm E7 E7 Am Am Dm Dm "},
    {1, 2, 3, "くちなしの花", 6,
     "Am Am Dm E7 Dm Am E7 Am Am Dm Dm E7 Am E7 Am Dm Am E7 E7 Am Am Dm E7 Am "},
    {1, 4, 5, "銀座の恋の物語", 14,
     "Am Am Am E7 E7 Am Am E7 Am Dm Dm Dm Am Am E7 Am Am Am E7 E7 Dm Dm Am E7 Am Am E7 Am "},
    {2, 0, 2, "虹の彼方に", 1,
     "C Am Em Em F F Em Em F F C Am Dm G C C "},
    {2, 3, 5, "そっとおやすみ", 7,
     "C Am Dm G7 C Am Dm G7 C Am Dm G7 Am Am Em Em Am Am Em Em C C Em Em F G7 C C "},
    {3, 0, 5, "シバの女王", 6,
     "Am Am Am Dm G7 G7 G7 C F F G7 G7 Em Em Em Em Am Am Am Dm G7 G7 G7 C F F G7 G7 Em Em Em Em "},
    {4, 0, 5, "思い出のサンフランシスコ", 6,
     "CM7 Am7 Dm7 Dm7 Dm7 G7 CM7 CM7 CM7 EM7 Bm7(-5) Bm7(-5) Am7 Dm7 G7 G7 CM7 Am7 Dm7 Dm7 G7 G7 G7 "
     "Em7 Am7 Am7 Dm7 Dm7 G7 Dm7 CM7 G7 "},
    {5, 0, 5, "フライミートウザムーン", 7,
     "Am7 Dm7 G7 CM7 FM7 Bm7(-5) E7 Am7 Dm7 G7 CM7 CM7 Dm7 G7 CM7 E7 Am7 Dm7 G7 CM7 FM7 Bm7(-5) E7 "
     "Am7 Dm7 G7 G7 Am7 Dm7 G7 CM7 CM7 "},
    {6, 0, 2, "5度進行", 8,
     "C F Bb Eb Ab C# F# B E A D G C F Bb Eb Ab C# F# B E A D G C F Bb Eb Ab C# F# B E A D G "},
    {6, 3, 5, "ソラメルテンのカノン", 8,
     "C G Am Em F C F G C G Am Em F C Dm7 G7 "},
    {7, 0, 5, "5度進行のコード", 8,
     "Am Dm Gm Cm Fm A#m D#m Abm C#m F#m Bm Em Am Dm Gm Cm Fm A#m D#m Abm C#m F#m Bm Em Am Dm Gm Cm "
     "Fm A#m D#m Abm C#m F#m Bm Em "},
    {8, 0, 1, "12小節コード進行", 17,
     "C7 F7 C7 C7 F7 F7 C7 C7 G7 F7 C7 G7 "},
    {8, 2, 3, "ロックンロール", 17,
     "C7 C7 C7 C7 F7 F7 C7 C7 G7 F7 C7 C7 "},
    {8, 4, 5, "ロックンロール", 17,
     "C7 C7 F7 F7 C7 C7 Gm7 C7 F7 F7 F#dim F#dim C7 C7 Em7 A7 Dm7 Dm7 G7 G7 C7 A7 Dm7 G7 "},
    {9, 0, 5, "アメージンググレース", 8,
     "C C C7 F C C D7 G7 G7 C C7 F C Am G7 C C "},
    {10, 0, 0, "メージャークリシェ", 1,
     "C CM7 C6 CM7 C | C Caug C6 Caug C7 C | C C6 CM7 C6 C | C add9 C Cmaj7 C6 | Csus4 C Cadd9 C | "
     "C Cadd9 Csus4 C | C Cm7 C7 F "},
    {10, 1, 1, "マイナークリシェ", 1,
     "Am AmM7 Am7 Am6 | Am Am Aaug Am6 Amaug | Am Aadd9 Am Am AM7 Am | Am AM7 Am Am Aadd9 Am | CmM7 "
     "Cm7 Cm6 | Am AmM7 Am7 D7 | Am Am7 D7 F "},
    {10, 2, 2, "雨にぬれても", 6,
     "C C CM7 CM7 C7 C7 FM7 FM7 Em7 A7 Em7 A7 Dm7 Dm7 Dm7 Dm7 Dm7 G7 C C CM7 CM7 C7 C7 FM7 FM7 Em7 "
     "A7 Em7 A7 Dm7 Dm7 Dm7 Dm7 Dm7 G7 C C G7 F#7 F F G7 G7 Em7 Em7 Em7 Em7 A7 A7 Dm7 Dm7 Dm7 G7 Dm7 "
     "G7 Dm7 G7 C CM7 Dm7 Dm7 C C "},
    {10, 3, 3, "ソングフォーユー", 8,
     "Am Am AmM7 AmM7 Am7 Am7 Am6 Am6 FM7 Em7 Dm7 Em7 F C Dm7 C Am Am AmM7 AmM7 Am7 Am7 Am6 Am6 FM7 "
     "Em7 Dm7 Em7 F C Dm7 C Am AmM7 Am7 Am6 F G7 C E7 Am AmM7 Am7 Am6 F Em7 D7 Dm7 C C "},
    {10, 4, 4, "ベースライン", 7,
     "C Caug C6 C7 C CM7 C6 C C C6 CM7 C6 "},
    {10, 5, 5, "ベースライン", 7,
     "C G Bb F C Bb F C C Bb F Fm C Eb F C C Gm7 F C C F C7 F C F G C C D F C "},
    {11, 0, 1, "ラブミーテンダー", 6,
     "C C D7 D7 G7 G7 C C C C D7 D7 G7 G7 C C C C D7 D7 G7 G7 C C C E7 Am C7 Am Fm C C C F D7 D7 G7 "
     "G7 C C "},
    {11, 2, 3, "亜麻色の髪の乙女", 7,
     "C C G G Am Am Em Em F Fm C Am Dm Dm G G Am Am G G F F Em Em F Fm C Am Dm G C C "},
    {11, 4, 5, "上を向いて歩こう", 18,
     "C Am C Am C C Am F C Dm Dm E7 C Em C Em F F Em Em Fm Fm Em Dm "},
    {12, 0, 1, "朝日のあたる家", 26,
     "Am E7 Am C D F Am C E7 E7 Am C D F Am E7 Am Am C D F Am E7 Am "},
    {12, 2, 3, "この胸のときめきを", 9,
     "Am Dm G7 C F Dm D6 E7 "},
    {12, 4, 5, "ある愛の詩", 8,
     "Am Am E7 E7 Am Am E7 E7 Am F E7 E7 Am Am "},
    {13, 0, 1, "好きにならずにいられない", 24,
     "F Am Dm Bb F C7 Bb C7 F Gm F C7 F G C G C G F D "},
    {13, 2, 3, "花はどこにいった", 7,
     "C Am F G7 C Am F G7 C Am F G7 C Am F G7 C Am F G7 Dm C F G7 C Dm "},
    {13, 4, 5, "ミスターロンリー", 9,
     "C Em F G7 C Em F G7 C Caug F G7 C Em F G7 "},
    {14, 0, 1, "ブルーシャトー", 6,
     "Am Dm Dm E7 E7 Am E7 Dm E7 Dm Am E7 Am Am E7 Dm E7 Dm Am E7 Am C Am C G7 C Em D7 G7 Am Dm E7 "
     "Am Am E7 Dm E7 Dm Am E7 Am E7 E7 E7 Am Dm Dm E7 Am "},
    {14, 2, 3, "ちいさな日記", 6,
     "Am Dm Am E7 Am Dm E7 Am F C Dm E7 Dm Am E7 Am "},
    {14, 4, 5, "さくらさくら", 5,
     "Am E7 Am E7 Am Am Dm Dm Am Am Am E7 Am Am Dm Dm Am Am Am E7 Am E7 Am E7 Bm7(-5) Bm7(-5) E7 E7 "},
    {15, 0, 1, "世界は二人のために", 6,
     "C Dm G7 C C Dm G7 C C Dm G7 C C Dm G7 C C "},
    {15, 2, 3, "星に祈りを", 6,
     "C Am Dm E7 C Am Dm G7 C Am Dm G7 C C7 F C Dm G7 C Am Dm G7 C "},
    {15, 4, 5, "時計", 10,
     "C Am Dm G7 C Am Dm G7 C Am Dm G7 C Am Dm G7 C Am Dm G7 C Am Dm G7 C Am Dm G7 C Am Dm G7 "},
    {16, 0, 1, "サマータイム", 8,
     "E7 E7 Am6 E7 Am6 E7 Am6 E7 Am6 E7 Dm F FM7 D#dim E B7 E E7 Am6 E Am6 E7 Am D7 C Am D Dm7 Am "
     "Am Am Am Am7 Am6 Aaug E7 Am6 E7 Am6 E7 Am6 E7 Am6 E7 Dm F FM7 D#dim E B7 E E7 Am6 E7 Am6 E7 "
     "Am6 E7 Am D7 C Am D Dm7 Am Am Am7 Am6 Am Am "},
    {16, 2, 3, "嘘は罪", 7,
     "C C Gaug C C C E7 F Dm G7 G7 Ddim C D7 D7 Fm6 G7 C Gaug C C C E7 F Dm F Fm C A7 D7 G7 C C "},
    {16, 4, 5, "サニー", 10,
     "Am C7 F6 E7 Am C7 F6 E7 Am Am7 FM7 Fm E7 E7 Am E7 Am C7 F6 E7 Am C7 F6 E7 Am Am7 FM7 Fm E7 E7 "
     "Am E7 "},
    {17, 0, 1, "サンバ", 12,
     "Dm7 G7 Dm7 G7 Dm7 G7 Dm7 G7 Dm7 G7 C Am7 Dm7 G7 C Am7 "},
    {17, 2, 3, "世界一周", 24,
     "C CM7 C6 C C CM7 C6 C C6 A7 Dm7 G7 Dm G7 Dm7 G7 Dm7 Gaug C C C CM7 C6 C C6 A7 Dm Dm Dm F#dim "
     "C A7 Dm7 G7 C A# C "},
    {17, 4, 5, "オーシャンゼリゼ", 5,
     "C Em7 Am7 C7 F Am7 D7 G C Em7 Am7 C7 F Am7 D7 C "},
}};

}  // namespace

// The span is a view of the table, not a copy. The table is constant and lasts as long as the
// program, so the span and the string views inside its rows can be kept without any ownership. Its
// order is the order of the rows above: by item, then by rising draw.
std::span<const ProgressionPreset> ProgressionPresets() { return kPresets; }

// Looks the song up by item and draw together. For item 6 and d = 4, the row with draws 0 to 2
// fails because 4 is above 2, and the next row, with draws 3 to 5, matches and brings pattern 8.
// The result points into the constant table, so the caller must not free it and may hold on to it,
// but has to test it for nullptr before reading the title, pattern or chords.
const ProgressionPreset* PresetFor(int64_t item, int64_t d) {
    // The loop variable has to be a reference: the address returned is that of the table row,
    // whereas the address of a copy would be dead after the return. Both ends of the range count,
    // so a row with equal firstDraw and lastDraw answers to one draw. The first match wins, which
    // gives a single answer while the ranges do not overlap.
    for (const ProgressionPreset& p : kPresets)
        if (p.item == item && p.firstDraw <= d && d <= p.lastDraw) return &p;
    // Reached only for an item outside 0 to 17 or a draw outside 0 to 5, because the rows of each
    // item cover all six draws. A gap left in an item's ranges would end here too, for just the
    // draws in that gap.
    return nullptr;
}

}  // namespace kv
