#pragma once

#include <csignal>

#include <sys/resource.h>

namespace ry::test {

/// While it lives, no file grows beyond so many bytes, and writes fail as they do on a full disk.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytesPerFile)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_usual);
        const rlimit tight{bytesPerFile, _usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_usual); }

private:
    rlimit _usual{};
};

} // namespace ry::test
