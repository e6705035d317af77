#pragma once
// Small pieces shared by the layer's Qt code; not for the system's code.

#include <string>

#include <QCursor>

namespace plat {

// "arrow", "finger", "wait", "ibeam", "cross"; anything else is the arrow.
Qt::CursorShape CursorShapeNamed(const std::string& name);

}  // namespace plat
