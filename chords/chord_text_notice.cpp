#include "chords/chord_text_notice.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <cstdio>

#include "mainwindow/mw.h"
#include "platform/timer.h"

namespace kv {

std::function<void(const std::string& message)> ChordTextNoticeHook;

void TellChordText(const std::string& message) {
    if (ChordTextNoticeHook) {
        ChordTextNoticeHook(message);
        return;
    }
    std::fprintf(stderr, "kalvendora: %s\n", message.c_str());
    if (QGuiApplication::platformName() == "offscreen") return;
    // Not modal: the score it speaks of can be played and edited while it shows.
    plat::CallLater(0, [message] {
        MW* w = MWInstance();
        auto* box = new QMessageBox(QMessageBox::Information, QStringLiteral("Kalvendora"),
                                    QString::fromStdString(message), QMessageBox::Ok, w ? w->frame() : nullptr);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setWindowModality(Qt::NonModal);
        box->show();
    });
}

std::string StaffFullMessage(size_t symbols, size_t written) {
    return "コード進行は " + std::to_string(symbols) + " 小節ありますが、楽譜に入るのは " +
           std::to_string(written) + " 小節までです。残りの " + std::to_string(symbols - written) +
           " 小節は楽譜に書き込まれていません（コード進行の文字はそのまま残っています）。";
}

}  // namespace kv
