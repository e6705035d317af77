#include "chords/chord_text_notice.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <algorithm>
#include <cstdio>

#include "chords/chord_symbols.h"
#include "chords/chord_tables.h"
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

std::string UnreadSymbolsMessage(const std::vector<std::string>& unread) {
    constexpr size_t kShown = 5;
    std::string shown;
    for (size_t i = 0; i < unread.size() && i < kShown; ++i) shown += "「" + unread[i] + "」";
    if (unread.size() > kShown) shown += "ほか " + std::to_string(unread.size() - kShown) + " 個";
    std::string roots, types;
    for (int64_t i = 0; i < kChordRoots; ++i) roots += (i ? " " : "") + CordRootName(i);
    for (int64_t t = 1; t < kChordTypes; ++t) types += (t > 1 ? " " : "") + CordQualityText(t);
    return "読み取れないコード記号が " + std::to_string(unread.size()) + " 個ありました：" + shown +
           "。その小節は、読み取れない根音を C、読み取れない種類をメジャーとして書き込んでいます。"
           "コード記号は根音（" + roots + "）のあとにコードページの種類（なし＝メジャー、" + types +
           "）を続けて書きます。";
}

std::string NoSymbolsMessage() {
    return "コード進行にコード記号がないため、変換するものがありません。楽譜はそのままです。";
}

std::string LeftOutCharactersMessage(const std::string& leftOut, bool dropped) {
    constexpr size_t kShown = 10;
    std::vector<std::string> seen, named;
    std::string shown;
    size_t printable = 0, more = 0;
    for (size_t i = 0; i < leftOut.size();) {
        // One character: its UTF-8 lead byte tells how many bytes follow.
        const auto lead = static_cast<unsigned char>(leftOut[i]);
        const size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        const std::string one = leftOut.substr(i, length);
        i += length;
        if (std::find(seen.begin(), seen.end(), one) != seen.end()) continue;
        seen.push_back(one);
        if (lead < 0x20 || lead == 0x7F) {
            const std::string name = one == "\n" || one == "\r" ? "改行" : one == "\t" ? "タブ" : "制御文字";
            if (std::find(named.begin(), named.end(), name) == named.end()) named.push_back(name);
        } else if (++printable <= kShown) {
            shown += "「" + one + "」";
        } else {
            ++more;
        }
    }
    if (more) shown += "ほか " + std::to_string(more) + " 文字";
    for (const std::string& name : named) shown += (shown.empty() ? "" : "と") + name;
    std::string taken;
    for (char c : kChordTextCharacters)
        if (c != ' ') taken += std::string(taken.empty() ? "" : " ") + c;
    return std::string(dropped ? "ドロップした" : "貼り付けた") + "文字のうち" + shown +
           "は、コード進行に使えない文字のため入れていません。\n使える文字：" + taken + " と空白。";
}

}  // namespace kv
