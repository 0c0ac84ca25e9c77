#pragma once

#include "ryPlatform/http/HttpClient.h"

namespace ry {

/// Asks once whether a server answers, and dispatches `complete` when it knows. Any HTTP status counts as an answer;
/// a certificate that is not trusted does not. Deleting the probe stops it.
class ReachabilityProbe : public virtual EventDispatcher {
public:
    static constexpr std::chrono::seconds patience{10};

    explicit ReachabilityProbe(const QString& url);

    bool available() const { return _available; }
    /// Why the connection was refused, as for a certificate that is not trusted; empty when it was not.
    const QString& refusal() const { return _refusal; }

private:
    void report(const Event& event);

    HttpClient _client;
    bool _available = false;
    QString _refusal;
};

} // namespace ry
