/*
 * Splits a settings string into name and value pairs in one left-to-right pass, with a single
 * index moving over blanks, name, equals sign and value. A malformed item becomes a message in the
 * error list and the pass resumes at the next blank, so later items still count; an unclosed quote
 * ends it.
 */
#include "platform/synth_settings.h"

namespace plat {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

SettingsText ParseSettingsText(const std::string& text) {
    SettingsText out;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        while (i < n && IsBlank(text[i])) ++i;
        if (i >= n) break;
        const size_t start = i;
        while (i < n && !IsBlank(text[i]) && text[i] != '=') ++i;
        std::string name = text.substr(start, i - start);
        if (i >= n || text[i] != '=') {
            out.errors.push_back("「" + name + "」に値がありません (名前=値 の形で書きます)");
            continue;
        }
        ++i;  // '='
        std::string value;
        bool ok = true;
        if (i < n && text[i] == '"') {
            const size_t close = text.find('"', i + 1);
            if (close == std::string::npos) {
                out.errors.push_back("「" + text.substr(start) + "」の閉じる引用符がありません");
                // Without a closing quote the end of the value is unknown, so the whole rest of
                // the text is reported as one item.
                break;
            }
            value = text.substr(i + 1, close - i - 1);
            i = close + 1;
            // A closing quote must be followed by a blank or the end: a="b"c is rejected whole,
            // not read as b.
            if (i < n && !IsBlank(text[i])) ok = false;
        } else {
            const size_t vstart = i;
            while (i < n && !IsBlank(text[i])) ++i;
            value = text.substr(vstart, i - vstart);
        }
        if (!ok) {
            const size_t itemStart = start;
            while (i < n && !IsBlank(text[i])) ++i;
            out.errors.push_back("「" + text.substr(itemStart, i - itemStart) + "」は 名前=値 の形ではありません");
            continue;
        }
        if (name.empty()) {
            out.errors.push_back("「=" + value + "」に名前がありません");
            continue;
        }
        out.items.emplace_back(std::move(name), std::move(value));
    }
    return out;
}

}  // namespace plat
