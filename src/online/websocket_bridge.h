#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/json.h"
#include "data/api/payload_cipher.h"
#include "data/api/websocket_messages.h"
#include "engine/scene/event.h"

// The WebSocket API as the screens see it: one static "ask" for each request.
//
// An ask returns at once. When its answer comes, the data is stored in ApplicationManager's Config or in MySingleton,
// and then `yesAction` runs; a failure shows an alert whose accept runs `noAction`. Each API remembers only the actions
// of its latest ask. An action may outlive the screen that gave it, so it should capture a Ref and not `this`.
// The asks do not look at MySingleton's offline switch; without a login token they only log.
class WebSocketBridge {
public:
    using Action = Engine::Action;
    using RewardAction = std::function<void(int sum)>;
    using PairAction = std::function<void(const std::string& battle_type, const std::string& room_id)>;
    using RewardContent = WebSocketMessageProtocol::MissionGetRewardAllAskContent;

    // `action` runs once, at the next open and before the start-up requests.
    static void ToConnect(Action action = {});
    static void ToDisconnect();

    // ---- Cards, decks and the store

    static void GetMyAllCardAsk(Action yesAction = {}, Action noAction = {});
    static void GetMyDeckLimitAsk(Action yesAction = {}, Action noAction = {});
    static void GetMyDeckListAsk(Action yesAction = {}, Action noAction = {});
    static void GetMyDeckAsk(const std::string& deckID, Action yesAction = {}, Action noAction = {});
    // `yesAction` runs before the deck list has been refreshed.
    static void SetMyDeckAsk(const JsonCollection::GetMyDeckClass& data, Action yesAction = {}, Action noAction = {});
    // `yesAction` runs after the deck list has been refreshed.
    static void DeleteMyDeckAsk(const WebSocketMessageProtocol::DeleteMyDeckAskContent& data, Action yesAction = {},
                                Action noAction = {});
    static void GetPackageAsk(Action yesAction = {}, Action noAction = {});
    // `yesAction` runs before the owned cards and the currencies have been refreshed.
    static void BuyCardAsk(const WebSocketMessageProtocol::BuyCardAskContent& content, Action yesAction = {},
                           Action noAction = {});

    // ---- Story, missions and news

    static void GetMapChapterAsk(Action yesAction = {}, Action noAction = {});
    static void ProcessTitleInfoAsk(Action yesAction = {}, Action noAction = {});
    static void SetPassChapterAsk(const WebSocketMessageProtocol::SetPassChapterAskContent& data, Action yesAction = {},
                                  Action noAction = {});
    // Ignored, actions and all, while an earlier one is unanswered.
    static void GetMissionAsk(Action yesAction = {}, Action noAction = {});
    static void GetAchievementAsk(Action yesAction = {}, Action noAction = {});
    static void MissionGetRewardAsk(const RewardContent& content, RewardAction yesAction = {}, Action noAction = {});
    static void MissionGetRewardAllAsk(const RewardContent& content, RewardAction yesAction = {}, Action noAction = {});
    static void DeleteMissionAsk(const WebSocketMessageProtocol::DeleteMissionAskContent& content,
                                 Action yesAction = {}, Action noAction = {});
    static void SystemNewsAsk(Action yesAction = {}, Action noAction = {});

    // True while a request of that API is unanswered.
    static bool IsPending(std::string_view api);
    // True while a request is unanswered that will change the stored story progress.
    static bool IsStoryProgressPending();

    // ---- Leagues. The client never asks for these, though it handles their answers.

    static void BattlePairAsk(const WebSocketMessageProtocol::BattlePairAskContent&, PairAction = {}, Action = {}) {}
    static void BattleUnpairAsk(Action = {}, Action = {}) {}
    static void GetBattleInfoAsk(Action = {}, Action = {}) {}
    static void GetBattleRewardInfoAsk(Action = {}, Action = {}) {}

    // ---- The envelope

    // A fresh request id: the time as a Windows file time, and one digit that counts requests.
    static std::string PkgID();
    // Unix time in milliseconds, eight hours ahead as the server expects it.
    static std::int64_t GetTimeStamp();
    static void SetAESKeyAsk();

    template <class T>
    static std::string JsonToString(const T& record) {
        return Kyth::ToJson(record, Kyth::JsonStyle::Pretty);
    }
    template <class T>
    static T LoadJSONString(std::string_view text) {
        return Kyth::FromJson<T>(text);
    }
    static constexpr auto PBKDF2Sha512GetBytes = PayloadCipher::PBKDF2Sha512GetBytes;
    static constexpr auto ToHexString = PayloadCipher::ToHexString;

    // ---- For WebSocketSingleton

    // With a server key that cannot be used, nothing goes out: the open action does not run, the connection is closed
    // and the player is sent back to the login, as when an answer cannot be taken.
    static void OnOpen();
    static void OnOpenDo();
    static void OnMessageReceived(const std::string& text);
    // No answer will come to anything that was sent so far.
    static void OnConnectionLost();
    // A request that was lost, or could not be sent, is about to go out after all.
    static void OnResend(const std::string& text);
    // The alert after which the game starts again at the login.
    static void AlertAndRestart();
};
