#include "standin/api/login_service.h"

#include <openssl/crypto.h>

#include <cmath>
#include <ctime>

#include "core/text.h"
#include "data/api/name_filter.h"
#include "data/api/payload_cipher.h"
#include "standin/api/refusal.h"

namespace StandIn {
namespace {

constexpr double kPublisherSignLifeSeconds = 600;
constexpr std::size_t kMaxNameLength = 16;
constexpr std::size_t kMaxLanguageLength = 8;

}  // namespace

SystemPostResponse LoginService::SystemPost(const SystemPostAsk& ask) {
    SystemPostResponse response;
    for (const Catalog::Notice& notice : catalog_.Notices) {
        response.system_array.push_back({notice.Blocking ? 1 : 0, notice.Url,
                                         InLanguage(notice.Title, ask.user_language),
                                         InLanguage(notice.Message, ask.user_language)});
    }
    return response;
}

VersionResponse LoginService::Version(const VersionAsk&) { return {{}, catalog_.Version, catalog_.UpdateUrl}; }

GetRegisterResponse LoginService::GetRegister(const GetRegisterAsk& ask) {
    std::optional<Account> account;
    if (!ask.userid.empty()) {
        CheckPublisherLogin(ask);
        account = store_.FindByPublisherUser(ask.userid);
    }
    if (!account) account = store_.Create(ask.userid);
    return {{}, account->Issue(Credential::Guid), account->Issue(Credential::RememberCode)};
}

GetRegisterResponse LoginService::GetRegisterWithRemember(const GetRegisterWithRememberAsk& ask) {
    std::optional<Account> account = store_.Find(Credential::RememberCode, ask.user_remember_guid);
    if (!account) throw Refusal("找不到对应的账号。\nNo account has this code.");
    return {{}, account->Issue(Credential::Guid), ask.user_remember_guid};
}

SetUserNameResponse LoginService::SetUserName(const SetUserNameAsk& ask) {
    Account account = AccountOfGuid(ask.user_guid);
    const std::string& name = ask.user_name;
    if (Kyth::DecodeUtf8(name).size() > kMaxNameLength) throw Refusal("名称太长。\nThis name is too long.");
    if (name.empty() || WithoutRejectedCharacters(name) != name || catalog_.HoldsForbiddenWord(name)) {
        throw Refusal("无法使用这个名称。\nThis name cannot be used.");
    }
    account.SetName(name);
    return {};
}

GetLoginResponse LoginService::GetLogin(const GetLoginAsk& ask) {
    Account account = AccountOfGuid(ask.user_guid);
    const std::string language = ask.user_language.substr(0, kMaxLanguageLength);
    // The starter decks are named in the player's language, which a registration does not tell.
    if (account.Cards().empty()) collection_.GiveStarterKit(account, language);
    if (account.Name().empty()) account.SetName("Player" + Kyth::PadNumber(account.Id(), 4));
    account.ClearNewMarks();

    GetLoginResponse response;
    response.user_token_id = account.Issue(Credential::Token, language);
    response.user_id = std::to_string(account.Id());
    response.user_name = account.Name();
    response.user_gold = account.Balance(Currency::Gold);
    response.user_diamond = account.Balance(Currency::Diamond);
    response.user_is_device_binding = account.HasPublisherLogin() ? 1 : 0;
    return response;
}

// This is the only way for a sign-in to answer 0, on which the client forgets its account.
Account LoginService::AccountOfGuid(const std::string& guid) {
    std::optional<Account> account = store_.Find(Credential::Guid, guid);
    if (!account) throw Refusal("服务器上没有这个账号。\nThe server does not know this account.");
    return *account;
}

void LoginService::CheckPublisherLogin(const GetRegisterAsk& ask) const {
    if (std::abs(ask.timestamp - static_cast<double>(std::time(nullptr))) <= kPublisherSignLifeSeconds) {
        const std::string expected =
            PayloadCipher::SignPublisherLogin(ask.userid, static_cast<std::int64_t>(ask.timestamp), publisher_key_);
        if (ask.sign.size() == expected.size() &&
            CRYPTO_memcmp(ask.sign.data(), expected.data(), expected.size()) == 0) {
            return;
        }
    }
    throw Refusal("无法验证发行商账号。\nThe publisher's sign-in could not be verified.");
}

}  // namespace StandIn
