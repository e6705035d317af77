/*
 * Holds the fixed table of body styles and turns a style number into its row, where the number is
 * the row's position.
 */
#include "app/body_style.h"

#include "pictures/pictures.h"

namespace kv {

const std::array<BodyStyle, kBodyStyleCount>& BodyStyleTable() {
    // The rows keep the addresses of the picture accessors, so building the table fetches no
    // picture.
    static const std::array<BodyStyle, kBodyStyleCount> table = {{
        {"PianoBack0", &PianoBack0, "キーボード"},
        {"PianoBack1", &PianoBack1, "アルハンブラ宮殿(スペイン)"},
        {"PianoBack2", &PianoBack2, "ベルサイユ宮殿(フランス)"},
        {"PianoBack3", &PianoBack3, "シェーンブルン宮殿(オーストリア)"},
        {"PianoBack4", &PianoBack4, "バッキンガム宮殿(イギリス)"},
        {"PianoBack5", &PianoBack5, "サグラダ・ファミリア教会(スペイン)"},
        {"PianoBack6", &PianoBack6, "ハットルグリムス教会(アイスランド)"},
        {"PianoBack7", &PianoBack7, "サンピエトロ大聖堂(イタリア/バチカン)"},
        {"PianoBack8", &PianoBack8, "ヴィース巡礼教会(ドイツ)"},
        {"PianoBack9", &PianoBack9, "モン・サン＝ミシェル(フランス)"},
        {"PianoBack10", &PianoBack10, "タージ・マハール(インド)"},
    }};
    return table;
}

const BodyStyle& BodyStyleOf(int64_t style) {
    // Checked before the cast, since a negative number would become a huge size_t: -1 and 11 both
    // give row 0.
    if (style < 0 || style >= kBodyStyleCount) style = 0;
    return BodyStyleTable()[static_cast<size_t>(style)];
}

}  // namespace kv
