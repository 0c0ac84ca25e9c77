#pragma once

#include "ryPlatform/events/ErrorEvent.h"

#include <QByteArray>
#include <QJsonObject>

#include <optional>

namespace ry {

/// What a server sent: always the bytes as they came, and the JSON object in them when their text begins with "{".
class ServerAnswer {
public:
    /// The code of a failure that the server gives no code for.
    static constexpr int unspecifiedFailureCode = 998;
    /// The most bytes of an answer that is read into memory rather than into a file, JSON or not. Reading JSON takes
    /// about twelve times as much memory again.
    static constexpr qsizetype maxAnswerSize = qsizetype(8) << 20;

    /// No answer.
    ServerAnswer() = default;
    explicit ServerAnswer(QByteArray bytes);

    /// Whether an answer that begins with these bytes is read as JSON, if it is not too large.
    static bool beginsAsJson(const QByteArray& start);
    /// The error of an answer that is JSON and larger than `maxAnswerSize`.
    static ErrorEvent oversizedJson();
    /// How many of its first bytes tell whether an answer is JSON: enough for a byte-order mark and a character. A
    /// photo is never decoded as text.
    static constexpr qsizetype glance = 8;

    const QByteArray& bytes() const { return _bytes; }

    bool isJson() const { return _form == Form::Json; }
    /// Whether the text begins with "{" and yet is not read as JSON: it does not parse, or it is larger than
    /// `maxAnswerSize`.
    bool isUnreadJson() const { return _form == Form::BrokenJson || _form == Form::OversizedJson; }
    /// Empty unless the answer is JSON.
    const QJsonObject& json() const { return _json; }
    /// A member of the JSON object, such as "data" or "totalCount".
    QJsonValue operator[](QStringView name) const { return _json.value(name); }

    /// Whether it is JSON whose `success` is false, 0 or the empty text.
    bool isFailureAnswer() const;
    /// The error that the answer stands for, if it is empty, unread JSON or a failure answer.
    std::optional<ErrorEvent> failure() const;

private:
    enum class Form { Bytes, Json, BrokenJson, OversizedJson };

    QByteArray _bytes;
    QJsonObject _json;
    Form _form = Form::Bytes;
};

} // namespace ry
