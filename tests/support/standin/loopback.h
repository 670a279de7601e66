#pragma once

#include <unistd.h>

#include <functional>
#include <string>
#include <string_view>

namespace Testing {

// A loopback address of this process's own, so that tests running side by side can all use the fixed ports.
std::string OwnLoopbackAddress();

// Calls `done`, which may pump a connection, until it returns true. False after a generous time-out.
bool WaitUntil(const std::function<bool()>& done);

// A bare TCP connection, for playing a client that breaks the protocol.
class RawConnection {
public:
    RawConnection(const std::string& address, int port);
    RawConnection(const RawConnection&) = delete;
    ~RawConnection() { ::close(socket_); }

    void Send(std::string_view bytes) const;
    // Everything up to the other side's closing. Throws when it does not close.
    std::string ReadToEnd() const;

private:
    int socket_;
};

}  // namespace Testing
