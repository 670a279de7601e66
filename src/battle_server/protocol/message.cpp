/*
 * Translates operation codes to names and back, and hands a message to the handler that bears its
 * name. The name tables and both switches expand from the two operation lists, so a new line there
 * reaches them all. A lookup that fails gives an empty result and does not throw.
 */
#include "battle_server/protocol/message.h"

#include <algorithm>
#include <span>

namespace MessageProtocol {
namespace {

// The code in the list is ignored here. A name's position serves as its code, so the lists must
// count up from 0 without gaps.
#define KYTH_NAME(name, code) #name,
constexpr std::string_view kServerNames[] = {KYTH_OPERATIONS_TO_SERVER(KYTH_NAME)};
constexpr std::string_view kClientNames[] = {KYTH_OPERATIONS_TO_CLIENT(KYTH_NAME)};
#undef KYTH_NAME

std::string_view NameAt(std::span<const std::string_view> names, std::size_t code) {
    return code < names.size() ? names[code] : std::string_view();
}

template <class Operation>
std::optional<Operation> Find(std::span<const std::string_view> names, std::string_view name) {
    // The position found is the code: "OnPlayCard" stands at index 3 of the server names and gives
    // code 3.
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) return std::nullopt;
    return static_cast<Operation>(found - names.begin());
}

}  // namespace

std::string_view NameOf(OperationToServer code) { return NameAt(kServerNames, static_cast<std::size_t>(code)); }
std::string_view NameOf(OperationToClient code) { return NameAt(kClientNames, static_cast<std::size_t>(code)); }

std::optional<OperationToServer> FindOperationToServer(std::string_view name) {
    return Find<OperationToServer>(kServerNames, name);
}

std::optional<OperationToClient> FindOperationToClient(std::string_view name) {
    return Find<OperationToClient>(kClientNames, name);
}

void Dispatch(Kyth::Guid sender, const ServerMessage& message, IMessageToServer& server) {
#define KYTH_CASE(name, code)     \
    case OperationToServer::name: \
        return server.name(sender, *message.As<name##Info>());
    // As cannot give null here, because Message takes its code from the type of the record it
    // stores.
    switch (message.Code()) { KYTH_OPERATIONS_TO_SERVER(KYTH_CASE) }
#undef KYTH_CASE
}

void Dispatch(const ClientMessage& message, IMessageToClient& client) {
#define KYTH_CASE(name, code)     \
    case OperationToClient::name: \
        return client.name(*message.As<name##Info>());
    switch (message.Code()) { KYTH_OPERATIONS_TO_CLIENT(KYTH_CASE) }
#undef KYTH_CASE
}

}  // namespace MessageProtocol
