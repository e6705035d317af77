// Kalvendora's help: one window showing how the program is used.
// "--check" loads the help text and says whether it is there, without a window.

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <cstdio>

#include "help_window.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("HelpView"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kalvendora ヘルプ"));
    // Qt's own texts (the viewer's context menu) in Japanese, as in the program.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);

    if (QCoreApplication::arguments().contains(QStringLiteral("--check"))) {
        const QString text = helpview::HelpText();
        std::printf("%d\n", static_cast<int>(text.size()));
        return text.isEmpty() ? 1 : 0;
    }

    helpview::HelpWindow view;
    view.show();
    return app.exec();
}
