#pragma once

// The parts of the board that show where a card or a skill may go.

#include <vector>

#include "engine/prelude.h"
#include "shell/widgets/tool_script.h"

// One cell. It takes the pointer only while it is a target.
class DeskControl : public Component {
public:
    Ref<BoxCollider> _PhysicalBox;
    Ref<Object> _LightObject;
    Ref<Sprite> _ColorMR, _LightMR;
    TexturePtr Grid, GridEffect;    // the shapes of a middle cell and its light
    TexturePtr SGrid, SGridEffect;  // those of a home cell
    Color defaultColor{1, 0.785f, 0.59f, 0.25f};
    Ref<Object> FieldEffectObject;  // the marker that lies on it
    int MapIndex = 0;
    MapClass TopMap;  // x is the row, y the column

    void ToDrop() { _PhysicalBox->SetEnabled(true); }
    void ToLight() { _LightObject->SetActive(true); }
    void ToUnLight() { _LightObject->SetActive(false); }
    void DropOver();
    void OnChangeGridDefault() { SetLook(Grid, GridEffect, 0.25f); }
    void OnChangeGridSummon() { SetLook(SGrid, SGridEffect, 0.05f); }

protected:
    void OnWake() override { DropOver(); }
    void OnStart() override;

private:
    void SetLook(TexturePtr grid, TexturePtr light, float alpha);

    ENGINE_MEMBERS(DeskControl, Component, _PhysicalBox, _LightObject, _ColorMR, _LightMR, Grid, GridEffect, SGrid,
                   SGridEffect, defaultColor)
};

// The turning circle that marks a cell as a target.
class CardDeskControl : public Component {
public:
    Ref<Object> CircleIn;
    Ref<Graphic> CircleMR;
    MapClass TopMap;

    void ChangeDropStatus(bool shown) { CircleIn->SetActive(shown); }
    void ToLight();
    void ToDoubleLight() { Turn(-1); }
    void ToUnLight(bool isRemember);
    void DropOver() { ToUnLight(true); }
    // Back to the look it has while the finger is elsewhere.
    void OutCardLight() { is_target_ ? ToLight() : ToUnLight(false); }

protected:
    void OnWake() override { ChangeDropStatus(false); }

private:
    void Turn(float speed);

    bool is_target_ = false;

    ENGINE_MEMBERS(CardDeskControl, Component, CircleIn, CircleMR)
};

// A frame of running light, made of four sides one unit long and four corners.
class SelCirclePlus : public Component {
public:
    bool SetSel = false;
    float SelCircleW = 425, SelCircleH = 425;
    Ref<Object> SelUP, SelDown, SelLeft, SelRight, SelUL, SelUR, SelDL, SelDR;
    std::vector<Ref<Graphic>> AllSelMR;
    float Width = 0, Height = 0;

    void StartSelCirclePlus(float width, float height);
    void SetShaderSel(bool fast);

protected:
    void OnWake() override;
    void OnStart() override;

    ENGINE_MEMBERS(SelCirclePlus, Component, SetSel, SelCircleW, SelCircleH, SelUP, SelDown, SelLeft, SelRight, SelUL,
                   SelUR, SelDL, SelDR)
};

// The whole board as one target.
class CardAreaDeskControl : public Component {
public:
    Ref<Object> AllObjl;
    Ref<SelCirclePlus> SelControl;
    Ref<Object> Collider;

    void ToShow() { AllObjl->SetActive(true); }
    void ToHide() { AllObjl->SetActive(false); }
    void ToLight() { SelControl->SetShaderSel(false); }
    void ToDoubleLight() { SelControl->SetShaderSel(true); }

    ENGINE_MEMBERS(CardAreaDeskControl, Component, AllObjl, SelControl, Collider)
};
