#include <gmock/gmock.h>

#include "support/game/driven_game.h"

namespace {

using namespace Engine;
namespace fs = std::filesystem;

// How many pixels clearly differ.
int Difference(const Screenshot& before, const Screenshot& after) {
    int count = 0;
    for (std::size_t i = 0; i < before.Pixels.size(); i += 4) {
        int distance = 0;
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            distance += std::abs(before.Pixels[channel] - after.Pixels[channel]);
        }
        count += distance > 12;
    }
    return count;
}

class Look : public testing::Test {
protected:
    Look() { game.WaitForScene("Look"); }

    static Ref<Figure> FigureOf(const std::string& name) {
        return Scenes::Find(name)->GetAllInChildren<Figure>().at(0);
    }

    Testing::TempFolder home;
    Testing::DrivenGame game{Testing::TestOptions(home, "Look")};
};

TEST_F(Look, EveryPrefabMaterialAndSkeletonLoads) {
    for (const auto& entry : fs::recursive_directory_iterator(Kyth::ResourceFolder())) {
        const fs::path extension = entry.path().extension();
        const std::string path = entry.path().lexically_relative(Kyth::ResourceFolder()).replace_extension().string();
        if (extension == ".prefab") BuiltInResources().Load<Object>(path);
        if (extension == ".mat") BuiltInResources().Load<Material>(path);
        if (extension == ".skeleton") BuiltInResources().Load<Skeleton>(path);
    }
}

TEST_F(Look, EveryMaterialPropertyThatTheGameSetsChangesThePicture) {
    const Color blue{0, 0, 1, 1};
    const TexturePtr picture = BuiltInResources().Require<Texture>("art/card/back");
    const struct {
        const char* Object;
        std::vector<std::pair<const char*, Material::Value>> Settings;
    } cases[] = {
        {"Creature/AllCard/MonsterUp",
         {{"_CardPic", picture},
          {"_Level", 0.13f},
          {"_Level", 0.22f},
          {"_Level", 0.33f},
          {"_Level", 0.44f},
          {"_Level", 0.59f},
          {"_ColorA", blue},
          {"_ColorB", blue},
          {"_ColorC", blue},
          {"_Black", 0.5f},
          {"_saturationA", 0.5f},
          {"_saturationB", 0.0f},
          {"_AllBlack", 0.7f},
          {"_HideAlpha", 0.3f},
          {"_HideColor", blue},
          {"_Alpha", 0.5f},
          {"_CardOut", picture}}},
        {"Creature/AllCard/MonsterDown", {{"_SwitchUPDown", 1.0f}, {"_SwitchUPDown2", 0.0f}}},
        {"Piece/Picture",
         {{"_MainTexture", picture},
          {"_saturationA", 0.5f},
          {"_saturationB", 0.0f},
          {"_Color", blue},
          {"_SetColor", blue},
          {"_Alpha", 0.5f}}},
        {"Piece/Glow", {{"_InColor", blue}, {"_OutColor", blue}}},
        {"Idle/CharacterPos/CharacterScale/Skeleton", {{"_saturation", 1.0f}, {"_Color", blue}}},
        {"Portrait", {{"_Saturation", 0.0f}}},
        {"Ground", {{"_Visible", 0.5f}}},
    };
    Screenshot before = game.Capture();
    for (const auto& [object, settings] : cases) {
        const MaterialPtr material = Scenes::Find(object)->Get<Graphic>()->OwnMaterial();
        for (const auto& [name, value] : settings) {
            if (const float* number = std::get_if<float>(&value)) material->SetFloat(name, *number);
            if (const Color* color = std::get_if<Color>(&value)) material->SetColor(name, *color);
            if (const TexturePtr* texture = std::get_if<TexturePtr>(&value)) material->SetTexture(name, *texture);
            const Screenshot after = game.Capture();
            EXPECT_GT(Difference(before, after), 20) << name << " of " << object;
            before = after;
        }
    }
}

TEST_F(Look, AnExpressionLiesOverTheBodyAndComesOffAgain) {
    const Ref<Figure> figure = FigureOf("Idle");
    Scenes::Find("Idle")->SetLocalScale(Vec3(2));
    figure->ClearTrack(0);
    const auto settled = [&] {
        game.Wait(0.3f);
        Scenes::Find("Look")->ForEachInTree([&](Object& object) {
            const Ref<Graphic> graphic = object.Get<Graphic>();
            if (graphic && &object != &figure->Owner()) graphic->SetEnabled(false);
        });
        return game.Capture();
    };
    const Screenshot calm = settled();
    for (const char* expression : {"Smile", "Angry", "Sad", "Surprised"}) {
        figure->SetAnimation(1, expression, true);
        EXPECT_GT(Difference(calm, settled()), 200) << expression;
    }
    figure->ClearTrack(1);
    EXPECT_EQ(Difference(calm, settled()), 0);
}

TEST_F(Look, AQueuedAnimationFollowsAfterItsDelayAndAnEndIsReportedOnce) {
    const Ref<Figure> figure = FigureOf("Idle");
    int completions = 0;
    figure->OnComplete.Add([&](int) { ++completions; });

    figure->SetAnimation(0, "Sick_Hit", false);
    figure->QueueAnimation(0, "Sick", true, 0.2f);
    game.Wait(0.15f);
    EXPECT_EQ(figure->AnimationName(), "Sick_Hit");
    game.Wait(0.1f);
    EXPECT_EQ(figure->AnimationName(), "Sick");
    EXPECT_EQ(completions, 0);

    figure->SetAnimation(0, "Attack", false);
    game.Wait(3);
    EXPECT_EQ(completions, 1);
    EXPECT_THROW(figure->SetAnimation(0, "Dance", false), std::exception);
}

}  // namespace
