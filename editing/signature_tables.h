#pragma once
// The rows of the key-signature and time-signature menus: their texts, the staff step of
// each key's tonic and the key names.

#include <cstdint>
#include <string>

namespace kv {

constexpr int64_t kKeyRows = 15;   // keyN 0 none, 1 … 7 sharps, 8 … 14 flats
constexpr int64_t kTimeRows = 9;   // timeN 0 … 8

// "0:ハ長調", "1:#" … "14:bbbbbbb" for keyN 0 … 14; "" for any other.
std::string KeyMenuText(int64_t keyN);
// The staff step of the key's tonic from C, upward positive (G 4, F −4); 0 outside 0 … 14.
int64_t KeyTonicStep(int64_t keyN);
// "ハ長調/イ短調" … "変ハ長調/変イ短調"; "" outside 0 … 14.
std::string KeyNameOf(int64_t keyN);

// "0:4/4", "1:6/8" … "8:9/8" for timeN 0 … 8; "" for any other.
std::string TimeMenuText(int64_t timeN);

}  // namespace kv
