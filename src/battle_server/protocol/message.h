#pragma once

#include <any>
#include <concepts>
#include <string>

#include "battle_server/protocol/operations.h"
#include "battle_server/protocol/records.h"

namespace MessageProtocol {

// CodeOf(record) is the operation that the record belongs to.
#define KYTH_SERVER_CODE(name, code) \
    constexpr OperationToServer CodeOf(const name##Info&) { return OperationToServer::name; }
#define KYTH_CLIENT_CODE(name, code) \
    constexpr OperationToClient CodeOf(const name##Info&) { return OperationToClient::name; }
KYTH_OPERATIONS_TO_SERVER(KYTH_SERVER_CODE)
KYTH_OPERATIONS_TO_CLIENT(KYTH_CLIENT_CODE)
#undef KYTH_SERVER_CODE
#undef KYTH_CLIENT_CODE

template <class Info, class Operation>
concept RecordOf = requires(const Info& record) {
    { CodeOf(record) } -> std::same_as<Operation>;
};

// Any one record of a direction, owned by value. A record converts to it.
template <class Operation>
class Message {
public:
    template <RecordOf<Operation> Info>
    Message(Info record) : code_(CodeOf(record)), record_(std::move(record)) {}

    Operation Code() const { return code_; }
    std::string_view Name() const { return NameOf(code_); }

    // The record, or null when it is of another operation.
    template <class Info>
    const Info* As() const {
        return std::any_cast<Info>(&record_);
    }

private:
    Operation code_;
    std::any record_;
};

using ServerMessage = Message<OperationToServer>;  // to the server
using ClientMessage = Message<OperationToClient>;  // to a player

// The indented JSON of the record.
std::string ToJson(const ServerMessage& message);
std::string ToJson(const ClientMessage& message);

// Throws Kyth::JsonError for a code outside the table, or a text that is not an object of the record's shape.
// A disconnection has no body, and its text is not looked at.
ServerMessage FromJson(OperationToServer code, std::string_view json);
ClientMessage FromJson(OperationToClient code, std::string_view json);

// A battle server: one handler for each operation, named after it.
class IMessageToServer {
public:
    virtual ~IMessageToServer() = default;
#define KYTH_HANDLER(name, code) virtual void name(Kyth::Guid sender, const name##Info& message) = 0;
    KYTH_OPERATIONS_TO_SERVER(KYTH_HANDLER)
#undef KYTH_HANDLER
};

// A player: one handler for each message, named after it.
class IMessageToClient {
public:
    virtual ~IMessageToClient() = default;
#define KYTH_HANDLER(name, code) virtual void name(const name##Info& message) = 0;
    KYTH_OPERATIONS_TO_CLIENT(KYTH_HANDLER)
#undef KYTH_HANDLER
};

// A base for players that care about only some of the messages.
class SelectiveClient : public IMessageToClient {
public:
#define KYTH_HANDLER(name, code) \
    void name(const name##Info&) override {}
    KYTH_OPERATIONS_TO_CLIENT(KYTH_HANDLER)
#undef KYTH_HANDLER
};

// Calls the handler that is named after the message.
void Dispatch(Kyth::Guid sender, const ServerMessage& message, IMessageToServer& server);
void Dispatch(const ClientMessage& message, IMessageToClient& client);

}  // namespace MessageProtocol
