#pragma once

#include <string>

#include "engine/prelude.h"
#include "story/hints/hint_placement.h"

// A box of text beside a rectangle, with an arrow that points at it.
class Description : public Component {
public:
    Ref<Image> BG;
    Ref<Image> Click;
    Ref<Object> DescriptionPos;  // stands for the rectangle
    Ref<Object> DescriptionBox;
    Ref<Text> DescriptionText;
    Ref<Image> Arrowhead;  // points up when not turned

    void SetDescription(const std::string& text, int word_size, Color bg_color, Color word_color, int width,
                        HintPlacement::DirectionPos seat, Vec2 act_size);
    void SetDescriptionActSize(Vec2 act_size) { DescriptionPos->SetSizeDelta(act_size); }

private:
    void PlaceBeside(HintPlacement::DirectionPos seat, Vec2 half_box, Vec2 act_size);

    ENGINE_MEMBERS(Description, Component, BG, Click, DescriptionPos, DescriptionBox, DescriptionText, Arrowhead)
};
