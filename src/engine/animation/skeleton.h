#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/render/texture.h"

namespace Engine {

// The bones of a cut-out figure with their pictures and animations; docs/formats.md describes the file.
class Skeleton {
public:
    static constexpr std::array kExtensions{".skeleton"};
    static std::shared_ptr<Skeleton> Decode(const AssetFile& file);

    // A bone's departure from rest, and its picture's opacity.
    struct BonePose {
        Vec2 Move{0};
        float Turn = 0;
        Vec2 Scale{1};
        float Alpha = 1;
    };
    using Pose = std::vector<BonePose>;

    struct Key {
        float Time;
        BonePose Value;
    };

    struct Animation {
        std::string Name;
        float Seconds = 1;
        std::map<int, std::vector<Key>> KeysByBone;

        // Sets the bones that it has keys for.
        void Apply(float time, Pose& pose) const;
    };

    // A picture ready to draw: Place lies in Space, which lies in the figure's.
    struct Piece {
        TexturePtr Picture;
        Mat4 Space;
        Rect Place;
        float Alpha;
    };

    const Animation& FindAnimation(std::string_view name) const;  // throws when there is none
    bool HasAnimation(std::string_view name) const { return animations_.contains(name); }
    Pose RestPose() const;
    static void BlendToward(Pose& pose, const Pose& other, float share);
    // Back to front.
    std::vector<Piece> Arrange(const Pose& pose, std::string_view skin) const;
    Rect Bounds() const;  // at rest

private:
    struct Bone {
        std::string Name;
        int Parent = -1;
        Vec2 Joint{0};  // like Centre, in the figure's space at rest
        Vec2 Centre{0};
        int Order = 0;
        float Alpha = 1;
        TexturePtr Picture;
        std::map<std::string, TexturePtr, std::less<>> SkinPictures;
    };

    int IndexOf(std::string_view bone) const;

    std::vector<Bone> bones_;  // parents first
    std::map<std::string, Animation, std::less<>> animations_;
};

}  // namespace Engine
