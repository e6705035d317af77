#pragma once
// Names of the fifteen key signatures as the key-name label shows them.

#include <cstdint>
#include <string>

namespace kv {

// keyN 0 … 14: "ハ長調/イ短調" … "変ハ長調/変イ短調"; empty for any other value.
std::string KeyName(int64_t keyN);

}  // namespace kv
