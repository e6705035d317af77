#pragma once
// The binding of the main window's menu handlers to item names.

#include <cstdint>
#include <functional>
#include <string_view>

namespace kv {

// Test hook: told the handler's name and the chosen item's index (-1 for a single item)
// just before a menu choice reaches the window's handler.
extern std::function<void(std::string_view handler, int64_t index)> MenuHandlerTrace;

}  // namespace kv
