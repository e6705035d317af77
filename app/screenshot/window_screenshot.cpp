// Draws the main window off screen as it stands once opened, with a scale example on the
// staff, and writes it as a PNG: the program's picture in its catalogue entry.
//   kv_window_screenshot <file>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

#include "mainwindow/mw.h"
#include "platform/synth_engine.h"
#include "platform/timer.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <file>\n", argv[0]);
        return 2;
    }
    // No preferences of the user's, and no sound.
    QTemporaryDir config;
    setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    plat::SynthConfig silent;
    silent.offline = true;
    silent.readEnvironment = false;
    plat::SynthEngine::ConfigureShared(silent);

    QApplication app(argc, argv);
    kv::MW w;
    w.AddMenuHandlers(w);
    w.RunOpenEvents();
    w.Show();
    w.DelayTimer()->SetRunMode(0);
    w.DelayTimer_Action(*w.DelayTimer());
    w._Scales_Action(0);
    QCoreApplication::processEvents();
    const QImage shot = w.widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (shot.isNull() || !shot.save(QString::fromLocal8Bit(argv[1]), "png")) {
        std::fprintf(stderr, "cannot write the window's picture to %s\n", argv[1]);
        return 1;
    }
    return 0;
}
