/*
 * Fills in three small widgets: a portrait that reports its name when clicked, a mana bar that
 * grows with its share, and a logo whose material is loaded from a configured path.
 */
#include "shell/widgets/small_widgets.h"

#include "shell/game.h"

namespace {

constexpr float kManaBarGrowth = 42;

}  // namespace

void HeadButton::Init(std::string head_image_name, ChangeHead change_head) {
    head_image_name_ = std::move(head_image_name);
    change_head_ = std::move(change_head);
    HeadBG->Owner().SetActive(false);
    HeadImage->Picture = Assets::SpeakerHead.Find(head_image_name_);
}

void HeadButton::OnPointerClick(const PointerEvent& event) {
    // A click that hit another object, such as a child, is ignored.
    if (event.Hit == &Owner() && change_head_) change_head_(head_image_name_);
}

void ManaDataCtrl::initialize() {
    ManaCardNum = 0;
    ManaLine->SetSizeDelta(Vec2(ManaLine->SizeDelta().x));
    SetProportion(0);
}

void ManaDataCtrl::SetProportion(float proportion) {
    const float width = ManaLine->SizeDelta().x;
    // The bar starts as a square: a width of 10 and a proportion of 0.5 give a height of 10 + 21 =
    // 31.
    ResizeTo(ManaLine, {width, width + kManaBarGrowth * proportion}, SpeedManager::CardEditSceneSpeed)
        .SetId("ManaLineSizeDelta");
}

void LogoUI::OnWake() {
    const std::string path = AppConfig().Paths.LogoLanguageMatPath + MatName;
    Owner().Get<Graphic>()->SetMaterial(Engine::BuiltInResources().Load<Material>(path));
}
