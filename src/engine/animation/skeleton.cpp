/*
 * Reads a skeleton file into bones, skins and animations, and works out where a pose puts each
 * picture. A pose begins as RestPose, Animation::Apply overwrites the bones it has keys for,
 * BlendToward mixes in another pose, and Arrange turns the result into pieces to draw. Poses and
 * keys refer to bones by their index in bones_, so that order must not change once they exist.
 */
#include "engine/animation/skeleton.h"

#include <numeric>

#include "core/json.h"
#include "engine/resources/resources.h"
#include "engine/tween/ease.h"

namespace Engine {
namespace {

// A field left out of the file keeps what the bone already has, be it inherited, from an earlier
// entry or the default.
struct BoneRecord {
    std::string Name;
    std::optional<std::string> Parent, Picture;
    std::optional<Vec2> Joint, Centre;
    std::optional<int> Order;
    std::optional<float> Alpha;
};
BOOST_DESCRIBE_STRUCT(BoneRecord, (), (Name, Parent, Picture, Joint, Centre, Order, Alpha))

struct KeyRecord {
    float Time = 0;
    Vec2 Move{0};
    float Turn = 0;
    Vec2 Scale{1};
    std::optional<float> Alpha;
};
BOOST_DESCRIBE_STRUCT(KeyRecord, (), (Time, Move, Turn, Scale, Alpha))

struct AnimationRecord {
    float Seconds = 1;
    std::map<std::string, std::vector<KeyRecord>> Keys;
};
BOOST_DESCRIBE_STRUCT(AnimationRecord, (), (Seconds, Keys))

struct SkeletonRecord {
    std::string Extends;
    std::vector<BoneRecord> Bones;
    std::map<std::string, std::map<std::string, std::string>> Skins;
    std::map<std::string, AnimationRecord> Animations;
};
BOOST_DESCRIBE_STRUCT(SkeletonRecord, (), (Extends, Bones, Skins, Animations))

Skeleton::BonePose Blend(const Skeleton::BonePose& from, const Skeleton::BonePose& to, float share) {
    return {glm::mix(from.Move, to.Move, share), Lerp(from.Turn, to.Turn, share), glm::mix(from.Scale, to.Scale, share),
            Lerp(from.Alpha, to.Alpha, share)};
}

}  // namespace

std::shared_ptr<Skeleton> Skeleton::Decode(const AssetFile& file) {
    const auto record = Kyth::FromJson<SkeletonRecord>(file.Bytes);
    auto skeleton = std::make_shared<Skeleton>();
    // A copy, so changes below leave the extended skeleton alone. Its bones keep their indexes,
    // which the inherited animations rely on.
    if (!record.Extends.empty()) *skeleton = *file.From.Require<Skeleton>(record.Extends);
    auto& bones = skeleton->bones_;

    for (const BoneRecord& given : record.Bones) {
        // A known name alters that bone in place; a new one goes at the end, so no existing index
        // shifts.
        if (std::ranges::count(bones, given.Name, &Bone::Name) == 0) bones.push_back({given.Name});
        const int index = skeleton->IndexOf(given.Name);
        Bone& bone = bones[index];
        if (given.Parent) bone.Parent = skeleton->IndexOf(*given.Parent);
        // Arrange computes bones in index order and needs the parent's space first. This also
        // refuses a bone that is its own parent, while a root's -1 passes.
        if (bone.Parent >= index) throw std::runtime_error("the bone \"" + bone.Name + "\" comes before its parent");
        if (given.Picture) bone.Picture = file.From.Require<Texture>(*given.Picture);
        bone.Joint = given.Joint.value_or(bone.Joint);
        bone.Centre = given.Centre.value_or(bone.Centre);
        bone.Order = given.Order.value_or(bone.Order);
        bone.Alpha = given.Alpha.value_or(bone.Alpha);
    }
    for (const auto& [skin, pictures] : record.Skins) {
        for (const auto& [bone, path] : pictures) {
            bones[skeleton->IndexOf(bone)].SkinPictures[skin] = file.From.Require<Texture>(path);
        }
    }
    for (const auto& [name, given] : record.Animations) {
        // Figure divides the play time by this length to count rounds, so zero cannot be allowed.
        if (given.Seconds <= 0) throw std::runtime_error("the animation \"" + name + "\" has no length");
        // An inherited animation of the same name is replaced whole; its keys are not merged with
        // the new ones.
        Animation& animation = skeleton->animations_[name] = {name, given.Seconds};
        for (const auto& [bone, keys] : given.Keys) {
            const int index = skeleton->IndexOf(bone);
            for (const KeyRecord& key : keys) {
                // A key without Alpha takes the bone's resting opacity as it is now. Inherited
                // keys were filled in when their own file was decoded, so a new bone Alpha does
                // not reach them.
                const BonePose value{key.Move, key.Turn, key.Scale, key.Alpha.value_or(bones[index].Alpha)};
                animation.KeysByBone[index].push_back({key.Time, value});
            }
            // Hand-edited files list keys in any order; finding the pair about a time needs them sorted.
            std::ranges::stable_sort(animation.KeysByBone[index], {}, &Key::Time);
        }
    }
    return skeleton;
}

int Skeleton::IndexOf(std::string_view bone) const {
    const auto entry = std::ranges::find(bones_, bone, &Bone::Name);
    if (entry == bones_.end()) throw std::runtime_error("no bone \"" + std::string(bone) + "\"");
    return static_cast<int>(entry - bones_.begin());
}

const Skeleton::Animation& Skeleton::FindAnimation(std::string_view name) const {
    const auto entry = animations_.find(name);
    if (entry == animations_.end()) throw std::runtime_error("no animation \"" + std::string(name) + "\"");
    return entry->second;
}

Skeleton::Pose Skeleton::RestPose() const {
    Pose pose;
    // Only the opacity differs from bone to bone; the defaults of the other fields mean no
    // departure from rest.
    for (const Bone& bone : bones_) pose.push_back({.Alpha = bone.Alpha});
    return pose;
}

void Skeleton::Animation::Apply(float time, Pose& pose) const {
    for (const auto& [bone, keys] : KeysByBone) {
        // Finds the first key later than the time. Before the first key its value holds, and from
        // the last key on that one's does. Of several keys at one moment, the last in the file
        // counts once that moment is reached, which allows a sudden jump.
        const auto next = std::ranges::upper_bound(keys, time, {}, &Key::Time);
        if (next == keys.begin() || next == keys.end()) {
            pose.at(bone) = (next == keys.begin() ? keys.front() : keys.back()).Value;
        } else {
            const Key& before = *(next - 1);
            // The divisor is above zero, since next is later than the time and before is not. With
            // keys at 0 and 2, time 0.5 is 0.25 of the way, which the easing lowers to about 0.15.
            const float share = Eased(Ease::InOutSine, (time - before.Time) / (next->Time - before.Time));
            pose.at(bone) = Blend(before.Value, next->Value, share);
        }
    }
}

void Skeleton::BlendToward(Pose& pose, const Pose& other, float share) {
    // A share of 0 keeps the pose and 1 gives the other. Bones that the shorter pose lacks stay
    // unchanged.
    for (std::size_t i = 0; i < std::min(pose.size(), other.size()); ++i) pose[i] = Blend(pose[i], other[i], share);
}

std::vector<Skeleton::Piece> Skeleton::Arrange(const Pose& pose, std::string_view skin) const {
    std::vector<Mat4> spaces;
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        const Bone& bone = bones_[i];
        const BonePose& posed = pose.at(i);
        // Turning and scaling happen about the joint, inside the parent's space, so children
        // follow their parent. With the joint at (10, 0) and a turn of 90, the point (12, 0)
        // becomes (2, 0) from the joint, then (0, 2), and ends at (10, 2).
        Mat4 space = glm::translate(bone.Parent < 0 ? Mat4(1) : spaces[bone.Parent], Vec3(bone.Joint + posed.Move, 0));
        space = glm::scale(glm::rotate(space, glm::radians(posed.Turn), Vec3(0, 0, 1)), Vec3(posed.Scale, 1));
        // Shifting back by the joint lets Joint and Centre stay in the figure's coordinates
        // however deep the bone lies.
        spaces.push_back(glm::translate(space, Vec3(-bone.Joint, 0)));
    }

    std::vector<std::size_t> order(bones_.size());
    std::iota(order.begin(), order.end(), 0);
    // Indexes are sorted instead of the bones, which must stay parents first. Bones of equal Order
    // are drawn in bone order.
    std::ranges::stable_sort(order, {}, [this](std::size_t i) { return bones_[i].Order; });
    std::vector<Piece> pieces;
    for (const std::size_t i : order) {
        const Bone& bone = bones_[i];
        const auto skinned = bone.SkinPictures.find(skin);
        // A skin need not cover every bone; the others show their own picture. A bone with no
        // picture still moves its children.
        const TexturePtr& picture = skinned == bone.SkinPictures.end() ? bone.Picture : skinned->second;
        if (!picture) continue;
        const Vec2 half = picture->NativeSize() / 2.0f;
        // Place is centred on Centre: a 40 by 20 picture at (5, 5) spans (-15, -5) to (25, 15).
        pieces.push_back({picture, spaces[i], {bone.Centre - half, bone.Centre + half}, pose[i].Alpha});
    }
    return pieces;
}

Rect Skeleton::Bounds() const {
    Rect bounds;
    for (const Piece& piece : Arrange(RestPose(), "")) {
        // Space can be left out, because at rest the shift to each joint and back cancels out.
        bounds = {glm::min(bounds.Min, piece.Place.Min), glm::max(bounds.Max, piece.Place.Max)};
    }
    return bounds;
}

}  // namespace Engine
