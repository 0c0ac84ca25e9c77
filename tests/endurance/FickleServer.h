#pragma once

#include "support/LoopbackServer.h"

#include <QTemporaryDir>

#include <atomic>
#include <thread>

namespace httplib {
class Server;
}

namespace ry::test {

/// The example's server behind a front that fails as it is told.
class FickleServer {
public:
    enum class Mood { Sound, Down, Stalling, CuttingOff, ErrorStatus, Refusing, Mute, BrokenJson, WrongShapes };
    static constexpr int moodCount = static_cast<int>(Mood::WrongShapes) + 1;

    FickleServer();
    ~FickleServer();

    QString domain() const { return _front.domain(); }
    /// Also lets stalled answers go on.
    void setMood(Mood mood);
    int reportCount() const;

private:
    LoopbackServer::Reply answer(const LoopbackServer::Request& request) const;
    LoopbackServer::Reply passOn(const LoopbackServer::Request& request) const;

    QTemporaryDir _inbox;
    std::unique_ptr<httplib::Server> _example;
    int _port;
    std::thread _thread;
    std::atomic<Mood> _mood = Mood::Sound;
    LoopbackServer _front{LoopbackServer::Tls::Trusted};
};

} // namespace ry::test
