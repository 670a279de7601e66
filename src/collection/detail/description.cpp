/*
 * Sizes a text box to its content and seats it on one side of a rectangle, or over its centre. The
 * text is measured first, because the box's place depends on its height.
 */
#include "collection/detail/description.h"

using HintPlacement::DirectionPos;

namespace {

constexpr float kRoomAroundText = 20;

struct Side {
    DirectionPos Seat;
    Vec2 Outward;
    float ArrowAngle;
};

const Side kSides[] = {
    {DirectionPos::Up, {0, 1}, 180},  {DirectionPos::Left, {-1, 0}, -90}, {DirectionPos::Right, {1, 0}, 90},
    {DirectionPos::Down, {0, -1}, 0}, {DirectionPos::Center, {0, 0}, 0},
};

}  // namespace

void Description::SetDescription(const std::string& text, int word_size, Color bg_color, Color word_color, int width,
                                 DirectionPos seat, Vec2 act_size) {
    BG->Tint = Arrowhead->Tint = bg_color;
    Click->Tint = DescriptionText->Tint = word_color;
    Click->OwnMaterial()->SetColor("_IconColor", word_color);
    SetDescriptionActSize(act_size);

    // The width must be set before measuring, as it decides where the text wraps and thus
    // PreferredHeight.
    DescriptionBox->SetSizeDelta(Vec2(width, 0));
    DescriptionText->SetFontSize(word_size);
    DescriptionText->SetText(text + "\n");  // the empty line is room for the click icon
    const float height = DescriptionText->PreferredHeight() + kRoomAroundText;
    DescriptionBox->SetSizeDelta(Vec2(width, height));
    PlaceBeside(seat, Vec2(width / 2, height / 2), act_size);
}

// For a rectangle of 100 by 60 and a half box of (80, 40), Up puts the box at y = 30 + 40 = 70 and
// the arrow at y = -40, turned by 180 degrees to point down. A seat that is not in kSides changes
// nothing.
void Description::PlaceBeside(DirectionPos seat, Vec2 half_box, Vec2 act_size) {
    const Side* side = std::ranges::find(kSides, seat, &Side::Seat);
    if (side == std::end(kSides)) return;
    DescriptionBox->SetLocalPosition({side->Outward * (act_size / 2.0f + half_box), 0});
    Object& arrow = Arrowhead->Owner();
    arrow.SetActive(seat != DirectionPos::Center);
    arrow.SetLocalPosition({-side->Outward * half_box, 0});
    arrow.SetAngles({0, 0, side->ArrowAngle});
}
