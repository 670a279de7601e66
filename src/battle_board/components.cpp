/*
 * Hands the battle board's component types to the engine's registration template in a single
 * function, grouped by the part of the board they serve: cells, pointer aids, cards, messages,
 * heroes, history, the end of the game and the scenes.
 */
#include "battle_board/components.h"

#include "battle_board/board/client_field_control.h"
#include "battle_board/board/desk_manager.h"
#include "battle_board/board/down_circle.h"
#include "battle_board/cards/card_movement.h"
#include "battle_board/hud/battle_message_manager.h"
#include "battle_board/hud/game_history.h"
#include "battle_board/hud/game_over_manager.h"
#include "battle_board/hud/game_ui_manager.h"
#include "battle_board/hud/hero_skill_control.h"
#include "battle_board/lobby/battle_scene.h"
#include "battle_board/pieces/creature_card.h"
#include "battle_board/stage/versus_intro.h"
#include "engine/scene/register_components.h"
#include "shell/windows/window_manager.h"

using Engine::RegisterComponents;

void RegisterBattleBoardComponents() {
    using namespace ClientCore;
    // Some types live in ClientCore and others, such as DownCircleCtrl, at global scope; the using
    // directive inside the function lets both be named plainly. A type added to a list also needs
    // the header that declares it included above.
    RegisterComponents<CardAreaDeskControl, CardDeskControl, CardDeskManager, DeskControl, DeskManager,
                       SelCirclePlus>();
    RegisterComponents<ClientFieldControl, DownCircleCtrl, DownCircleManager, SelEffeLinectManager>();
    RegisterComponents<CardMainData, CardMovement, CreatureCard, PieceChangeAction>();
    RegisterComponents<BattleMessageManager, GameUI, GameUIManager, PlayerBox, ReDrawControl, SpeedControl>();
    RegisterComponents<HeroAction, HeroBox, HeroSkeletonAction, HeroSkillControl>();
    RegisterComponents<GameHistoryCtrl, GameHistoryManager, GameHistoryTest, HistoryCardPoint, HistoryCardPointControl,
                       HistoryCheckPoint>();
    RegisterComponents<GameOverGlow, GameOverManager, GameOverWord>();
    RegisterComponents<BattleSceneControl, BattleSceneCtrl, BattleSceneUI>();
    RegisterComponents<GameBGCtrl, GetTransformPos, VSCanvasCtrl, VSMainCtrl, VSSceneControl, Window>();
}
