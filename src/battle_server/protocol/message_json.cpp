// The one place where the JSON reader and writer are instantiated for the battle records.

#include "battle_server/protocol/message.h"
#include "core/json.h"

namespace MessageProtocol {
namespace {

// Plain function pointers hide the record type, so the codecs of different records fit in one
// array.
template <class Operation>
struct Codec {
    Kyth::JsonValue (*Write)(const Message<Operation>&);
    Message<Operation> (*Read)(const Kyth::JsonValue&);
};

// The dereference relies on the codec being picked by the message's own code, so the record held
// is an Info.
template <class Operation, class Info>
constexpr Codec<Operation> kCodec = {
    [](const Message<Operation>& message) { return Kyth::ToJsonValue(*message.template As<Info>()); },
    [](const Kyth::JsonValue& value) { return Message<Operation>(Kyth::FromJsonValue<Info>(value)); },
};

#define KYTH_SERVER_CODEC(name, code) kCodec<OperationToServer, name##Info>,
#define KYTH_CLIENT_CODEC(name, code) kCodec<OperationToClient, name##Info>,
// Indexed by code, which works because the list order and the codes agree.
constexpr std::array kServerCodecs = {KYTH_OPERATIONS_TO_SERVER(KYTH_SERVER_CODEC)};
constexpr std::array kClientCodecs = {KYTH_OPERATIONS_TO_CLIENT(KYTH_CLIENT_CODEC)};

template <class Codecs, class Operation>
std::string Write(const Codecs& codecs, const Message<Operation>& message) {
    // No range check is needed: the code of a Message comes from CodeOf and so has an entry in the
    // table.
    return Kyth::PrintJson(codecs[static_cast<std::size_t>(message.Code())].Write(message), Kyth::JsonStyle::Pretty);
}

template <class Codecs, class Operation>
Message<Operation> Read(const Codecs& codecs, Operation code, std::string_view json) {
    const auto index = static_cast<std::size_t>(code);
    // Checked before the text is parsed, because the code is used as an index below. Codes to the
    // server end at 6, so 7 throws.
    if (index >= codecs.size()) throw Kyth::JsonError("no operation has the code " + std::to_string(index));
    const Kyth::JsonValue value = Kyth::ParseJson(json);
    if (!value.is_object()) throw Kyth::JsonError("expected an object");
    return codecs[index].Read(value);
}

}  // namespace

std::string ToJson(const ServerMessage& message) { return Write(kServerCodecs, message); }
std::string ToJson(const ClientMessage& message) { return Write(kClientCodecs, message); }

ServerMessage FromJson(OperationToServer code, std::string_view json) {
    // Returns before the parser runs, so even an empty text gives a valid disconnection.
    if (code == OperationToServer::OnRegisterPlayerDisconnect) return OnRegisterPlayerDisconnectInfo{};
    return Read(kServerCodecs, code, json);
}

ClientMessage FromJson(OperationToClient code, std::string_view json) { return Read(kClientCodecs, code, json); }

}  // namespace MessageProtocol
