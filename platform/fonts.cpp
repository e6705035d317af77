/*
 * Builds a QFont from a name and a size, with substitution lists that tell Qt which Japanese
 * families to try when the named one is missing. ResolveFont registers the lists on first use, so
 * callers need no set-up call.
 */
#include "platform/fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <algorithm>

namespace plat {

namespace {

QStringList JapaneseFamilies() {
    return {"IPAGothic", "IPAPGothic", "Noto Sans CJK JP", "Noto Sans JP", "TakaoGothic", "VL Gothic"};
}

QStringList MonospaceJapaneseFamilies() {
    return {"IPAGothic", "Noto Sans Mono CJK JP", "TakaoGothic"};
}

}  // namespace

void InstallFontSubstitutions() {
    static bool done = false;
    if (done) return;
    done = true;
    QFont::insertSubstitutions("System", JapaneseFamilies());
    QFont::insertSubstitutions("Osaka", QStringList{"IPAPGothic"} + JapaneseFamilies());
    QFont::insertSubstitutions(QString::fromUtf8("Osaka−等幅"), MonospaceJapaneseFamilies());
    QFont::insertSubstitutions("Osaka-Mono", MonospaceJapaneseFamilies());
}

// Sizes round to whole pixels between 1 and 4096: 12.5 gives 13 and 0.3 gives 1, while zero or a
// negative size gives 12.
QFont ResolveFont(const std::string& name, double size) {
    InstallFontSubstitutions();
    QString family = name.empty() ? QString("System") : QString::fromStdString(name);
    QFont font(family);
    font.setStyleHint(QFont::SansSerif);
    // The framework's default text size is 12 points; sizes are in pixels on a 72 dpi screen.
    font.setPixelSize(size > 0 ? std::max(1, static_cast<int>(std::min(size, 4096.0) + 0.5)) : 12);
    return font;
}

}  // namespace plat
