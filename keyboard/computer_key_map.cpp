#include "keyboard/computer_key_map.h"

namespace kv {

namespace {
constexpr ComputerKey Fixed(int code, int64_t note, int flag) { return {code, -1, note, flag}; }
constexpr ComputerKey Layout(int index, int64_t note, int flag) { return {-1, index, note, flag}; }
}  // namespace

// Bottom row F3 … C5, home row its black keys, top row G2 … E3 and C5 … C6, number row
// their black keys; F2 and F#2 on the keys left of A and of 1.
const std::array<ComputerKey, 45> ComputerKeyMap = {{
    Fixed(6, 53, 1),    // Z
    Fixed(7, 55, 2),    // X
    Fixed(8, 57, 3),    // C
    Fixed(9, 59, 4),    // V
    Fixed(11, 60, 5),   // B
    Fixed(45, 62, 6),   // N
    Fixed(46, 64, 7),   // M
    Fixed(43, 65, 8),   // comma
    Fixed(47, 67, 9),   // period
    Fixed(44, 69, 10),  // slash
    Layout(3, 71, 11),
    Layout(4, 72, 12),
    Layout(2, 41, 25),
    Fixed(1, 54, 14),   // S
    Fixed(2, 56, 15),   // D
    Fixed(3, 58, 16),   // F
    Fixed(4, 61, 18),   // H
    Fixed(38, 63, 19),  // J
    Fixed(37, 66, 21),  // L
    Fixed(41, 68, 22),  // semicolon
    Fixed(39, 70, 23),  // quote
    Fixed(48, 43, 26),  // Tab
    Fixed(12, 45, 27),  // Q
    Fixed(13, 47, 28),  // W
    Fixed(14, 48, 29),  // E
    Fixed(15, 50, 30),  // R
    Fixed(17, 52, 31),  // T
    Fixed(16, 72, 32),  // Y
    Fixed(32, 74, 33),  // U
    Fixed(34, 76, 34),  // I
    Fixed(31, 77, 35),  // O
    Fixed(35, 79, 36),  // P
    Fixed(33, 81, 37),  // left bracket
    Fixed(30, 83, 38),  // right bracket
    Layout(1, 84, 39),
    Layout(0, 42, 40),
    Fixed(18, 44, 41),  // 1
    Fixed(19, 46, 42),  // 2
    Fixed(21, 49, 44),  // 4
    Fixed(23, 51, 45),  // 5
    Fixed(26, 73, 48),  // 7
    Fixed(28, 75, 49),  // 8
    Fixed(29, 78, 51),  // 0
    Fixed(27, 80, 52),  // minus
    Fixed(24, 82, 53),  // equals
}};

}  // namespace kv
