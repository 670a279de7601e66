#pragma once

#include <array>

#include "engine/prelude.h"

// Darkens an extent except for one rectangle, the hole. Nine pieces tile the extent: a centre over the hole, and eight
// around it. Nothing is placed until a position or a size is first set.
class VisibleAreaBase : public Component {
public:
    enum Piece { kCenter, kUpperLeft, kUp, kUpperRight, kLeft, kRight, kLowerLeft, kLower, kLowerRight, kPieceCount };

    int WMix = 1080;
    int HMix = 1920;
    Ref<Object> VisibleObj;  // the template of the centre
    Ref<Object> BlackObj;    // of the other eight
    std::array<Ref<Object>, kPieceCount> areaObjArray;

    Vec2 VisiblePos() const { return visible_pos_; }
    void SetVisiblePos(Vec2 position);
    Vec2 VisibleSize() const { return visible_size_; }
    void SetVisibleSize(Vec2 size);
    Color AreaColor() const { return area_color_; }
    void SetAreaColor(Color color);  // of the centre too, whose picture is transparent

    // Takes effect with the next position or size.
    void SetWHMix(int width, int height);
    void StartVisibleArea(Vec2 position, Vec2 size, Color color);

protected:
    void OnWake() override;
    virtual void PlacePiece(Object& piece, Vec2 centre, Vec2 size) = 0;

private:
    void reAreaData();

    Vec2 visible_pos_{0};
    Vec2 visible_size_{0};
    Color area_color_;

    ENGINE_MEMBERS(VisibleAreaBase, Component, WMix, HMix, VisibleObj, BlackObj)
};

// The hole made of sprites, each one unit square and scaled to its area.
class VisibleArea : public VisibleAreaBase {
public:
    int OrderLayer = 0;

protected:
    void OnWake() override;
    void PlacePiece(Object& piece, Vec2 centre, Vec2 size) override;

    ENGINE_MEMBERS(VisibleArea, VisibleAreaBase, OrderLayer)
};

// The hole made of images, which take the pointer.
class VisibleAreaUI : public VisibleAreaBase {
public:
    void SetCenterObjRaycast(bool takes_pointer) { areaObjArray[kCenter]->Get<Image>()->RaycastTarget = takes_pointer; }

protected:
    void PlacePiece(Object& piece, Vec2 centre, Vec2 size) override;
};
