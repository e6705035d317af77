#pragma once
// The font names the program uses ("System", "Osaka", "Osaka−等幅") resolve to an
// installed Japanese font, so that no caption shows replacement boxes.

#include <string>

#include <QFont>

namespace plat {

// Registers the substitutions once; call before the first widget is built.
void InstallFontSubstitutions();
// A font of the given name and point size (0 is the default size).
QFont ResolveFont(const std::string& name, double size);

}  // namespace plat
