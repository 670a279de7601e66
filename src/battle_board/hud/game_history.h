#pragma once

#include <string>

#include "battle_board/detail_hold.h"
#include "data/tables/card_records.h"

// Shows an entry's card or skill for as long as it is pressed.
class HistoryCardPointControl : public Component, public Engine::PressHandler {
public:
    bool IsSkill = false;
    std::string CardID;
    int DeadType = 0;

    void Set(std::string id, int deadType, bool isSkill);
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { Release(); }

protected:
    void OnDisable() override { Release(); }

private:
    void Release();

    DetailHold detail_;
};

// What one entry of the history says.
struct HistoryEntry {
    bool IsLocal = true;
    bool IsSkill = false;
    TexturePtr Picture;
    std::string Words;
    int Cost = 0;
    std::string Id;  // of the card or skill; without one the entry ignores a press
    int DeadType = 0;
};

// The row of a card or skill that was used.
class HistoryCardPoint : public Component {
public:
    Ref<HistoryCardPointControl> CardControl;
    Ref<Sprite> PiecePic, Piece;  // the picture and its frame
    Ref<Text> Explanation, EnergyNumber;
    TexturePtr SkillPiece, SkillPiecePic, CardPiece, CardPiecePic;  // their shapes

    void StartHistoryObject(const HistoryEntry& entry);

    ENGINE_MEMBERS(HistoryCardPoint, Component, CardControl, PiecePic, Piece, Explanation, EnergyNumber, SkillPiece,
                   SkillPiecePic, CardPiece, CardPiecePic)
};

// The row that marks the start of the match or of a turn.
class HistoryCheckPoint : public Component {
public:
    enum Type { kLocalTurn = 0, kOpponentTurn = 1, kMatchStart = 2 };

    Ref<Text> CheckpointText;

    void StartHistoryCheckpoint(int type);

    ENGINE_MEMBERS(HistoryCheckPoint, Component, CheckpointText)
};

// A strip of the latest rows, newest first.
class GameHistoryCtrl : public Component {
public:
    Ref<Object> HistoryIn;
    Ref<Object> HistoryCardPoint, HistoryCheckPoint;  // templates
    int TotalPoint = 20;

    void AddCheckPoint(int type);
    void AddCardPoint(const HistoryEntry& entry);

private:
    Ref<Object> AddRow(Ref<Object> model);

    ENGINE_MEMBERS(GameHistoryCtrl, Component, HistoryIn, HistoryCardPoint, HistoryCheckPoint, TotalPoint)
};

// The battle's history panel. It is filled whether it is shown or not.
class GameHistoryManager : public GameHistoryCtrl {
public:
    static inline Ref<GameHistoryManager> Instance;

    Ref<Object> AllObject;
    Ref<ScrollView> ScrollRectControl;

    void OnShow() { AllObject->SetActive(true); }
    void OnHide() { AllObject->SetActive(false); }
    void OnCloseButtonPressed() { OnHide(); }
    void ScrollEnable(bool status) { ScrollRectControl->SetEnabled(status); }

    void UseCardInfo(bool isLocal, const KythCore::Card& card, int deadType);
    void UseSkillCardInfo(bool isLocal, const KythCore::Card& card, int deadType);
    void UseSkillInfo(bool isLocal, const KythCore::Skill& skill, int deadType);

protected:
    void OnWake() override;
    void OnStart() override { OnHide(); }

private:
    void AddCard(bool is_local, const KythCore::Card& card, int dead_type, std::string words);

    ENGINE_MEMBERS(GameHistoryManager, GameHistoryCtrl, AllObject, ScrollRectControl, OnCloseButtonPressed)
};

// Fills a strip with more samples than it keeps, for work on its look.
class GameHistoryTest : public Component {
public:
    Ref<::GameHistoryCtrl> GameHistoryCtrl;
    TexturePtr T1, T2, T3, T4, T5;

protected:
    void OnStart() override;

    ENGINE_MEMBERS(GameHistoryTest, Component, GameHistoryCtrl, T1, T2, T3, T4, T5)
};
