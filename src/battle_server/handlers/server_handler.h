#pragma once

namespace KythServer {
class ServerManager;
}

namespace KythServer::Handler {

// The base of the objects that each do one part of a server's work.
class ServerHandler {
public:
    explicit ServerHandler(ServerManager& owner) : server(owner) {}

protected:
    ServerManager& server;
};

}  // namespace KythServer::Handler
