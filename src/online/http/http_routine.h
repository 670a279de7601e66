/*
 * Runs one HTTP request as a coroutine: it waits for the transfer without blocking, parses the
 * body, and then calls either success or failure, provided that one is set.
 */
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/json.h"
#include "engine/scene/routine.h"
#include "net/http_client.h"

namespace Online {

// Makes the request and hands its JSON answer, whatever the status, to `success` as a record.
template <class Response>
Engine::Routine RequestRecord(Net::HttpRequest request, std::function<void(const Response&)> success,
                              std::function<void(const std::string&)> failure) {
    Net::HttpTransfer transfer(std::move(request));
    co_await Engine::Until([&] { return transfer.IsDone(); });
    const Net::HttpResponse& response = transfer.Response();
    std::string error = response.Error;
    std::optional<Response> record;
    try {
        if (!response.IsNetworkError()) record = Kyth::FromJson<Response>(response.Body);
    } catch (const Kyth::JsonError& unreadable) {
        error = unreadable.what();
    }
    // The callbacks are called outside the try, so that a JsonError thrown by one of them is not
    // taken for an unreadable answer.
    if (record && success) success(*record);
    if (!record && failure) failure(error);
}

}  // namespace Online
