/*
 * Checks by screenshot that materials and animated figures really affect the picture, and by
 * loading that the resources behind them are usable. The fixture runs the Look scene, whose
 * objects the tests find by path. The picture tests take a capture, change one thing, capture
 * again and count the differing pixels. The property lists are shared by two tests: one writes the
 * values to objects on screen, the other uses the names alone to inspect the material files.
 */
#include <gmock/gmock.h>

#include "shell/application/assets.h"
#include "support/game/driven_game.h"

namespace {

using namespace Engine;
namespace fs = std::filesystem;

// How many pixels clearly differ.
int Difference(const Screenshot& before, const Screenshot& after) {
    int count = 0;
    // A pixel takes four bytes. The inner loop adds up the first three and skips the alpha.
    for (std::size_t i = 0; i < before.Pixels.size(); i += 4) {
        int distance = 0;
        for (std::size_t channel = i; channel < i + 3; ++channel) {
            distance += std::abs(before.Pixels[channel] - after.Pixels[channel]);
        }
        // The limit is on the sum of the three channels: differences of 5, 4 and 3 make 12 and do
        // not count, 13 does. Both captures must have the same size, as the first one's length
        // bounds the loop.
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
    // The loop holds no expectation of its own, so a bad resource shows only through what Load
    // does with it.
    for (const auto& entry : fs::recursive_directory_iterator(Kyth::ResourceFolder())) {
        const fs::path extension = entry.path().extension();
        const std::string path = entry.path().lexically_relative(Kyth::ResourceFolder()).replace_extension().string();
        if (extension == ".prefab") BuiltInResources().Load<Object>(path);
        if (extension == ".mat") BuiltInResources().Load<Material>(path);
        if (extension == ".skeleton") BuiltInResources().Load<Skeleton>(path);
    }
}

using Settings = std::vector<std::pair<const char*, Material::Value>>;

// What the game writes on a card face and on a piece's picture. A five-star card or piece swaps in a material of
// its own, so each list is tried on a plain and on a five-star one.
Settings CardSettings(const TexturePtr& picture, Color blue) {
    // The order matters, since a value stays in place while the later ones are tried: _HideColor
    // is written when _HideAlpha is already 0.3. _Level appears five times because every step from
    // one level to the next has to be visible.
    return {{"_CardPic", picture}, {"_Level", 0.13f},    {"_Level", 0.22f},      {"_Level", 0.33f},
            {"_Level", 0.44f},     {"_Level", 0.59f},    {"_ColorA", blue},      {"_ColorB", blue},
            {"_ColorC", blue},     {"_Black", 0.5f},     {"_saturationA", 0.5f}, {"_saturationB", 0.0f},
            {"_AllBlack", 0.7f},   {"_HideAlpha", 0.3f}, {"_HideColor", blue},   {"_Alpha", 0.5f},
            {"_CardOut", picture}};
}

Settings PieceSettings(const TexturePtr& picture, Color blue) {
    return {{"_MainTexture", picture}, {"_saturationA", 0.5f}, {"_saturationB", 0.0f},
            {"_Color", blue},          {"_SetColor", blue},    {"_Alpha", 0.5f}};
}

TEST_F(Look, EveryMaterialPropertyThatTheGameSetsChangesThePicture) {
    const Color blue{0, 0, 1, 1};
    const TexturePtr picture = BuiltInResources().Require<Texture>("art/card/back");
    const struct {
        const char* Object;
        Settings Written;
    } cases[] = {
        {"Creature/AllCard/MonsterUp", CardSettings(picture, blue)},
        {"Spell/AllCard/MonsterUp", CardSettings(picture, blue)},
        {"Creature/AllCard/MonsterDown", {{"_SwitchUPDown", 1.0f}, {"_SwitchUPDown2", 0.0f}}},
        {"Piece/Picture", PieceSettings(picture, blue)},
        {"EnemyPiece/Picture", PieceSettings(picture, blue)},
        {"Piece/Glow", {{"_InColor", blue}, {"_OutColor", blue}}},
        {"Idle/CharacterPos/CharacterScale/Skeleton", {{"_saturation", 1.0f}, {"_Color", blue}}},
        {"Portrait", {{"_Saturation", 0.0f}}},
        {"Ground", {{"_Visible", 0.5f}}},
    };
    // Needed as the baseline for the very first value.
    Screenshot before = game.Capture();
    for (const auto& [object, written] : cases) {
        const MaterialPtr material = Scenes::Find(object)->Get<Graphic>()->OwnMaterial();
        for (const auto& [name, value] : written) {
            // The value holds one of the three types, so exactly one of these lines applies.
            if (const float* number = std::get_if<float>(&value)) material->SetFloat(name, *number);
            if (const Color* color = std::get_if<Color>(&value)) material->SetColor(name, *color);
            if (const TexturePtr* texture = std::get_if<TexturePtr>(&value)) material->SetTexture(name, *texture);
            const Screenshot after = game.Capture();
            EXPECT_GT(Difference(before, after), 20) << name << " of " << object;
            // Moves the baseline along, so that each value is compared with the picture just
            // before it and cannot pass on an earlier change.
            before = after;
        }
    }
}

// The face and piece materials that the game swaps in carry every property it writes, so none falls back unset.
TEST_F(Look, EveryCardAndPieceMaterialCarriesEveryPropertyTheGameWrites) {
    const Assets::Paths& paths = Assets::Paths::Instance();
    const struct {
        std::vector<std::string> Materials;
        Settings Written;
    } kinds[] = {
        {{"materials/card", paths.CardFiveStarCardMatPath}, CardSettings({}, {})},
        {{"materials/piece", paths.CardFiveStarPieceMatPath}, PieceSettings({}, {})},
    };
    // A path may name a folder of materials or a single material. Here only the names in the
    // property lists count, which is why they were built from empty values.
    for (const auto& [materials, written] : kinds) {
        std::vector<std::string> found;
        for (const std::string& path : materials) {
            const fs::path folder = Kyth::ResourceFolder() / path;
            if (!fs::is_directory(folder)) found.push_back(path);
            if (!fs::is_directory(folder)) continue;
            for (const auto& entry : fs::directory_iterator(folder))
                found.push_back(path + entry.path().stem().string());
        }
        // Guards against an empty folder, for which the loop below would pass without checking
        // anything.
        EXPECT_GT(found.size(), 10u);
        for (const std::string& path : found) {
            const MaterialPtr material = BuiltInResources().Require<Material>(path);
            for (const auto& [name, value] : written) EXPECT_TRUE(material->Has(name)) << name << " in " << path;
        }
    }
}

TEST_F(Look, AnExpressionLiesOverTheBodyAndComesOffAgain) {
    const Ref<Figure> figure = FigureOf("Idle");
    // At twice the size a small change in the face covers more pixels.
    Scenes::Find("Idle")->SetLocalScale(Vec3(2));
    // Stops the body's animation; otherwise its movement would count as a difference between two
    // captures.
    figure->ClearTrack(0);
    const auto settled = [&] {
        game.Wait(0.3f);
        // Switches off every other graphic in the scene, so that the figure alone decides the
        // comparison. This is repeated for each capture and so also catches graphics enabled in
        // between.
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
    // Clearing the track must restore the calm picture without one differing pixel, so no
    // expression may leave a trace.
    EXPECT_EQ(Difference(calm, settled()), 0);
}

TEST_F(Look, AQueuedAnimationFollowsAfterItsDelayAndAnEndIsReportedOnce) {
    const Ref<Figure> figure = FigureOf("Idle");
    int completions = 0;
    figure->OnComplete.Add([&](int) { ++completions; });

    figure->SetAnimation(0, "Sick_Hit", false);
    // The delay of 0.2 s counts from the start of Sick_Hit: the first look at 0.15 s still finds
    // it, the second at 0.25 s finds Sick.
    figure->QueueAnimation(0, "Sick", true, 0.2f);
    game.Wait(0.15f);
    EXPECT_EQ(figure->AnimationName(), "Sick_Hit");
    game.Wait(0.1f);
    EXPECT_EQ(figure->AnimationName(), "Sick");
    // Sick_Hit was cut off before its end and Sick repeats, so neither has reported an end.
    EXPECT_EQ(completions, 0);

    // Plays once and ends well within the three seconds, which must give one report and not one
    // per frame.
    figure->SetAnimation(0, "Attack", false);
    game.Wait(3);
    EXPECT_EQ(completions, 1);
    EXPECT_THROW(figure->SetAnimation(0, "Dance", false), std::exception);
}

}  // namespace
