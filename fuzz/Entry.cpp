// What libFuzzer calls. It is compiled once for each target, which QELVO_FUZZ_TARGET names.

#include "Targets.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    [[maybe_unused]] static const auto* const application = new QCoreApplication(*argc, *argv);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    ry::fuzz::QELVO_FUZZ_TARGET({data, static_cast<qsizetype>(size)});
    return 0;
}
