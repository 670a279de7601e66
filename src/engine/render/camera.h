#pragma once

#include "engine/render/visual.h"

namespace Engine {

// Looks along its object's z axis and draws the objects of its layers, from all scenes. Cameras and canvases are
// drawn in the order of their depths.
class Camera : public Visual {
public:
    bool Perspective = false;
    float OrthographicSize = 512;  // half the height seen
    float FieldOfView = 40;        // vertical
    int Depth = 0;
    LayerMask Layers;
    std::optional<Color> Background;  // painted over whatever lower depths drew
    bool IsMain = false;

    // The enabled main camera of the active scene, or else of any scene; may be empty.
    static Ref<Camera> Main();

    float Aspect() const;
    View GetView() const;

    void Affect(Appearance&, Stage& stage) override;

protected:
    void OnEnable() override;

    ENGINE_MEMBERS(Camera, Visual, Perspective, OrthographicSize, FieldOfView, Depth, Layers, Background, IsMain)
};

// Looks along z at a rectangle of that size about the origin.
View OrthographicView(Vec2 size);

}  // namespace Engine
