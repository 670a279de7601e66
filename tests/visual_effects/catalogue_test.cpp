#include <gmock/gmock.h>

#include "core/text.h"
#include "shell/application/application_manager.h"
#include "story/hints/area_description_ctrl.h"
#include "support/game/driven_game.h"
#include "support/rules/shipped_tables.h"
#include "visual_effects/card_effect_utils.h"
#include "visual_effects/catalogue/effect_classified_singleton.h"

namespace {

using Catalogue = EffectClassifiedSingleton;

// What a name does when that is not: start, hit, end; no sound; no shake. A '|' marks the return of the call.
struct Expected {
    const char* Names;
    const char* Callbacks;
    const char* Sounds = "";
    bool Shakes = false;
};

const Expected kExpected[] = {
    {"Null", "she|"},
    {"DelayEffect3 DelayEffect5 DelayEffect10 SwordA SwordB SwordC SwordD SwordE SwordF SummonA SummonB SummonC "
     "SummonD "
     "SummonE SummonF SummonG SummonH SummonI SummonJ SummonK CardDisapperA CardDisapperB CardDisapperC CardDisapperD "
     "CardMoveUp CardMoveDown MagicArrow MoveATKHPEffect CharmHit Darkball SecretShowCard DrugAttack RockTo Boomerang "
     "SummonToCards HPEffectMove ATKEffectMove RemoveCrystalTo SecretEffectMove AquaLaser AtkAndHpPlusDown AttachIn "
     "LossMoveLine GiveAttack BackCardMoveDown BackCardMoveUp AbsorbA AbsorbB AbsorbC AbsorbD CemeterySummon",
     "s|he"},
    {"Quake SniperRed Lightball WaveShot LightSpot Largefireball FireInfernal FireMagicArrow BlackHoleMissilePurple "
     "NukeBlue ShockwaveBlue PlasmaYellow",
     "s|he", "", true},
    {"Blew Blew2 Blew3 BigExplosion CenterBigBang FireStorm", "sh|e", "", true},
    {"GridSkillCrystalIn GridSkillCrystalOut FieldInEffect", "h|e"},
    {"AssassinationHit AssassinationHit2", "sh|e", "assassinationhit"},
    {"Spitfire", "sh|e", "spitfire"},
    {"HackB", "sh|e", "hackb"},
    {"ClawA", "sh|e", "clawa"},
    {"AtkAndHpPlus", "sh|e", "atkandhpplus"},
    {"CrossHit", "sh|e", "crosshit"},
    {"StartEffect", "sh|e", "trigger"},
    {"HolyLight", "s|he", "holylight", true},
    {"Fireball", "s|he", "fireball", true},
    {"Lightning NukeLightning PurpleLightning", "s|he", "lightning", true},
    {"FireMine", "s|she", "lightning firemine", true},
    {"Arrow Spear", "s|he", "arrow"},
    {"FireArrow", "s|he", "arrow fireball", true},
    {"DarkEnergy", "s|he", "darkenergy"},
    {"RocketBlue", "s|he", "rocketblue", true},
    {"AtkAndHpPlusMove", "s|he", "atkandhpplus"},
    {"GetCrystal", "s|he", "getcrystal"},
    {"Become", "s|he", "become"},
    {"AbsorbHitB", "s|he", "absorbhitb"},
    {"SCrossHit", "s|h", "crosshit"},
    {"DefaultLine LineToSwordB LineToUnLock LineToSwordE FarAttackOutLine DefaultLineYellow DefaultLineBlack HealTo "
     "CardDefaultLineYellow CardDefaultLineBlack EnemyCardDefaultLineYellow EnemyCardDefaultLineBlack SummonFormCards "
     "EnemySaid",
     "s|eh"},
    {"LineToAssassinationHit2", "s|eh", "assassinationhit"},
    {"LineClawA", "s|eshe", "clawa"},
    {"LineHackB", "|she", "hackb"},
    {"SayToAlbert", "|h", "assassinationhit"},
    {"SayToAssassinationHit2", "|seh", "assassinationhit"},
};

Expected ExpectedOf(const std::string& name) {
    if (name.starts_with("Star5Card_")) return {"", "s|se", "", true};
    for (const Expected& row : kExpected) {
        if (std::ranges::count(Kyth::Split(row.Names, ' '), name) > 0) return row;
    }
    return {"", "sh|e"};  // the stationary effects
}

class CatalogueTest : public testing::Test {
protected:
    CatalogueTest() {
        Game.Step(5);
        AudioSource::OnAnyPlay().Add([this](const AudioClip& clip) {
            if (clip.Name.starts_with("sound_effect_")) Sounds += (Sounds.empty() ? "" : " ") + clip.Name.substr(13);
        });
    }

    Action Note(char letter) {
        return [this, letter] { Calls += letter; };
    }
    int EffectObjects() const {
        return std::ranges::count_if(Scenes::Roots(),
                                     [](const Ref<Object>& root) { return root->SceneName() == "EffectTest"; });
    }

    Testing::TempFolder Home;
    Testing::DrivenGame Game{Testing::TestOptions(Home, "EffectTest")};
    std::string Calls, Sounds;
};

TEST_F(CatalogueTest, EveryNameDeliversItsCallbacksSoundsAndShakeAndLeavesNothing) {
    ASSERT_EQ(Catalogue::Names().size(), 186u);
    const int objects_before = EffectObjects();
    const Ref<Object> camera = Camera::Main()->Owner();
    for (const std::string& name : Catalogue::Names()) {
        SCOPED_TRACE(name);
        Calls = Sounds = "";
        Catalogue::Instance().Classified(name, {-67, -98, 0}, {67, 169, 0}, 1, Note('s'), Note('h'), Note('e'));
        Calls += '|';
        bool shook = false;
        const bool speaks = name.starts_with("Say") || name == "EnemySaid";
        for (int frame = 0; frame < (speaks ? 400 : 70) || (EffectObjects() > objects_before && frame < 600); ++frame) {
            Game.Step();
            shook |= camera->Position().x != 0;
            if (speaks && frame % 80 == 79) Game.Tap("0,440");
        }

        const Expected expected = ExpectedOf(name);
        EXPECT_EQ(Calls, expected.Callbacks);
        EXPECT_EQ(Sounds, expected.Sounds);
        EXPECT_EQ(shook, expected.Shakes);
        EXPECT_EQ(EffectObjects(), objects_before);
        EXPECT_EQ(camera->Position().x, 0);
        EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty());
        EXPECT_EQ(Catalogue::Delivers(name, Catalogue::Callback::Hit, true), Calls.find('h') != std::string::npos);
        EXPECT_EQ(Catalogue::Delivers(name, Catalogue::Callback::End, true), Calls.find('e') != std::string::npos);
    }
}

TEST_F(CatalogueTest, AnUnknownNameOnlyLogs) {
    const Log::Capture log;
    for (const char* name : {"fireball", "CemeterySummon", ""}) {
        Catalogue::Instance().Classified(name, {}, {}, Note('s'), Note('h'), Note('e'));
        EXPECT_TRUE(log.Contains(std::string("error effectId :") + name));
    }
    Game.Wait(1);
    EXPECT_EQ(Calls, "");
}

TEST_F(CatalogueTest, OverlappingShakesEachReportOnce) {
    Catalogue::Instance().Classified("Quake", {}, {}, Note('s'), Note('h'), Note('e'));
    Catalogue::Instance().Classified("Blew", {}, {});
    Game.Wait(0.9f);
    EXPECT_EQ(Calls, "s");
    Game.Wait(1);
    EXPECT_EQ(Calls, "she");
}

TEST_F(CatalogueTest, ASayingWithoutItsWordsIsPassedOverWithoutATap) {
    AppConfig().EffectWord.EffectWordList.clear();
    const Log::Capture log;
    for (const auto& [name, expected] :
         {std::pair{"SayToAlbert", "h|"}, {"EnemySaid", "s|eh"}, {"SayToAssassinationHit2", "s|eh"}}) {
        Calls = "";
        Catalogue::Instance().Classified(name, {-67, -98, 0}, {67, 169, 0}, Note('s'), Note('h'), Note('e'));
        Calls += '|';
        Game.Wait(2);
        EXPECT_EQ(Calls, expected) << name;
        EXPECT_FALSE(AreaDescriptionManager::Instance().AllObject->IsActive()) << name;
    }
    EXPECT_TRUE(log.Contains("no effect word EffectWord0004"));
}

TEST_F(CatalogueTest, ATypeWithoutAVariantStillReports) {
    const int objects_before = EffectObjects();
    for (const auto* spawn : {&CardEffectUtils::OnMoveEffect, &CardEffectUtils::EffectParticleMoveDefault,
                              &CardEffectUtils::OnCardEffectParticleStop, &CardEffectUtils::OnCardCardDisappear}) {
        (*spawn)({}, {}, -1, Note('s'), Note('h'), Note('e'));
        EXPECT_EQ(std::exchange(Calls, ""), "she");
    }
    Game.Step();
    EXPECT_EQ(EffectObjects(), objects_before);
}

TEST(Catalogue, AMissingResourceIsReportedAndStallsNobody) {
    const std::pair<const char*, const char*> cases[] = {{"effect_default.prefab", "Fireball"},
                                                         {"fire_fireball.prefab", "Fireball"},
                                                         {"fire_explosion.prefab", "Fireball"},
                                                         {"fivestar_effect/c_033.prefab", "Star5Card_033"},
                                                         {"fivestar_summon_in/c_033.mat", "Star5Card_033"}};
    for (const auto& [missing, name] : cases) {
        const Testing::TempFolder home;
        GameOptions options = Testing::TestOptions(home, "EffectTest");
        options.ResourceReader = [read = options.ResourceReader, hidden = missing](const std::string& path) {
            return path.ends_with(hidden) ? std::nullopt : read(path);
        };
        Testing::DrivenGame game(options);
        game.Step();
        int ends = 0;
        Catalogue::Instance().Classified(name, {}, {0, 100, 0}, {}, {}, [&] { ++ends; });
        game.Wait(5);
        EXPECT_EQ(ends, 1) << missing;
        EXPECT_THAT(Log::TakeFaults(), testing::Contains(testing::StartsWith("Not Found Effect Prefab: ")));
    }
}

TEST(Catalogue, KnowsEveryEffectThatTheTablesUseAndDeliversWhatTheyAwait) {
    using Awaits = Testing::EffectUse::Awaits;
    for (const Testing::EffectUse& use : Testing::ShippedEffectUses()) {
        EXPECT_THAT(Catalogue::Names(), testing::Contains(use.Name)) << use.Where;
        if (use.Awaited == Awaits::Nothing) continue;
        const auto callback = use.Awaited == Awaits::Hit ? Catalogue::Callback::Hit : Catalogue::Callback::End;
        EXPECT_TRUE(Catalogue::Delivers(use.Name, callback, true)) << use.Name << " in " << use.Where;
    }
}

}  // namespace
