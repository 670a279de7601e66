/*
 * Registers the component types of the story, the home screens and the hints, so that scene files
 * can name them. The one function hands the types to RegisterComponents as template arguments, in
 * groups that do not depend on each other. It has to run before a scene that names one of them is
 * loaded.
 */
#include "story/components.h"

#include "engine/scene/register_components.h"
#include "story/conversation/conversation_ctrl.h"
#include "story/hints/area_description_ctrl.h"
#include "story/hints/area_description_test.h"
#include "story/home/index_scene.h"
#include "story/home/main_menu.h"
#include "story/home/news_ctrl.h"
#include "story/home/screen_link.h"
#include "story/home/settings.h"
#include "story/home/user_info_ctrl.h"
#include "story/intro/story_intro.h"
#include "story/league/league_rewards.h"
#include "story/map/local_picker.h"
#include "story/map/server_picker.h"
#include "story/missions/mission_scene.h"
#include "story/raid/raid_page.h"

using Engine::RegisterComponents;

void RegisterStoryComponents() {
    // The header of these two is not included by name above; it arrives through one of the others,
    // so removing an include can break this line.
    RegisterComponents<CharacterCtrl, CharacterFloat>();

    // A new component needs its header above and its name in a list. A misspelt name fails to
    // compile, but a forgotten one does not.
    RegisterComponents<BackgroundEffectCtrl, ChapterConversationBtn, ChapterConversationSceneControl, ConCharactersCtrl,
                       ConStoryInCtrl, ConversationCtrl, ConversationInCtrl>();

    RegisterComponents<AreaDescriptionAllObj, AreaDescriptionCtrl, AreaDescriptionManager, AreaDescriptionTest,
                       VisibleArea, VisibleAreaUI>();

    RegisterComponents<IndexSceneControl, indexButton, indexCtrl, MainmenuControl, MainmenuUI, ModeSelectControl,
                       SinglePlayerCtrl>();
    RegisterComponents<LanguageSettingControl, NewsCtrl, PlainScreen, ScreenLink, SettingControl, SettingUI,
                       ThankYouControl, ThankYouCtrl, UserInfoCtrl>();
    RegisterComponents<StoryLoadAni, StoryMovStopBtn, StorySceneControl, StorySceneUI>();
    RegisterComponents<AllianceRankCtrl, AllianceRewardCtrl, BattleRewardCtrl, BattleRewardSceneControl,
                       BattleRewardSceneUI, BattleStarCtrl, NextAllianceButtonCtrl>();
    RegisterComponents<ChapterNumBtn, InBossCtrl, MapCtrl, SectionBossCtrl, StoryModeControl, StoryModeUI>();
    RegisterComponents<ChapterCtrl, ChapterInCtrl, ChapterSectionCtrl, ChapterSlideVector, SectionCtrl, SectionInCtrl,
                       SectionSlideVector, TitleBGCtrl>();
    // These mirror the eight types of the call before, name for name with "Server" in front. They
    // are types of their own, so registering one set does not cover the other.
    RegisterComponents<ServerChapterCtrl, ServerChapterInCtrl, ServerChapterSectionCtrl, ServerChapterSlideVector,
                       ServerSectionCtrl, ServerSectionInCtrl, ServerSectionSlideVector, ServerTitleBGCtrl>();
    RegisterComponents<AchieveCtrl, MissionControl, MissionCtrl, MissionListCtrl, MissionUI, NumberOfMissionCtrl>();
    RegisterComponents<MainUnitCtrl, ServerAllUnitCtrl, ServerSetUnitSubReward, ServerUnitBtnCtrl, SubUnitCtrl>();
}
