#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Net {

// What to ask of a web server. Only http and https addresses are followed.
struct HttpRequest {
    enum class Verb { Get, Head, Post };
    using Form = std::vector<std::pair<std::string, std::string>>;

    Verb Method = Verb::Get;
    std::string Url;
    std::string ContentType;
    std::string Body;
    // Limits the whole exchange; one that cannot connect, or stalls, is given up much sooner.
    std::chrono::milliseconds Timeout = std::chrono::minutes(10);
    std::size_t MaxAnswerBytes = std::size_t{256} << 20;

    static HttpRequest Get(std::string url);
    static HttpRequest Head(std::string url);
    static HttpRequest PostJson(std::string url, std::string json);
    static HttpRequest PostForm(std::string url, const Form& fields);
};

// The outcome of a request: either a transport failure, or an answer of any status.
struct HttpResponse {
    int Status = 0;     // 0 after a transport failure
    std::string Error;  // describes a transport failure or an error status; otherwise empty
    std::string Body;
    std::int64_t ContentLength = 0;  // as advertised; 0 when it was not

    bool IsNetworkError() const { return Status == 0; }
    bool IsHttpError() const { return Status >= 400; }
};

// Makes a request and blocks until it has ended. Any thread may call it; failures are in the result.
HttpResponse Fetch(const HttpRequest& request);

// A request that runs in the background from construction on, to be polled once a frame.
// Any number may run at once. Destroying one abandons it.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);
    HttpTransfer(HttpTransfer&&) noexcept = default;
    HttpTransfer& operator=(HttpTransfer&&) = delete;
    ~HttpTransfer();

    bool IsDone() const;
    // The downloaded share, 0 to 1. It stays 0 until the end when the server advertises no size.
    float Progress() const;
    // Throws std::logic_error until IsDone().
    HttpResponse& Response();

    // How many transfers of this process are still running.
    static int Running();

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace Net
