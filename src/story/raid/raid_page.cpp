/*
 * Shows the raid page, where a click on a main unit moves the map to it and slides in the list of
 * its sub units. Both lists are filled with button copies from the stored raid answer, and each
 * button looks up its picture and words by id. The slides of each list run under a fixed id, so a
 * change of page can stop the old ones first.
 */
#include "story/raid/raid_page.h"

#include "shell/game.h"

namespace {

constexpr float kOffScreen = 600;
constexpr char kMainSlide[] = "MainUnit.transform.localPosition";
constexpr char kSubSlide[] = "SubUnit.transform.localPosition";

// A slide-out left running would hide its list when done, even if that list had since been brought
// back.
void KillSlides() {
    KillTweens(kMainSlide);
    KillTweens(kSubSlide);
}

Vec3 AtX(const Object& object, float x) { return {x, object.LocalPosition().y, 0}; }

}  // namespace

void ServerUnitBtnCtrl::StartUnitBtn(std::string id) {
    // The id is kept even if both tables lack it, since OnPointerClick passes it on.
    unitID = std::move(id);
    if (const auto* unit = AppConfig().RaidUnit.GetTrget(unitID)) {
        unitClass = *unit;
        SetUnitPic();
    }
    if (const auto* words = AppConfig().RaidUnitWord.GetRaidUnitWord(unitID)) {
        TitleWord->SetText(words->Title);
        if (isMainUnit) SubWord->SetText(words->Sub);
    }
}

void ServerUnitBtnCtrl::SetUnitPic() {
    // A five-star unit with its own material is finished there; without one it falls back to the
    // piece picture, which the others show on the default material.
    const bool five_star = unitClass.PorS == 1;
    if (const MaterialPtr material = Assets::FiveStarPieceMaterial.Find(five_star ? unitClass.PSID : "default")) {
        UnitPic->SetMaterial(material);
        if (five_star) return;
    }
    UnitPic->OwnMaterial()->SetMainTexture(Assets::PieceImage.Find(unitClass.PSID));
    if (!five_star) Log::Info(unitClass.PSID);
}

void ServerSetUnitSubReward::SetUnitSubReward(int complete, int, int reward_number) {
    CompletionWord->Owner().SetActive(complete != 0);
    CoinPic->SetActive(complete == 0);
    if (complete != 0) return CompletionWord->SetText("Complete");
    RewardNumber->SetText(fmt::format("x {}", reward_number));
}

void MainUnitCtrl::StarMainUnit(const std::vector<JsonCollection::MainUnitClass>& units) {
    InUnit->DestroyChildren();
    for (const auto& unit : units) {
        Object::Copy(MainUnitBtn, InUnit)->Get<ServerUnitBtnCtrl>()->StartUnitBtn(unit.main_raid_id);
    }
}

void SubUnitCtrl::StarSubUnit(const std::vector<JsonCollection::SubUnitClass>& units) {
    InUnit->DestroyChildren();
    for (const auto& unit : units) {
        const Ref<Object> button = Object::Copy(SubUnitBtn, InUnit);
        button->Get<ServerUnitBtnCtrl>()->StartUnitBtn(unit.raid_id);
        button->Get<ServerSetUnitSubReward>()->SetUnitSubReward(unit.complete, unit.reward_type, unit.reward_number);
    }
}

void ServerAllUnitCtrl::StartAllUnit() {
    KillSlides();
    ShowWholeMap();
    isMainUnitPage = true;
    SubUnit->Owner().SetActive(false);
    MainUnit->StarMainUnit(AppConfig().ServerRaid.raid.main_unit_array);
    SlideIn(MainUnit->Owner(), kOffScreen, kMainSlide);
}

void ServerAllUnitCtrl::OnPointerClick(const PointerEvent& event) {
    // Only a direct child of inMainUnit counts; a hit on anything else does nothing.
    if (event.Hit && event.Hit->Parent() == inMainUnit) GoToSubUnits(event.Hit->Get<ServerUnitBtnCtrl>()->UnitID());
}

void ServerAllUnitCtrl::GoToSubUnits(const std::string& main_id) {
    const auto* main_unit = AppConfig().ServerRaid.raid.GetMainUnitClassByID(main_id);
    // An unknown id leaves the page as it is, because nothing has been stopped or moved yet.
    if (!main_unit) return;
    KillSlides();
    if (const auto* place = AppConfig().RaidUnit.GetTrget(main_id)) mapCtrl->MoveMapTo(*place);
    isMainUnitPage = false;
    SubUnit->StarSubUnit(main_unit->sub_unit_array);
    SlideIn(SubUnit->Owner(), kOffScreen, kSubSlide);
    SlideOut(MainUnit->Owner(), -kOffScreen, kMainSlide);
}

void ServerAllUnitCtrl::BackMainUnit() {
    ShowWholeMap();
    if (isMainUnitPage) return;  // slides that still run must reach their ends
    KillSlides();
    isMainUnitPage = true;
    // This mirrors GoToSubUnits: the main list returns from -600, where it went, and the sub list
    // leaves to 600, where it came from.
    SlideIn(MainUnit->Owner(), -kOffScreen, kMainSlide);
    SlideOut(SubUnit->Owner(), kOffScreen, kSubSlide);
}

void ServerAllUnitCtrl::SlideIn(Object& list, float from_x, const char* id) {
    list.SetActive(true);
    list.SetLocalPosition(AtX(list, from_x));
    MoveLocalTo(list, AtX(list, 0), 0.4f).SetEase(Ease::OutBack).SetId(id);
}

void ServerAllUnitCtrl::SlideOut(Ref<Object> list, float to_x, const char* id) {
    MoveLocalTo(list, AtX(*list, to_x), 0.2f).SetId(id).OnComplete([list] { list->SetActive(false); });
}
