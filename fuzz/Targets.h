#pragma once

#include <QByteArrayView>

#include <stdexcept>

/// Each target hands bytes to one reader of outside input, and checks what must hold whatever the bytes are.
namespace ry::fuzz {

void archive(QByteArrayView input);
void drawing(QByteArrayView input);
void dynamicString(QByteArrayView input);
void exif(QByteArrayView input);
void languagePack(QByteArrayView input);
void picture(QByteArrayView input);
void serverAnswer(QByteArrayView input);
void xml(QByteArrayView input);

/// A broken promise stops a fuzzer as a crash does, and fails a test.
inline void require(bool holds, const char* promise)
{
    if (!holds)
        throw std::logic_error(std::string("It does not hold that ") + promise);
}

} // namespace ry::fuzz
