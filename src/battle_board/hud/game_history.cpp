/*
 * Builds the list of what was played in a battle. GameHistoryManager turns a card or skill into a
 * HistoryEntry with its sentence, AddRow copies a row model to the head of the list, and the row
 * then fills in its own picture, words and cost. The row also passes the id to its
 * HistoryCardPointControl, which opens the detail overlay on a press and holds scrolling off until
 * the release.
 */
#include "battle_board/hud/game_history.h"

#include "battle_board/scene_instance.h"
#include "shell/game.h"
#include "story/hints/area_description_ctrl.h"

namespace {

// "<hero> <verb> <what>"
std::string Deed(bool is_local, std::string_view verb_key, const std::string& what) {
    const MySingleton& user = MySingleton::Instance();
    // The hero is the protagonist for the local side and the boss for the other; an unknown
    // character leaves the name blank.
    const auto* hero = AppConfig().CharacterData.GetCharacter(is_local ? user.ProtagonistID : user.BossID);
    return fmt::format("{} {} {}", hero ? hero->CharacterName : "", UiText(verb_key), what);
}

void EnableScrolling(bool enabled) {
    const Ref<GameHistoryManager> history = GameHistoryManager::Instance;
    if (history && history->ScrollRectControl) history->ScrollEnable(enabled);
}

}  // namespace

void HistoryCardPointControl::Set(std::string id, int deadType, bool isSkill) {
    CardID = std::move(id);
    DeadType = deadType;
    IsSkill = isSkill;
}

void HistoryCardPointControl::OnPointerDown(const PointerEvent&) {
    // An entry without an id, like those that GameHistoryTest adds, has no detail to open.
    if (CardID.empty()) return;
    if (IsSkill) {
        detail_.Open().SetSkill(CardID, DetailHold::kShade, 0, 0);
    } else {
        detail_.Open().SetUniqueCard(CardID, DetailHold::kShade, false, false, true, 1.0f - DeadType, 0, 0);
    }
    EnableScrolling(false);
}

void HistoryCardPointControl::Release() {
    // Scrolling is switched back on only if this row had opened the overlay, so a stray release
    // changes nothing.
    if (detail_.Release()) EnableScrolling(true);
}

void HistoryCardPoint::StartHistoryObject(const HistoryEntry& entry) {
    Material& picture = *PiecePic->OwnMaterial();
    picture.SetMainTexture(entry.Picture);
    picture.SetFloat("_saturationB", 1.0f - entry.DeadType);
    picture.SetTexture("_Shape", entry.IsSkill ? SkillPiecePic : CardPiecePic);
    Piece->OwnMaterial()->SetColor("_Color", entry.IsLocal ? Engine::kWhite : Color{1, 0, 0});
    Piece->Picture = entry.IsSkill ? SkillPiece : CardPiece;
    Explanation->SetText(entry.Words);
    EnergyNumber->SetText(std::to_string(entry.Cost));
    CardControl->Set(entry.Id, entry.DeadType, entry.IsSkill);
}

void HistoryCheckPoint::StartHistoryCheckpoint(int type) {
    constexpr std::array kKeys{"Battle_UI_15", "Battle_UI_16", "Battle_UI_17"};
    // A type outside 0 to 2 keeps the text that the row model came with.
    if (type >= 0 && type < std::ssize(kKeys)) CheckpointText->SetText(UiText(kKeys[type]));
}

void GameHistoryCtrl::AddCheckPoint(int type) {
    // The member HistoryCheckPoint is the row model and hides the class of the same name, hence
    // the leading colons.
    AddRow(HistoryCheckPoint)->Get<::HistoryCheckPoint>()->StartHistoryCheckpoint(type);
}

void GameHistoryCtrl::AddCardPoint(const HistoryEntry& entry) {
    AddRow(HistoryCardPoint)->Get<::HistoryCardPoint>()->StartHistoryObject(entry);
}

Ref<Object> GameHistoryCtrl::AddRow(Ref<Object> model) {
    const Ref<Object> row = Object::Copy(model, HistoryIn);
    // New rows go in at index 0, so the last child is the oldest. With a TotalPoint of 20, the
    // 21st row pushes out the first.
    row->SetSiblingIndex(0);
    if (HistoryIn->ChildCount() > TotalPoint) {
        const Ref<Object> oldest = HistoryIn->Child(HistoryIn->ChildCount() - 1);
        // Detaching takes the row out of the child count at once, whenever the destruction itself
        // takes effect.
        oldest->SetParent(nullptr);
        oldest->Destroy();
    }
    return row;
}

void GameHistoryManager::OnWake() {
    // Only the object that becomes the Instance listens for hints; one that fails the claim adds
    // no handler.
    if (ClaimInstance(Instance, *this)) AreaDescriptionCtrl::OnHintBegins().Add(this, [this] { OnHide(); });
}

void GameHistoryManager::UseCardInfo(bool isLocal, const KythCore::Card& card, int deadType) {
    // Two texts are needed because the sentence goes on after the card's name.
    AddCard(isLocal, card, deadType, Deed(isLocal, "Battle_UI_12", card.Name) + " " + UiText("Battle_UI_13"));
}

void GameHistoryManager::UseSkillCardInfo(bool isLocal, const KythCore::Card& card, int deadType) {
    AddCard(isLocal, card, deadType, Deed(isLocal, "Battle_UI_14", card.Name));
}

void GameHistoryManager::UseSkillInfo(bool isLocal, const KythCore::Skill& skill, int deadType) {
    const KythCore::SkillLanguage* texts = AppConfig().SkillLanguageCollection.Find(skill.Id);
    AddCardPoint({.IsLocal = isLocal,
                  .IsSkill = true,
                  .Picture = Assets::SkillImage.Find(skill.Id),
                  .Words = Deed(isLocal, "Battle_UI_14", texts ? texts->Name : ""),
                  .Cost = skill.Cost,
                  .Id = skill.Id,
                  .DeadType = deadType});
}

void GameHistoryManager::AddCard(bool is_local, const KythCore::Card& card, int dead_type, std::string words) {
    AddCardPoint({.IsLocal = is_local,
                  .Picture = Assets::PieceImage.Find(card.PSID),
                  .Words = std::move(words),
                  .Cost = card.Cost,
                  .Id = card.Id,
                  .DeadType = dead_type});
}

void GameHistoryTest::OnStart() {
    constexpr std::array kMarks{0, 1, 1, 0};
    constexpr int kEntries = 23, kEntriesPerMark = 6;
    const std::array pictures{T1, T2, T3, T4, T5};
    for (int i = 0; i < kEntries; ++i) {
        // Marks fall at i = 0, 6, 12 and 18, so four marks cover up to 24 entries; more would read
        // past the end of kMarks.
        if (i % kEntriesPerMark == 0) GameHistoryCtrl->AddCheckPoint(kMarks[i / kEntriesPerMark]);
        // Every fifth entry, at i = 4, 9, 14 and 19, is shown as a skill and takes the last
        // picture.
        const bool is_skill = i % pictures.size() == pictures.size() - 1;
        GameHistoryCtrl->AddCardPoint({.IsLocal = kMarks[i / kEntriesPerMark] == HistoryCheckPoint::kLocalTurn,
                                       .IsSkill = is_skill,
                                       .Picture = pictures[i % pictures.size()],
                                       .Words = is_skill ? "英雄 使用了 技能" : "英雄 召喚了 生物 到場上",
                                       .Cost = i < 20 ? i + 1 : i + 2});
    }
}
