#include "ryCommonLibrary/tools/server/HttpPostData.h"

#include "ryPlatform/http/HttpRequest.h"

#include <QRandomGenerator>

namespace ry {
namespace {

constexpr char lineBreak[] = "\r\n";
constexpr char doubleDash[] = "--";

QByteArray randomBoundary()
{
    constexpr std::string_view alphabet = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    constexpr int length = 32;
    QByteArray boundary = doubleDash;
    for (int i = 0; i < length; ++i)
        boundary += alphabet[QRandomGenerator::system()->bounded(quint32(alphabet.size()))];
    return boundary;
}

QByteArray closingLine()
{
    return HttpPostData::BOUNDARY_BYTES() + doubleDash + lineBreak;
}

QByteArray headerText(const QString& text)
{
    // Narrowing comes first, since it can turn a harmless character into a quote or a line break.
    QByteArray bytes;
    for (const QChar character : text)
        bytes += char(character.cell());
    return bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
}

QByteArray attribute(const QByteArray& key, const QString& value)
{
    return "; " + key + "=\"" + headerText(value) + '"';
}

} // namespace

QString HttpPostData::BOUNDARY()
{
    return QString::fromLatin1(BOUNDARY_BYTES());
}

const QByteArray& HttpPostData::BOUNDARY_BYTES()
{
    static const QByteArray boundary = randomBoundary();
    return boundary;
}

void HttpPostData::addParameter(const QString& name, const QString& value)
{
    addPart(attribute("name", name), value.toUtf8());
}

void HttpPostData::addFile(const QString& name, const QByteArray& data, const std::optional<QString>& filename,
                           const QString& contentType)
{
    addPart(attribute("name", name) + attribute("filename", filename.value_or(name)) + lineBreak
                + "Content-Type: " + headerText(contentType),
            data);
}

void HttpPostData::addPart(const QByteArray& disposition, const QByteArray& content)
{
    if (_closed)
        throw StateError("Post data has already been closed.");
    _body += BOUNDARY_BYTES() + lineBreak + "Content-Disposition: form-data" + disposition + lineBreak + lineBreak;
    _body.append(content).append(lineBreak);
}

void HttpPostData::close()
{
    if (!std::exchange(_closed, true))
        _body += closingLine();
}

HttpPostData HttpPostData::continued() const
{
    HttpPostData next;
    next._body = _closed ? _body.chopped(closingLine().size()) : _body;
    return next;
}

QString HttpPostData::contentType() const
{
    return "multipart/form-data; boundary=" + BOUNDARY().sliced(qstrlen(doubleDash));
}

const QByteArray& HttpPostData::getData(bool ensureClosed)
{
    if (ensureClosed)
        close();
    return _body;
}

void HttpPostData::bind(HttpRequest& urlRequest) const
{
    if (!_closed)
        throw StateError("Post data has not been closed yet.");
    urlRequest.headers.append(HttpRequest::Header{"Cache-Control", "no-cache"});
    urlRequest.contentType = contentType().toLatin1();
    urlRequest.method = HttpRequest::Method::Post;
    urlRequest.body = _body;
}

} // namespace ry
