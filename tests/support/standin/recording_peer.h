#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "net/peer.h"
#include "support/standin/loopback.h"

namespace Testing {

// A peer that asks for encryption once connected, as the game does, and keeps all that it is told.
class RecordingPeer : private Net::PeerListener {
public:
    explicit RecordingPeer(const std::filesystem::path& certificate) : Link(*this, certificate) {}

    bool WaitFor(Net::PeerStatus status) {
        return ServiceUntil([&] { return !Statuses.empty() && Statuses.back() == status; });
    }

    bool ServiceUntil(const std::function<bool()>& done) {
        return WaitUntil([&] {
            Link.Service();
            return done();
        });
    }

    Net::Peer Link;
    std::vector<Net::PeerStatus> Statuses;
    std::deque<Net::OperationResponse> Responses;

private:
    void DebugReturn(Net::PeerDebugLevel, const std::string&) override {}
    void OnOperationResponse(const Net::OperationResponse& response) override { Responses.push_back(response); }
    void OnStatusChanged(Net::PeerStatus status) override {
        Statuses.push_back(status);
        if (status == Net::PeerStatus::Connected) Link.EstablishEncryption();
    }
};

}  // namespace Testing
