#include <QApplication>

#include "platform/fonts.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    plat::InstallFontSubstitutions();
    return 0;
}
