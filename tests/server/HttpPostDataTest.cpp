/*
 * Pins down the bytes of a multipart body and the order of calls it insists on: parts are added
 * while it is open, close ends it, and binding it to a request comes after that.
 */
#include "ryCommonLibrary/tools/server/HttpPostData.h"

#include "ryPlatform/http/HttpRequest.h"
#include "support/Testing.h"

namespace ry::test {
namespace {

TEST(HttpPostData, namesAreNarrowedAndCannotForgeHeaders)
{
    HttpPostData body;
    // U+0122, U+010D and U+010A narrow to a quote, CR and LF.
    body.addParameter("a\"\r\n\u0122\u010d\u010a\u0141", "\u00e4");
    // The length is given because the content starts with a null byte, which would otherwise end
    // it.
    body.addFile("photo", QByteArray("\0\r\n", 3), {}, "image/jpeg\r\nX: y");
    body.close();

    QByteArray written = body.getData(true);
    // Names keep the low byte of each character, so U+0141 becomes 0x41, an A, while the value
    // stays UTF-8 as C3 A4.
    EXPECT_EQ(written.replace(HttpPostData::BOUNDARY_BYTES(), "--B").replace('\0', '0'),
              "--B\r\nContent-Disposition: form-data; name=\"a%22%0D%0A%22%0D%0AA\"\r\n\r\n\xc3\xa4\r\n"
              "--B\r\nContent-Disposition: form-data; name=\"photo\"; filename=\"photo\"\r\n"
              "Content-Type: image/jpeg%0D%0AX: y\r\n\r\n0\r\n\r\n"
              "--B--\r\n");
}

TEST(HttpPostData, isFilledWhileOpenAndBoundOnceClosed)
{
    using testing::StrEq;
    using testing::ThrowsMessage;
    HttpPostData body;
    HttpRequest request;
    EXPECT_THAT([&] { body.bind(request); },
                ThrowsMessage<HttpPostData::StateError>(StrEq("Post data has not been closed yet.")));
    body.close();
    EXPECT_THAT([&] { body.addParameter("late", ""); },
                ThrowsMessage<HttpPostData::StateError>(StrEq("Post data has already been closed.")));
    // The refused parameter has left no trace: a body without parts is just the closing boundary.
    EXPECT_EQ(body.getData(), HttpPostData::BOUNDARY_BYTES() + "--\r\n");
}

} // namespace
} // namespace ry::test
