/*
 * Registers the battle client's four component types with the engine in a single call, which keeps
 * their list in one place.
 */
#include "battle_client/components.h"

#include "battle_board/stage/versus_intro.h"
#include "battle_client/custom_client_manager.h"
#include "battle_client/local_single_connect_singleton.h"
#include "battle_client/player.h"
#include "engine/scene/register_components.h"

void RegisterBattleClientComponents() {
    using namespace ClientCore;
    Engine::RegisterComponents<CustomClientManager, GameStart, LocalSingleConnectSingleton, Player>();
}
