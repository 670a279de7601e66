/*
 * Turns a string into a row of glyph meshes, each showing one atlas cell through its material's
 * offsets. StartNumberAct rebuilds the row by copying the template for each character; SetColor
 * and UpdateNumberAlpha then reach the glyphs through NumberUVArray. A pop-up runs tweens on such
 * a row and destroys its own object once the fade ends.
 */
#include "visual_effects/numbers/number_act.h"

#include "core/text.h"

using Effect::Scaled;

// The cell is the character's index in kCells, so the order there must match the atlas. A string
// of several characters keeps the previous cell. An empty one needs its own test, because `find`
// would place it at 0; it gets the blank, cell 15, as unknown characters do.
void NumberUV::SetNumber(const std::string& Number) {
    constexpr std::string_view kCells = "0123456789+-GSN ";
    if (Kyth::DecodeUtf8(Number).size() > 1) {
        Log::Error("Error:Number.Length > 1");
    } else if (const std::size_t cell = kCells.find(Number); !Number.empty() && cell != std::string_view::npos) {
        UVID = static_cast<int>(cell);
    } else {
        Log::Error("no glyph for \"{}\"", Number);
        UVID = static_cast<int>(kCells.find(' '));
    }
    // Rows count from the top but the offset from the bottom: on a 4 by 4 atlas "5" is column 1,
    // row 1, giving (0.25, 0.5).
    const Vec2 offset = Vec2(UVID % tU, tV - 1 - UVID / tU) / Vec2(tU, tV);
    NumberMaterial().SetFloat("_OffsetX", offset.x);
    NumberMaterial().SetFloat("_OffsetY", offset.y);
}

void NumberUV::SetColor(Color InColor, Color OutColor) {
    NumberMaterial().SetColor("_InColor", InColor);
    NumberMaterial().SetColor("_OutColor", OutColor);
}

void NumberAct::StartNumberAct(const std::string& ActNumber) {
    text_ = std::string(ActNumber);
    const std::u32string characters = Kyth::DecodeUtf8(text_);
    NumberIn->DestroyChildren();
    NumberUVArray.clear();
    // Centres the row on zero: three characters at kerning 24 stand at -24, 0 and 24.
    int x = -(kerning * (static_cast<int>(characters.size()) - 1) / 2);
    for (const char32_t character : characters) {
        const Ref<Object> glyph = Object::Copy(NumberObj, NumberIn);
        glyph->SetActive(true);
        glyph->SetLocalPosition({std::exchange(x, x + kerning), 0, 0});
        NumberUVArray.emplace_back(glyph->Get<NumberUV>())->SetNumber(Kyth::EncodeUtf8({&character, 1}));
    }
}

void NumberAct::SetColor(Color InColor, Color OutColor) {
    NumberObj->Get<NumberUV>()->SetColor(InColor, OutColor);
    for (const Ref<NumberUV>& glyph : NumberUVArray) glyph->SetColor(InColor, OutColor);
}

void NumberAct::UpdateNumberAlpha(float alpha) {
    for (const Ref<NumberUV>& glyph : NumberUVArray) glyph->UpdataAlpha(alpha);
}

void NumberAct::ClearAllNumber() { StartNumberAct(""); }

void NumberEffect::StartTextNumber(const std::string& text, Vec3 pos) {
    SetTextNumber(text);
    Owner().SetPosition(pos);
    Object& row = numberAct->Owner();
    row.SetLocalScale({2, 2, 1});
    MoveLocalTo(row, {0, 25, 0}, Scaled(2)).SetEase(Ease::OutCirc);
    ScaleTo(row, Vec3(1), Scaled(0.8f)).SetEase(Ease::OutElastic);
    // Waits one scaled second and fades for another, so the fade ends together with the two-second
    // rise.
    TweenValue(1.0f, 0, Scaled(1), [this](float alpha) { numberAct->UpdateNumberAlpha(alpha); })
        .SetDelay(Scaled(1))
        .SetEase(Ease::OutCirc)
        .OnComplete([this] { Owner().Destroy(); });
}

void NumberSet::OnStart() {
    TNumberAct->kerning = 22;
    TNumberAct->SetColor(InColor, OutColor);
    TNumberAct->StartNumberAct("5");
}
