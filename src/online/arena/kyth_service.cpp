/*
 * Drives the peer and translates between its callbacks and the link manager. Connect starts the
 * link, the Connected status asks for encryption, and only EncryptionEstablished is announced as
 * connected through SetServerConnected. Responses go to KythLinkManager, and SendMessage packs the
 * JSON into a single parameter.
 */
#include "online/arena/kyth_service.h"

#include "data/api/server_settings.h"
#include "online/arena/kyth_link_manager.h"
#include "shell/game.h"

using namespace MessageProtocol;

namespace {

std::filesystem::path CertificateFile() {
    const std::filesystem::path& home = Engine::Options().HomeFolder;
    return home / ServerSettings::Load(home).ArenaCertificate;
}

}  // namespace

KythService& KythService::Instance() { return Engine::Shared<KythService>(); }

// The certificate's path is read once, while the service is built, so a path changed in the
// settings later does not reach this peer.
KythService::KythService() : peer_(*this, CertificateFile()) {}

void KythService::SetServerConnected(bool connected) {
    // Stored before the event is raised, so that a handler asking ServerConnected gets the new
    // value.
    server_connected_ = connected;
    if (!OnConnectChange) return Log::Error("onConnectChange event is null");
    OnConnectChange(connected);
}

void KythService::Connect() {
    const std::string address = fmt::format("{}:{}", MySingleton::Instance().GameServerIP, ServerPorts::kArena);
    Log::Info("Connecting to {} at {}", std::string_view(serverName), address);
    if (peer_.Connect(address, serverName)) return Log::Info("PeerState: {}", ToString(peer_.State()));
    Log::Error("Connect Fail");
    // Listeners hear of an attempt that could not start in the same way as of a link lost later.
    SetServerConnected(false);
}

void KythService::SendMessage(OperationToServer code, const std::string& json) {
    try {
        peer_.SendOperation(static_cast<std::uint8_t>(code), {{linkSendKey, json}});
    } catch (const std::exception& error) {
        Log::Error("_operationCode: {}", NameOf(code));
        Log::Error("_json: {}", KythLinkManager::WithoutToken(json));
        Log::Error("EX: {}", error.what());
        KythLinkManager::AlertLostConnection();
        // The alert informs the player, but the caller still has to learn that its message did not
        // go out.
        throw;
    }
}

void KythService::DebugReturn(Net::PeerDebugLevel level, const std::string& message) {
    Log::Info("{0}:{1}", ToString(level), message);
}

void KythService::OnStatusChanged(Net::PeerStatus status) {
    // A plain connection is not announced yet. Every status other than this one and
    // EncryptionEstablished counts as not connected.
    if (status == Net::PeerStatus::Connected) {
        peer_.EstablishEncryption();
    } else {
        SetServerConnected(status == Net::PeerStatus::EncryptionEstablished);
    }
}

void KythService::OnOperationResponse(const Net::OperationResponse& response) {
    const auto json = response.Parameters.find(linkSendKey);
    // A response without the JSON parameter is passed on too, since ReceiveFromServer acts on the
    // code before it parses.
    ReceiveMessage(static_cast<OperationToClient>(response.OperationCode),
                   json == response.Parameters.end() ? std::nullopt : std::optional(json->second));
}

void KythService::ReceiveMessage(OperationToClient code, const std::optional<std::string>& json) {
    KythLinkManager::Instance().ReceiveFromServer(code, json.value_or(""));
}
