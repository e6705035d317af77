#include "files/preferences.h"

#include <QByteArray>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStandardPaths>

#include "platform/text.h"

namespace kv {

namespace {

void TakeInteger(const QJsonObject& o, const char* key, int64_t& into) {
    const QJsonValue v = o.value(QLatin1String(key));
    if (v.isDouble()) into = plat::ToInteger(v.toDouble());
}

}  // namespace

std::string PrefJson(const PrefValues& p) {
    // Written by hand so that the members keep their order.
    using plat::Str;
    const QByteArray setup =
        QJsonDocument(QJsonObject{{"v", QString::fromLatin1(Base64Lines(p.printerSetupStr).c_str())}})
            .toJson(QJsonDocument::Compact);
    // {"v":"..."} -> "..."
    const std::string quoted(setup.constData() + 5, static_cast<size_t>(setup.size()) - 6);
    return "{\"MWLeft\":" + Str(p.MWLeft) + ",\"MWTop\":" + Str(p.MWTop) + ",\"keyboardFlag\":" +
           Str(p.keyboardFlag) + ",\"Sl0Value\":" + Str(p.Sl0Value) + ",\"Sl1Value\":" + Str(p.Sl1Value) +
           ",\"backFlag\":" + Str(p.backFlag) + ",\"printerSetupStr\":" + quoted + "}";
}

PrefValues PrefFromJson(std::string_view text, const PrefValues& start, std::string* problem) {
    PrefValues p = start;
    const auto say = [&](const std::string& why) {
        if (problem) *problem = why;
        return start;
    };
    // An empty file counts as an object without members.
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return p;
    QJsonParseError error;
    const QJsonDocument doc =
        QJsonDocument::fromJson(QByteArray(text.data(), static_cast<qsizetype>(text.size())), &error);
    if (error.error != QJsonParseError::NoError)
        return say("環境設定ファイルを読めません (" + error.errorString().toStdString() + ")");
    if (!doc.isObject()) return say("環境設定ファイルの形式が違います");
    const QJsonObject o = doc.object();
    TakeInteger(o, "MWLeft", p.MWLeft);
    TakeInteger(o, "MWTop", p.MWTop);
    TakeInteger(o, "keyboardFlag", p.keyboardFlag);
    TakeInteger(o, "Sl0Value", p.Sl0Value);
    TakeInteger(o, "Sl1Value", p.Sl1Value);
    TakeInteger(o, "backFlag", p.backFlag);
    if (const QJsonValue v = o.value(QLatin1String("printerSetupStr")); v.isString()) {
        std::string bytes;
        if (FromBase64Lines(v.toString().toStdString(), bytes)) p.printerSetupStr = bytes;
    }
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

std::string PreferencesFolder() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(config).filePath(QStringLiteral("Kalvendora")).toStdString();
}

std::string PreferencesFile() {
    return QDir(QString::fromStdString(PreferencesFolder())).filePath(QStringLiteral("Kalvendora.json")).toStdString();
}

}  // namespace kv
