#pragma once

#include "visual_effects/effect_support.h"

// One glyph: a mesh whose material shows one cell of the atlas "0123456789+-GSN".
class NumberUV : public Component {
public:
    int UVID = 0;
    int tU = 4, tV = 4;

    void SetNumber(const std::string& Number);
    void SetColor(Color InColor, Color OutColor);
    void UpdataAlpha(float alpha) { NumberMaterial().SetFloat("_Alpha", alpha); }

private:
    Material& NumberMaterial() const { return *Owner().Get<Mesh>()->OwnMaterial(); }

    ENGINE_MEMBERS(NumberUV, Component, UVID, tU, tV)
};

// A centred row of two-colour glyphs. Prefab/glyph_number is a ready one.
class NumberAct : public Component {
public:
    Ref<Object> NumberObj;  // the template glyph, which lies outside NumberIn
    Ref<Object> NumberIn;
    int kerning = 24;
    std::vector<Ref<NumberUV>> NumberUVArray;

    void StartNumberAct(const std::string& ActNumber);
    // Also for the glyphs built later.
    void SetColor(Color InColor, Color OutColor);
    void UpdateNumberAlpha(float alpha);
    void ClearAllNumber();

    // What the row shows.
    const std::string& ShownText() const { return text_; }

protected:
    void OnWake() override { NumberObj->SetActive(false); }

private:
    std::string text_;

    ENGINE_MEMBERS(NumberAct, Component, NumberObj, NumberIn, kerning)
};

// A number that pops up, rises, fades and removes itself.
class NumberEffect : public Component {
public:
    Ref<NumberAct> numberAct;

    void StartTextNumber(const std::string& text, Vec3 pos);
    virtual void SetTextNumber(const std::string& text) { numberAct->StartNumberAct(text); }

    ENGINE_MEMBERS(NumberEffect, Component, numberAct)
};

// Shows a sample number in given colours.
class NumberSet : public Component {
public:
    Ref<NumberAct> TNumberAct;
    Color InColor, OutColor;

protected:
    void OnStart() override;

    ENGINE_MEMBERS(NumberSet, Component, TNumberAct, InColor, OutColor)
};
