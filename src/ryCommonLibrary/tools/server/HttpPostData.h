#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>

namespace ry {

struct HttpRequest;

/// Builds a multipart/form-data body in memory: add the parts, `close` it, then hand it to a request. Copies share
/// their bytes.
///
/// Names, file names and content types are written with the low byte of each character; a quote or line break among
/// those bytes is percent-encoded. Values are written as UTF-8.
class HttpPostData {
public:
    /// Thrown on adding to a closed body and on binding an open one.
    struct StateError : std::logic_error {
        using std::logic_error::logic_error;
    };

    /// CR LF and "--", each as a big-endian 16-bit value.
    static constexpr quint16 LINEBREAK_SHORT = 0x0d0a;
    static constexpr quint16 DOUBLEDASH_SHORT = 0x2d2d;
    /// "--" and 32 random letters and digits, drawn once per run of the application.
    static QString BOUNDARY();
    static const QByteArray& BOUNDARY_BYTES();

    void addParameter(const QString& name, const QString& value);
    /// Without a file name, the field's name serves as one.
    void addFile(const QString& name, const QByteArray& data, const std::optional<QString>& filename = {},
                 const QString& contentType = QStringLiteral("application/octet-stream"));

    /// Appends the closing boundary, once.
    void close();
    bool closed() const { return _closed; }
    /// An open body that starts with the parts of this one.
    HttpPostData continued() const;

    QString contentType() const;
    const QByteArray& getData(bool ensureClosed = false);

    /// Makes the request a POST of this body.
    void bind(HttpRequest& urlRequest) const;

private:
    void addPart(const QByteArray& disposition, const QByteArray& content);

    QByteArray _body;
    bool _closed = false;
};

} // namespace ry
