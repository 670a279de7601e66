/*
 * Keeps a board piece's values and look in step, and turns touches into a stance change or a
 * detail view. A summon sets owner and card; later updates overwrite the values, and a conversion
 * replaces the card while owner and cell stay. PieceChangeAction stores the stance as it is drawn,
 * so an owner's stance is mirrored on the way in and out. Motions are handed to TweenUtils with
 * their callbacks, and turn events open and close the piece for tapping.
 */
#include "battle_board/pieces/creature_card.h"

#include "battle_board/board/desk_manager.h"
#include "battle_board/board/down_circle.h"
#include "battle_board/hud/game_ui_manager.h"
#include "battle_board/table_lookups.h"
#include "battle_client/custom_client_manager.h"
#include "battle_client/game_event.h"
#include "battle_client/player.h"
#include "shell/game.h"
#include "shell/widgets/event_listeners.h"
#include "visual_effects/card_effect_utils.h"
#include "visual_effects/catalogue/effect_classified_singleton.h"
#include "visual_effects/tweens/tween_utils.h"

namespace ClientCore {
namespace {

struct OwnerColors {
    Color Rim, GlowIn, GlowOut;
};
constexpr OwnerColors kLocalColors{{1, 1, 1}, {0.5f, 1, 0.62f}, {0.7f, 1, 1}};
constexpr OwnerColors kOpponentColors{{0.65f, 0, 0}, {1, 0, 0}, {1, 0.65f, 0.3f}};

constexpr int kFiveStars = 5;

Player& LocalPlayer() { return *CustomClientManager::Instance->GetLocalPlayer(); }

}  // namespace

void CreatureCard::OnWake() {
    change_action_ = Owner().Get<PieceChangeAction>();
    // With false the check stops before it asks for the local player, so waking does not need one.
    SetClickStatus(false);
    CheckSkillIconStatus();

    TTEventListener& listener = *TTEventListener::Get(Owner());
    // The press callbacks carry no pointer position, so it is kept here for the circle that
    // appears when the hold begins.
    listener.onDown.Add(this,
                        [this](const PointerEvent& event) { press_point_ = ToolScript::GetWorldPos(event.Position); });
    listener.onStartPress.Add(
        this, [this](Ref<Object>) { DownCircleManager::Instance().SetDownCircle(press_point_, 0, 0.3f); });
    listener.onPress.Add(this, [this](Ref<Object>) { ShowDetail(); });
    listener.onClick.Add(this, [this](const PointerEvent&) {
        if (LocalPlayer().IsDeffence == 1) OnPieceTypeChangeAction();
    });
    listener.onUp.Add(this, [this](const PointerEvent&) {
        DownCircleManager::Instance().Hide();
        detail_.Release();
    });
}

void CreatureCard::OnEnable() {
    GameEvent::StartTurnEvent().Add(this, [this] { OnStartTurn(); });
    GameEvent::StopTurnEvent().Add(this, [this] { OnStopTurn(); });
}

void CreatureCard::OnDisable() {
    GameEvent::StartTurnEvent().Remove(this);
    GameEvent::StopTurnEvent().Remove(this);
    // A piece hidden while it is held might get no onUp, so the detail view is let go here too.
    detail_.Release();
}

// ---- Values

void CreatureCard::SetAttack(int attack) {
    attack_ = std::max(attack, 0);
    AttackNum->StartNumberAct(std::to_string(attack_));
}

void CreatureCard::SetHealth(int health) {
    health_ = health;
    HealthNum->StartNumberAct(std::to_string(health_));
}

void CreatureCard::SetAttackType(std::string_view type) {
    attack_type_ = type;
    AttackRangeObj->SetActive(type == KythCore::kRangedAttack);
}

void CreatureCard::SetStatus(int status) {
    // A stance outside 0 to 2 is logged and the old one stays. For an opponent's piece, 0 is drawn
    // as look 1, pointing down.
    if (status < 0 || status > PieceChangeAction::kBuilding) return Log::Error("a piece has no stance {}", status);
    change_action_->SetPieceType(MirroredForOpponent(status));
}

bool CreatureCard::IsLocal() const { return OwnerPlayerIndex == LocalPlayer().playerIndex; }

// An attacker points the way it marches, which for the opponent's is down.
int CreatureCard::MirroredForOpponent(int stance) const {
    // Since 1 - (1 - s) is s, the same function turns the look back into the owner's stance in
    // Status(). A building, 2, has to bypass it, or it would become -1.
    return IsLocal() || stance == PieceChangeAction::kBuilding ? stance : 1 - stance;
}

// ---- Set-up

void CreatureCard::SetCardData(const MessageProtocol::OnSummonCreatureInfo& msg) {
    // Owner and DeadType come before the calls below: colours, stance and tap state depend on the
    // owner, and the picture's saturation on DeadType.
    CardId = msg.CardId;
    OwnerPlayerIndex = msg.CardOwnerIndex;
    DeadType = msg.DeadStatusType;
    if (OwnerPlayerIndex != 0 && OwnerPlayerIndex != 1) Log::Error("擁有者的序列號不等於0 或者不等於1，請檢查錯誤");
    ShowOwnerColors();
    LocalPlayer().AddCardToBoard(this);
    PlaceOn(msg.BoardX, msg.BoardY);

    const KythCore::Card card = CardOrBlank(CardId);
    Become(card);
    // PorS 1 asks for a material of the card's own, 0 for a plain texture. Any other number leaves
    // the picture as it was, with the card's values already set.
    if (card.PorS == 0 || card.PorS == 1) return ShowPicture(card, card.PorS == 1);
    Log::Error("{} 的card.PorS: 有預期外的參數，請檢查: {}", card.Name, card.PorS);
}

void CreatureCard::UntiConversion(const std::string& cardId) {
    CardId = cardId;
    const KythCore::Card card = CardOrBlank(CardId);
    Become(card);
    // The old card may have left its own material on the surfaces, so the default one goes back
    // before ShowPicture writes a texture into it.
    if (card.Rarity != kFiveStars) UseMaterial("default");
    ShowPicture(card, card.Rarity == kFiveStars);
    OnRemoveAllSecretEffect();
    OnRemoveAllAppendEffect();
}

void CreatureCard::UpdateAttributes(const MessageProtocol::OnUpdateCreatureAttributesInfo& msg) {
    PlaceOn(msg.BoardX, msg.BoardY);
    SetAttack(msg.Attack);
    SetHealth(msg.Health);
    Cost = msg.Cost;
    SetAttackType(msg.AttackType);
    SetStatus(msg.PieceStatus);
    CheckSkillIconStatus();
    if (!msg.IsAlive) Owner().SetActive(false);
}

void CreatureCard::Become(const KythCore::Card& card) {
    DetailType = card.DetailType;
    SetStatus(DetailType == KythCore::kBuilding ? PieceChangeAction::kBuilding : 0);
    SetAttack(card.Attack);
    SetHealth(card.Health);
    Cost = card.Cost;
    SetAttackType(card.AttackType);
    AttackEffectId = card.AttackEffectId;
    AttackNum->SetColor(Engine::kBlack, {1, 0.8f, 0.6f});
    HealthNum->SetColor(Engine::kWhite, {0.6f, 0, 0});
    // A piece that arrives during the local turn has missed the start event, so it takes its tap
    // state from the player. DetailType must be set by now, because buildings are refused.
    if (IsLocal()) SetClickStatus(LocalPlayer().IsOperating);
}

void CreatureCard::ShowOwnerColors() {
    const OwnerColors& colors = IsLocal() ? kLocalColors : kOpponentColors;
    for (const Ref<Graphic>& rim : PieceOutSide) rim->OwnMaterial()->SetColor("_Color", colors.Rim);
    for (const Ref<Graphic>& glow : PieceOutSideGlow) {
        glow->OwnMaterial()->SetColor("_InColor", colors.GlowIn);
        glow->OwnMaterial()->SetColor("_OutColor", colors.GlowOut);
    }
}

void CreatureCard::ShowPicture(const KythCore::Card& card, bool five_star) {
    // The material is looked up for five-star cards alone, and put on the surfaces if found. If
    // not, the card falls back to the plain texture under the same id.
    const bool is_plain = !five_star || !UseMaterial(card.PSID);
    for (const Ref<Graphic>& surface : PiecePic) {
        if (is_plain) surface->OwnMaterial()->SetMainTexture(Assets::PieceImage.Find(card.PSID));
        // DeadType 0 gives 1, full colour; DeadType 1 gives 0, grey.
        surface->OwnMaterial()->SetFloat("_saturationB", 1.0f - DeadType);
    }
}

bool CreatureCard::UseMaterial(const std::string& id) {
    const MaterialPtr material = Assets::FiveStarPieceMaterial.Find(id);
    if (!material) return false;
    for (const Ref<Graphic>& surface : PiecePic) surface->SetMaterial(material);
    return true;
}

void CreatureCard::PlaceOn(int row, int column) {
    const Ref<DeskControl> cell = DeskManager::Instance->CellAt(row, column);
    // Without a cell the piece keeps its old cell and position. Otherwise it takes the cell's x
    // and y, but CardDownZ as its depth.
    if (!cell) return Log::Error("the board has no cell {}:{}", row, column);
    OwnerDesk = cell;
    PosTF->SetPosition({Vec2(cell->Owner().Position()), CardDownZ});
}

// ---- Motions

void CreatureCard::MoveField(Vec3 start, Vec3 end, Action onStart, Action onHit, Action onEnd) {
    TweenUtils::OnMove(PosTF, start, end, onStart, onHit, onEnd);
}

void CreatureCard::CommonMove(Vec3 start, Vec3 end, Action onStart, Action onHit, Action onEnd) {
    TweenUtils::OnAdvancing(PosTF, start, end, onStart, onHit, onEnd);
}

void CreatureCard::OnReadyAttack(Vec3 start, Vec3 end, Action onStart, Action onHit, Action onEnd) {
    TweenUtils::OnReadyAttack(PosTF, start, end, onStart, onHit, onEnd);
}

void CreatureCard::OnAttack(Vec3 start, Vec3 end, Action onStart, Action onHit, Action onEnd) {
    TweenUtils::OnAttack(PosTF, start, end, onStart, onHit, onEnd);
}

void CreatureCard::OnAttackBack(Vec3 start, Vec3 end, Action onStart, Action onHit, Action onEnd) {
    TweenUtils::OnAttackBack(PosTF, start, end, onStart, onHit, onEnd);
}

void CreatureCard::OnBeAttack() {
    // The shake acts on ShockEffectPos and not on PosTF, which a motion may be moving at the same
    // time.
    TweenUtils::OnNoies(ShockEffectPos);
    for (const Ref<Graphic>& surface : PiecePic) TweenUtils::OnTweenColor(surface, {1, 0, 0});
}

void CreatureCard::OnDeath(int deadType, Action onEnd) {
    const bool is_exile = deadType != 0;
    is_exile ? TweenUtils::OnTweenExile(ShockEffectPos) : TweenUtils::OnTweenDeath(ShockEffectPos);

    const Vec3 graveyard = GameUIManager::Instance->GetDeadPos(IsLocal() ? Side::Bottom : Side::Top);
    // Holds copies instead of the component, and reads the position when it runs, so the line to
    // the graveyard starts where the piece is then. An exile has neither sound nor line.
    const Action finish = [is_exile, onEnd, graveyard, piece = PosTF] {
        if (is_exile) return Invoke(onEnd);
        PlaySound("Sound_Effect_Cardbreak");
        Invoke(onEnd);
        EffectClassifiedSingleton::Instance().Classified("DefaultLineBlack", piece->Position(), graveyard);
    };
    // The three surfaces fade together, but the last alone carries finish; otherwise onEnd would
    // be called for each of them.
    for (const Ref<Graphic>& surface : PiecePic) {
        TweenUtils::OnTweenSaturation(surface, 0, "_saturationA", {}, {},
                                      surface == PiecePic.back() ? finish : Action());
    }
}

// ---- Attached effects

void CreatureCard::OnAddSecretEffect(std::string id, int type) {
    // There is room for one secret: a new one replaces the old, and an empty id counts as none.
    SecretEffectId = std::move(id);
    SecretEffectType = type;
    CheckSkillIconStatus();
}

void CreatureCard::OnAddAppendEffect(std::string id, int type) {
    AppendEffectId.push_back(std::move(id));
    AppendEffectType.push_back(type);
    CheckSkillIconStatus();
}

void CreatureCard::OnRemoveOneSecretEffect(const std::string& id) {
    if (SecretEffectId == id) OnRemoveAllSecretEffect();
}

void CreatureCard::OnRemoveOneAppendEffect(const std::string& id) {
    const auto entry = std::ranges::find(AppendEffectId, id);
    if (entry == AppendEffectId.end()) return;
    // The index is taken from entry, so the type goes first; erasing the id would invalidate that
    // iterator. With ids {a, b, a}, removing a leaves {b, a} and their types.
    AppendEffectType.erase(AppendEffectType.begin() + (entry - AppendEffectId.begin()));
    AppendEffectId.erase(entry);
    CheckSkillIconStatus();
}

void CreatureCard::OnRemoveAllAppendEffect() {
    AppendEffectId.clear();
    AppendEffectType.clear();
    CheckSkillIconStatus();
}

void CreatureCard::CheckSkillIconStatus() {
    const bool has_secret = !SecretEffectId.empty();
    // The secret counts as one. With one appended effect it makes 2 and shows the multi-effect
    // icon; a lone effect shows the icon of its kind.
    const std::size_t count = AppendEffectId.size() + has_secret;
    SkillIconObj->SetActive(count > 0);
    if (count == 0) return;
    const TexturePtr& single = has_secret ? SecreteTexture : AppendeffectTexture;
    SkillIconImg->OwnMaterial()->SetMainTexture(count > 1 ? MultieffectTexture : single);
}

// ---- The player's touch

void CreatureCard::SetClickStatus(bool allowed) {
    // A building has no second stance to change to, and a player whose IsDeffence is 0 cannot
    // change any. The glow below follows the result, so it marks the pieces that are open.
    isCanChangePieceState = allowed && DetailType != KythCore::kBuilding && LocalPlayer().IsDeffence != 0;
    for (const Ref<Graphic>& glow : PieceOutSideGlow) glow->Owner().SetActive(isCanChangePieceState);
}

void CreatureCard::OnStartTurn() {
    // The event reaches the pieces of both sides, so the opponent's are left closed here.
    if (IsLocal()) SetClickStatus(true);
}

void CreatureCard::OnPieceTypeChangeAction() {
    if (isCanChangePieceState) change_action_->StartPieceChange();
}

void CreatureCard::ShowDetail() {
    detail_.Open().SetCardStatus({.Life = health_,
                                  .Attack = attack_,
                                  .AttackType = attack_type_,
                                  .CardId = CardId,
                                  .BackgroundAlpha = DetailHold::kShade,
                                  .SecretEffectId = SecretEffectId,
                                  .SecretEffectType = SecretEffectType,
                                  .AppendEffectIds = AppendEffectId,
                                  .AppendEffectTypes = AppendEffectType,
                                  .Saturation = 1.0f - DeadType});
}

}  // namespace ClientCore
