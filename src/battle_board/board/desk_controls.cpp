/*
 * Controls the look of cells, target circles and the light frame, mostly through shader values on
 * their own materials. A cell's collider and its light are switched separately, and a circle
 * remembers whether it is a target while hovering changes its look.
 */
#include "battle_board/board/desk_controls.h"

void DeskControl::OnStart() {
    // SetLook may have run already; its alpha is kept in defaultColor, so starting does not undo
    // it.
    _ColorMR->OwnMaterial()->SetColor("_GridColor", defaultColor);
    _LightMR->OwnMaterial()->SetFloat("_EffectAlpha", 3.5f);
    _LightMR->OwnMaterial()->SetFloat("_OutPower", 0.5f);
}

void DeskControl::DropOver() {
    _PhysicalBox->SetEnabled(false);
    ToUnLight();
}

void DeskControl::SetLook(TexturePtr grid, TexturePtr light, float alpha) {
    _ColorMR->Picture = std::move(grid);
    _LightMR->Picture = std::move(light);
    // A tween still running on the sprite could change the colour set below.
    KillTweens(_ColorMR);
    defaultColor.a = alpha;
    _ColorMR->OwnMaterial()->SetColor("_GridColor", defaultColor);
}

void CardDeskControl::ToLight() {
    Turn(-0.25f);
    is_target_ = true;
}

void CardDeskControl::ToUnLight(bool isRemember) {
    ChangeDropStatus(false);
    // Hovering passes false, which hides the circle but keeps the mark, so OutCardLight can show
    // it again.
    if (isRemember) is_target_ = false;
}

void CardDeskControl::Turn(float speed) {
    ChangeDropStatus(true);
    CircleMR->OwnMaterial()->SetFloat("_Speed", speed);
}

void SelCirclePlus::OnWake() {
    for (const Ref<Object>& piece : {SelUP, SelDown, SelLeft, SelRight, SelUL, SelUR, SelDL, SelDR}) {
        AllSelMR.push_back(piece->Get<Graphic>());
    }
}

void SelCirclePlus::OnStart() {
    StartSelCirclePlus(SelCircleW, SelCircleH);
    SetShaderSel(SetSel);
}

void SelCirclePlus::StartSelCirclePlus(float width, float height) {
    Width = width;
    Height = height;
    const std::pair<Ref<Object>, Vec2> places[] = {
        {SelUP, {0, 1}},  {SelDown, {0, -1}}, {SelLeft, {-1, 0}}, {SelRight, {1, 0}},
        {SelUL, {-1, 1}}, {SelUR, {1, 1}},    {SelDL, {-1, -1}},  {SelDR, {1, -1}},
    };
    for (const auto& [piece, way] : places) {
        // With 425 by 425, the upper side sits at (0, 212.5) and the upper right corner at (212.5,
        // 212.5). Corners keep their scale.
        piece->SetLocalPosition({way * Vec2(width, height) / 2.0f, 0});
        if (way.x == 0) piece->SetLocalScale({width, 1, 1});
        if (way.y == 0) piece->SetLocalScale({height, 1, 1});
    }
}

void SelCirclePlus::SetShaderSel(bool fast) {
    for (const Ref<Graphic>& piece : AllSelMR) piece->OwnMaterial()->SetFloat("_Speed", fast ? -1.5f : -0.75f);
}
