#pragma once

#include <string>

#include "data/api/http_messages.h"
#include "standin/api/account_store.h"
#include "standin/api/catalog.h"
#include "standin/api/collection_service.h"

namespace StandIn {

// Everything before the WebSocket opens: notices, version, registration and sign-in.
class LoginService {
public:
    LoginService(AccountStore& store, const Catalog& catalog, const CollectionService& collection,
                 std::string publisher_key)
        : store_(store), catalog_(catalog), collection_(collection), publisher_key_(std::move(publisher_key)) {}

    SystemPostResponse SystemPost(const SystemPostAsk& ask);
    VersionResponse Version(const VersionAsk& ask);
    GetRegisterResponse GetRegister(const GetRegisterAsk& ask);
    GetRegisterResponse GetRegisterWithRemember(const GetRegisterWithRememberAsk& ask);
    SetUserNameResponse SetUserName(const SetUserNameAsk& ask);
    GetLoginResponse GetLogin(const GetLoginAsk& ask);

private:
    Account AccountOfGuid(const std::string& guid);
    void CheckPublisherLogin(const GetRegisterAsk& ask) const;

    AccountStore& store_;
    const Catalog& catalog_;
    const CollectionService& collection_;
    std::string publisher_key_;
};

}  // namespace StandIn
