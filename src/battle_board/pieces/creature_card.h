#pragma once

#include <array>
#include <string>
#include <vector>

#include "battle_board/board/desk_controls.h"
#include "battle_board/detail_hold.h"
#include "battle_board/pieces/piece_change_action.h"
#include "battle_server/protocol/records.h"
#include "visual_effects/numbers/number_act.h"

namespace ClientCore {

// The piece of one creature. The playback moves and changes it; the player taps it to change its stance and holds it
// to read it. It is never destroyed: a dead one is only hidden.
class CreatureCard : public Component {
public:
    Ref<Object> PosTF;                                                     // every motion moves this
    Ref<Object> ShockEffectPos;                                            // shakes, and is hidden by death
    std::array<Ref<Graphic>, 3> PiecePic, PieceOutSide, PieceOutSideGlow;  // one of each for every look
    Ref<NumberAct> AttackNum, HealthNum;
    Ref<Object> AttackRangeObj;
    Ref<Object> SkillIconObj;
    Ref<Graphic> SkillIconImg;
    TexturePtr SecreteTexture, AppendeffectTexture, MultieffectTexture;
    float CardDownZ = 0;

    Kyth::Guid NetId;
    int OwnerPlayerIndex = 0;
    std::string CardId;
    bool IsAlive = true;  // stays set: the server skips the dead among the stances that it is sent
    int DeadType = 0;     // 1: back from the graveyard, and grey
    int Cost = 0;
    std::string DetailType;
    std::string AttackEffectId;
    std::string SecretEffectId;
    int SecretEffectType = 0;
    std::vector<std::string> AppendEffectId;
    std::vector<int> AppendEffectType;  // runs parallel to the ids
    bool isCanChangePieceState = false;
    Ref<DeskControl> OwnerDesk;

    int Attack() const { return attack_; }
    void SetAttack(int attack);  // not below 0
    int Health() const { return health_; }
    void SetHealth(int health);
    const std::string& AttackType() const { return attack_type_; }
    void SetAttackType(std::string_view type);
    // The stance as its owner means it: 0 attack, 1 defence, 2 building.
    int Status() const { return MirroredForOpponent(change_action_->GetPieceType()); }
    void SetStatus(int status);

    // Also joins the local player's BoardCards.
    void SetCardData(const MessageProtocol::OnSummonCreatureInfo& msg);
    void UpdateAttributes(const MessageProtocol::OnUpdateCreatureAttributesInfo& msg);
    void UntiConversion(const std::string& cardId);

    void MoveField(Vec3 start, Vec3 end, Action onStart, Action onHit, Action onEnd);
    void CommonMove(Vec3 start, Vec3 end, Action onStart, Action onHit, Action onEnd);
    void OnReadyAttack(Vec3 start, Vec3 end, Action onStart, Action onHit, Action onEnd);
    void OnAttack(Vec3 start, Vec3 end, Action onStart, Action onHit, Action onEnd);
    void OnAttackBack(Vec3 start, Vec3 end, Action onStart, Action onHit, Action onEnd);
    void OnBeAttack();
    // Type 0 dies and goes to the graveyard; any other is exiled.
    void OnDeath(int deadType, Action onEnd);

    void OnAddSecretEffect(std::string id, int type);
    void OnAddAppendEffect(std::string id, int type);
    void OnRemoveOneSecretEffect(const std::string& id);
    void OnRemoveOneAppendEffect(const std::string& id);
    void OnRemoveAllSecretEffect() { OnAddSecretEffect("", 0); }
    void OnRemoveAllAppendEffect();
    void CheckSkillIconStatus();

    void SetClickStatus(bool allowed);
    void OnStartTurn();
    void OnStopTurn() { SetClickStatus(false); }
    void OnPieceTypeChangeAction();

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool IsLocal() const;
    int MirroredForOpponent(int stance) const;
    void Become(const KythCore::Card& card);
    void ShowOwnerColors();
    void ShowPicture(const KythCore::Card& card, bool five_star);
    bool UseMaterial(const std::string& id);
    void PlaceOn(int row, int column);
    void ShowDetail();

    int attack_ = 0;
    int health_ = 0;
    std::string attack_type_;
    Ref<PieceChangeAction> change_action_;
    DetailHold detail_;
    Vec3 press_point_{0};

    ENGINE_MEMBERS(CreatureCard, Component, PosTF, ShockEffectPos, PiecePic, PieceOutSide, PieceOutSideGlow, AttackNum,
                   HealthNum, AttackRangeObj, SkillIconObj, SkillIconImg, SecreteTexture, AppendeffectTexture,
                   MultieffectTexture, CardDownZ)
};

}  // namespace ClientCore
