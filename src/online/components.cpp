/*
 * Registers the component types of the online services with the engine, in three calls; a new type
 * has to join one of these lists before a scene file can name it.
 */
#include "online/components.h"

#include "engine/scene/register_components.h"
#include "online/arena/kyth_link_manager.h"
#include "online/http/test_aa.h"
#include "online/login/login_scene_control.h"
#include "online/login/login_scene_ui.h"
#include "online/publisher/tu_sdk_manager.h"
#include "online/socket/pending_requests.h"
#include "online/socket/web_socket_singleton.h"

void RegisterOnlineComponents() {
    Engine::RegisterComponents<LoginSceneControl, LoginSceneUI, SystemCtrl>();
    Engine::RegisterComponents<WebSocketSingleton, WebsocketWaitLoadingDialogSingleton, WaitingDialogPrefabControl>();
    Engine::RegisterComponents<TUSdkMgr, TUSdkManager, TestAA, KythLinkManager>();
}
