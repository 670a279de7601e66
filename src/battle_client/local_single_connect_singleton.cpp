/*
 * Links the story's player to a battle server in the same process. Instance creates the component
 * at first use and OnWake builds and starts the server. Operations go straight into the server's
 * InvokeMethod, and its Deliver callback hands the answers to the client manager, as the arena
 * link does.
 */
#include "battle_client/local_single_connect_singleton.h"

#include "battle_client/custom_client_manager.h"
#include "battle_server/server_manager.h"
#include "shell/game.h"

LocalSingleConnectSingleton& LocalSingleConnectSingleton::Instance() {
    if (!instance_) {
        Log::Warning("No LocalSingleConnectSingleton exists! Creating new LocalSingleConnectSingleton.");
        // Adding the component has to run OnWake at once, because that sets the instance_ returned
        // below.
        Object::Create("LocalSingleConnectSingleton")->Add<LocalSingleConnectSingleton>();
    }
    return *instance_;
}

void LocalSingleConnectSingleton::OnWake() {
    // The first component stays. A second one leaves before it builds a server, so its Server
    // remains null.
    if (instance_) {
        Log::Warning("A LocalSingleConnectSingleton already exists! Destroying new LocalSingleConnectSingleton.");
        return DestroyComponent();
    }
    instance_ = this;
    const MySingleton& user = MySingleton::Instance();
    Server = std::make_shared<KythServer::ServerManager>(KythServer::ServerEnvironment{
        .Config = KythServer::KythGameManager::GameManager::Instance().Config,
        .Mode = user.GameMode,
        .IsOffline = user.IsNetAPIOfflineMode,
        .ApiServerIP = user.ApiServerIP,
        .Deliver = [](Kyth::Guid, const MessageProtocol::ClientMessage& message) { ReceiveFromServer(message); },
    });
    Server->OnCallServerStart();
}

void LocalSingleConnectSingleton::SendToServerMessage(const MessageProtocol::ServerMessage& message) {
    Server->InvokeMethod(Guid, message);
}

bool LocalSingleConnectSingleton::IsRegistered() const { return Server && Server->FindPlayer(Guid) != nullptr; }

void LocalSingleConnectSingleton::ReceiveFromServer(const MessageProtocol::ClientMessage& message) {
    ClientCore::CustomClientManager::Instance->InvokeMethod(message.Name(), message);
}
