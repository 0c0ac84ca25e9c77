/*
 * Runs the example's server on a thread of its own and sets a front before it, which is what
 * clients talk to. Each request to the front is passed on to the example, and the reply is then
 * spoilt as the current mood demands. The mood is atomic because it may be set while requests are
 * being answered. The example has to be listening before the front serves, and the destructor
 * takes both down in the opposite order.
 */
#include "endurance/FickleServer.h"

#include "Endpoints.h"

#include <QDir>

namespace ry::test {
namespace {

constexpr char address[] = "127.0.0.1";

} // namespace

FickleServer::FickleServer()
    : _example(std::make_unique<httplib::Server>())
    , _port(_example->bind_to_any_port(address))
{
    inspection::addResourceEndpoints(*_example, QELVO_EXAMPLE_SITE);
    inspection::addVehicleEndpoints(*_example);
    inspection::addReportEndpoints(*_example, _inbox.path());
    _example->set_tcp_nodelay(true);
    _thread = std::thread([this] { _example->listen_after_bind(); });
    // The port is bound already, but the thread may not have got to listening yet. Waiting here
    // also means that a later stop finds a running server to end, without which the join would
    // wait for ever.
    while (!_example->is_running())
        std::this_thread::yield();
    _front.serve(LoopbackServer::otherPaths,
                 [this](const LoopbackServer::Request& request) { return answer(request); });
}

FickleServer::~FickleServer()
{
    // With the front stopped first, no new request is passed on to an example that is shutting
    // down.
    _front.stop();
    _example->stop();
    _thread.join();
}

void FickleServer::setMood(Mood mood)
{
    // The new mood holds before stalled answers are let go, so a client that tries again at once
    // meets the new one.
    const Mood before = _mood.exchange(mood);
    _front.release();
    _front.takeTargets();
    if (mood == Mood::Down)
        _front.stop();
    else if (before == Mood::Down)
        _front.start();
}

int FickleServer::reportCount() const
{
    // Counts the directories directly in the inbox, not the files.
    return static_cast<int>(QDir(_inbox.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

LoopbackServer::Reply FickleServer::answer(const LoopbackServer::Request& request) const
{
    // The example handles the request whatever the mood. A report may thus be stored although the
    // client is told that it failed.
    LoopbackServer::Reply reply = passOn(request);
    // No client could tell a file with other content from the right one.
    const bool isFile = request.path.startsWith(u"/files/");
    switch (_mood) {
    case Mood::Sound:
    // The front is stopped in this mood, so only a request already under way can get here, and it
    // keeps its sound reply.
    case Mood::Down:
        break;
    case Mood::Stalling:
        reply.fault = LoopbackServer::Fault::Stall;
        break;
    case Mood::CuttingOff:
        reply.fault = LoopbackServer::Fault::CutHalfway;
        break;
    case Mood::ErrorStatus:
        return {.body = "<h1>Unavailable</h1>", .status = 503};
    case Mood::Refusing:
        return {.body = R"({"success": false, "data": {"errorCode": 7, "localizedMessage": "<b>Not</b> now"}})"};
    case Mood::Mute:
        return {};
    case Mood::BrokenJson:
        if (!isFile)
            reply.body.truncate(reply.body.size() / 2);
        break;
    case Mood::WrongShapes:
        if (!isFile)
            reply.body =
                R"({"data": [7, null, {}, {"id": [], "plate": {"\u0000": 1}}], "totalCount": 1e18, "filePath": 3})";
        break;
    }
    return reply;
}

LoopbackServer::Reply FickleServer::passOn(const LoopbackServer::Request& request) const
{
    httplib::MultipartFormDataItems parts;
    for (const auto& [name, field] : request.form.asKeyValueRange()) {
        parts.push_back({name.toStdString(), field.content.toStdString(), field.filename.toStdString(),
                         field.contentType.toStdString()});
    }
    httplib::Client client(address, _port);
    // The target goes on as it stands, without an encoding by this client on top.
    client.set_url_encode(false);
    client.set_tcp_nodelay(true);
    const std::string target = request.target.toStdString();
    const httplib::Result result = request.method == u"POST" ? client.Post(target, parts) : client.Get(target);
    // The example gave no answer at all. The status differs from the 503 of a mood, so the two can
    // be told apart.
    if (!result)
        return {.status = 502};
    return {.body = QByteArray::fromStdString(result->body), .status = result->status};
}

} // namespace ry::test
