/*
 * Checks animation keys and skins on small rigs written as JSON. Each test puts its own
 * rig.skeleton into Files and loads it through the built-in resources. One applies an animation to
 * a pose, the other arranges a pose into pieces and compares their pictures.
 */
#include "engine/engine_test.h"

namespace {

using Engine::Skeleton;

class SkeletonTest : public EngineTest {};

TEST_F(SkeletonTest, KeysInAnyOrderEaseBetweenTheirNeighbours) {
    Files["rig.skeleton"] = R"({"Bones": [{"Name": "body"}, {"Name": "head", "Parent": "body", "Alpha": 0.5}],
        "Animations": {"Nod": {"Seconds": 2, "Keys": {"head": [{"Time": 2, "Turn": 0}, {"Time": 0},
                                                              {"Time": 1, "Turn": 30, "Alpha": 1}]}}}})";
    const auto rig = Engine::BuiltInResources().Require<Skeleton>("rig");
    const Skeleton::Animation& nod = rig->FindAnimation("Nod");
    // The head turns 0, 30 and 0 at times 0, 1 and 2, so halfway between two keys it stands at 15;
    // time 3 lies past the last key and holds its value.
    const std::pair<float, float> turns[] = {{0, 0}, {0.5f, 15}, {1, 30}, {1.5f, 15}, {2, 0}, {3, 0}};
    for (const auto& [time, turn] : turns) {
        // Apply writes into the pose, so each time starts from a fresh one. Poses follow the order
        // of Bones: 0 is body, 1 is head.
        Skeleton::Pose pose = rig->RestPose();
        nod.Apply(time, pose);
        EXPECT_NEAR(pose[1].Turn, turn, 1e-3f) << "at " << time;
        EXPECT_EQ(pose[0].Turn, 0);
    }
    Skeleton::Pose pose = rig->RestPose();
    nod.Apply(0, pose);
    EXPECT_EQ(pose[1].Alpha, 0.5f) << "a key without an opacity keeps the bone's own";
}

TEST_F(SkeletonTest, ASkinReplacesOnlyThePicturesItNames) {
    Files["rig.skeleton"] = R"({"Bones": [{"Name": "body", "Picture": "art/ui/ring"},
                                          {"Name": "head", "Parent": "body", "Picture": "art/ui/icon_gold", "Order": 1}],
        "Skins": {"winter": {"head": "art/ui/icon_diamond"}}})";
    const auto rig = Engine::BuiltInResources().Require<Skeleton>("rig");
    const auto pictures = [&](std::string_view skin) {
        std::vector<Engine::TexturePtr> shown;
        for (const Skeleton::Piece& piece : rig->Arrange(rig->RestPose(), skin)) shown.push_back(piece.Picture);
        return shown;
    };
    // Relies on equal paths giving equal textures, since pictures are compared by TexturePtr.
    const auto load = [](const char* path) { return Engine::BuiltInResources().Require<Engine::Texture>(path); };
    EXPECT_EQ(pictures(""), (std::vector{load("art/ui/ring"), load("art/ui/icon_gold")}));
    EXPECT_EQ(pictures("winter"), (std::vector{load("art/ui/ring"), load("art/ui/icon_diamond")}));
    EXPECT_EQ(pictures("summer"), pictures("")) << "an unknown skin shows the bones' own pictures";
}

}  // namespace
