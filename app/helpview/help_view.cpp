// Kalvendora's help: one window showing how the program is used.
// "--check" loads the help text and says whether it is there, without a window.

#include <QApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTextBrowser>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>

namespace {

QString HelpText() {
    QFile file(QStringLiteral(":/help/help_ja.html"));
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("HelpView"));
    QApplication::setApplicationDisplayName(QStringLiteral("Kalvendora ヘルプ"));
    // Qt's own texts (the viewer's context menu) in Japanese, as in the program.
    QTranslator qtTexts;
    if (qtTexts.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qtTexts);

    const QString text = HelpText();
    if (QCoreApplication::arguments().contains(QStringLiteral("--check"))) {
        std::printf("%d\n", static_cast<int>(text.size()));
        return text.isEmpty() ? 1 : 0;
    }

    QTextBrowser view;
    view.setWindowTitle(QStringLiteral("Kalvendora ヘルプ"));
    view.setOpenExternalLinks(false);
    view.setHtml(text.isEmpty() ? QStringLiteral("<p>ヘルプの本文が見つかりません。</p>") : text);
    view.resize(760, 640);
    view.show();
    return app.exec();
}
