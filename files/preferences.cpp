#include "files/preferences.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStandardPaths>

#include "platform/text.h"

namespace kv {

namespace {

// The file's Integer members, in the order the file keeps them.
struct IntegerPref {
    const char* key;
    int64_t PrefValues::*value;
};
constexpr IntegerPref kIntegerPrefs[] = {
    {"MWLeft", &PrefValues::MWLeft},     {"MWTop", &PrefValues::MWTop},       {"keyboardFlag", &PrefValues::keyboardFlag},
    {"Sl0Value", &PrefValues::Sl0Value}, {"Sl1Value", &PrefValues::Sl1Value}, {"backFlag", &PrefValues::backFlag},
};

// The file's String members of folders, after the page setup.
struct FolderPref {
    const char* key;
    std::string PrefValues::*value;
};
constexpr FolderPref kFolderPrefs[] = {
    {"scoreFolder", &PrefValues::scoreFolder},
    {"midiFolder", &PrefValues::midiFolder},
};

// A text as a JSON string literal, quotes included.
std::string JsonString(const std::string& text) {
    const QByteArray doc =
        QJsonDocument(QJsonObject{{"v", QString::fromStdString(text)}}).toJson(QJsonDocument::Compact);
    // {"v":"..."} -> "..."
    return std::string(doc.constData() + 5, static_cast<size_t>(doc.size()) - 6);
}

void TakeInteger(const QJsonObject& o, const char* key, int64_t& into) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isDouble()) into = plat::ToInteger(v.toDouble());
}

// Where the value of member `key` begins in a text that is no JSON: after its name, the
// colon and any blanks; npos when the member is not there.
size_t ValueAfterName(std::string_view text, std::string_view key) {
    const std::string name = "\"" + std::string(key) + "\"";
    for (size_t at = text.find(name); at != std::string_view::npos; at = text.find(name, at + 1)) {
        size_t i = text.find_first_not_of(" \t\r\n", at + name.size());
        if (i == std::string_view::npos || text[i] != ':') continue;
        i = text.find_first_not_of(" \t\r\n", i + 1);
        if (i != std::string_view::npos) return i;
    }
    return std::string_view::npos;
}

// A number member of a damaged text, taken only when it ends before the text does (a
// number cut off by the damage may have lost digits).
void SalvageInteger(std::string_view text, const char* key, int64_t& into) {
    const size_t i = ValueAfterName(text, key);
    if (i == std::string_view::npos) return;
    const size_t end = text.find_first_not_of("+-0123456789.eE", i);
    if (end == i || end == std::string_view::npos) return;
    if (text.find_first_of(",} \t\r\n", end) != end) return;
    const QByteArray number(text.data() + i, static_cast<qsizetype>(end - i));
    bool ok = false;
    const double v = number.toDouble(&ok);
    if (ok) into = plat::ToInteger(v);
}

// The Base64 text of a damaged file's page setup, when its string is there whole.
void SalvageSetup(std::string_view text, std::string& into) {
    size_t i = ValueAfterName(text, "printerSetupStr");
    if (i == std::string_view::npos || text[i] != '"') return;
    std::string b64;
    for (++i; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            std::string bytes;
            if (FromBase64Lines(b64, bytes)) into = bytes;
            return;
        }
        if (c != '\\') {
            b64 += c;
            continue;
        }
        if (++i == text.size()) return;
        switch (text[i]) {
            case 'n': b64 += '\n'; break;
            case 'r': b64 += '\r'; break;
            case '/': b64 += '/'; break;
            default: return;  // nothing else belongs in Base64 lines
        }
    }
}

// A string member of a damaged text, when its literal is there whole.
void SalvageString(std::string_view text, const char* key, std::string& into) {
    const size_t i = ValueAfterName(text, key);
    if (i == std::string_view::npos || text[i] != '"') return;
    size_t end = i + 1;
    while (end < text.size() && text[end] != '"') end += text[end] == '\\' ? 2 : 1;
    if (end >= text.size()) return;
    const std::string array = "[" + std::string(text.substr(i, end + 1 - i)) + "]";
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray(array.data(), static_cast<qsizetype>(array.size())));
    if (doc.isArray() && doc.array().at(0).isString()) into = doc.array().at(0).toString().toStdString();
}

// Every member that a text which is no JSON object still holds readable.
PrefValues Salvage(std::string_view text, const PrefValues& start) {
    PrefValues p = start;
    for (const IntegerPref& m : kIntegerPrefs) SalvageInteger(text, m.key, p.*m.value);
    SalvageSetup(text, p.printerSetupStr);
    for (const FolderPref& m : kFolderPrefs) SalvageString(text, m.key, p.*m.value);
    return p;
}

}  // namespace

std::string PrefJson(const PrefValues& p) {
    // Written by hand so that the members keep their order.
    using plat::Str;
    std::string text = "{\"MWLeft\":" + Str(p.MWLeft) + ",\"MWTop\":" + Str(p.MWTop) + ",\"keyboardFlag\":" +
                       Str(p.keyboardFlag) + ",\"Sl0Value\":" + Str(p.Sl0Value) + ",\"Sl1Value\":" +
                       Str(p.Sl1Value) + ",\"backFlag\":" + Str(p.backFlag) +
                       ",\"printerSetupStr\":" + JsonString(Base64Lines(p.printerSetupStr));
    for (const FolderPref& m : kFolderPrefs) text += ",\"" + std::string(m.key) + "\":" + JsonString(p.*m.value);
    return text + "}";
}

PrefValues PrefFromJson(std::string_view text, const PrefValues& start, std::string* problem) {
    PrefValues p = start;
    const auto say = [&](const std::string& why) {
        if (problem) *problem = why;
        return Salvage(text, start);
    };
    // An empty file counts as an object without members.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return p;
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
    if (error.error != QJsonParseError::NoError)
        return say("環境設定ファイルが壊れています (JSON として読めません)");
    if (!doc.isObject()) return say("環境設定ファイルの形式が違います");
    const QJsonObject o = doc.object();
    for (const IntegerPref& m : kIntegerPrefs) TakeInteger(o, m.key, p.*m.value);
    if (const QJsonValue v = o.value(QLatin1String("printerSetupStr")); v.isString()) {
        std::string bytes;
        if (FromBase64Lines(v.toString().toStdString(), bytes)) p.printerSetupStr = bytes;
    }
    for (const FolderPref& m : kFolderPrefs)
        if (const QJsonValue v = o.value(QLatin1String(m.key)); v.isString()) p.*m.value = v.toString().toStdString();
    return p;
}

std::string Base64Lines(std::string_view bytes, int lineLength) {
    const QByteArray b64 =
        QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64();
    std::string out;
    for (qsizetype i = 0; i < b64.size(); i += lineLength) {
        if (i > 0) out += '\n';
        out.append(b64.constData() + i, static_cast<size_t>(std::min<qsizetype>(lineLength, b64.size() - i)));
    }
    return out;
}

bool FromBase64Lines(std::string_view text, std::string& bytes) {
    QByteArray clean;
    for (char c : text)
        if (c != '\r' && c != '\n') clean += c;
    const auto decoded = QByteArray::fromBase64Encoding(clean, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return false;
    bytes.assign(decoded.decoded.constData(), static_cast<size_t>(decoded.decoded.size()));
    return true;
}

std::string KeepDamagedCopy(const std::string& path) {
    const QString source = QString::fromStdString(path);
    for (int n = 1; n <= 99; ++n) {
        const QString copy = source + ".damaged" + (n > 1 ? QString::number(n) : QString());
        if (QFileInfo::exists(copy) || QFileInfo(copy).isSymLink()) continue;
        return QFile::copy(source, copy) ? copy.toStdString() : std::string();
    }
    return {};
}

std::string PreferencesFolder() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("Kalvendora")).toStdString();
}

std::string PreferencesFile() {
    return QDir(QString::fromStdString(PreferencesFolder())).filePath(QStringLiteral("Kalvendora.json")).toStdString();
}

}  // namespace kv
