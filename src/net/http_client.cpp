/*
 * Carries web requests over libcurl in two ways, both built on one class that sets up a handle,
 * collects the answer and turns it into a response. The blocking call performs the handle on the
 * caller's own thread. A background transfer shares its state with a single worker thread, which
 * drives the running handles through one multi handle. The worker alone writes the response, then
 * sets an atomic flag; the owner polls that flag and reads the response only after it. An
 * abandoned transfer is merely flagged, and the worker ends it on a later pass.
 */
#include "net/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "net/url.h"

namespace Net {
namespace {

constexpr auto kPostTimeout = std::chrono::seconds(15);
constexpr long kConnectSeconds = 10;
constexpr long kStallSeconds = 20;
constexpr long kMaxRedirects = 5;
constexpr long kConnectionsPerHost = 8;
constexpr int kIdlePollMilliseconds = 1000;

// Rises when a transfer is handed to the worker and falls once its response is ready. Blocking
// requests are not counted.
std::atomic<int> running_transfers = 0;

// A static local is initialized once even when several threads arrive together, so requests may
// start on any thread.
void InitializeCurl() { [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT); }

// One libcurl handle set up for a request, and the answer that it collects.
class Exchange {
public:
    explicit Exchange(HttpRequest request) : request_(std::move(request)) {
        InitializeCurl();
        handle_.reset(curl_easy_init());
        if (!handle_) throw std::bad_alloc();
        SetLimits();
        SetMessage();
        Set(CURLOPT_ERRORBUFFER, error_);
        Set(CURLOPT_WRITEFUNCTION, &Exchange::OnData);
        Set(CURLOPT_WRITEDATA, this);
    }
    // libcurl keeps pointers to this object, its error buffer and its request, so it has to stay
    // at one address.
    Exchange(const Exchange&) = delete;

    CURL* Handle() const { return handle_.get(); }
    float Progress() const { return progress_; }

    // A transport failure leaves Status at 0 and drops any partial body. An answer such as 404
    // keeps its body and gets the error text "HTTP 404". The body is moved out, so this can be
    // called only once per exchange.
    HttpResponse Finish(CURLcode code) {
        HttpResponse response;
        if (code != CURLE_OK) {
            // The buffer holds the more detailed text, but libcurl does not fill it for every
            // failure.
            response.Error = error_[0] != '\0' ? error_ : curl_easy_strerror(code);
            return response;
        }
        long status = 0;
        curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        response.Status = static_cast<int>(status);
        response.Body = std::move(body_);
        response.ContentLength = AdvertisedLength();
        if (response.IsHttpError()) response.Error = "HTTP " + std::to_string(status);
        return response;
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(Handle(), option, value);
    }

    void SetLimits() {
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        // Keeps libcurl from using signals for its timeouts, which would not work with transfers
        // on several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_PROXY, "");  // like the game's sockets, requests go straight to their server
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.Timeout.count()));
        Set(CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        // Together with the next option this gives up a transfer that stays below 1 byte per
        // second for 20 seconds, long before the overall timeout.
        Set(CURLOPT_LOW_SPEED_LIMIT, 1L);
        Set(CURLOPT_LOW_SPEED_TIME, kStallSeconds);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
    }

    // GET and HEAD follow redirects and send no body. A POST does not follow them, so a 302 comes
    // back as the answer itself.
    void SetMessage() {
        Set(CURLOPT_URL, request_.Url.c_str());
        if (request_.Method != HttpRequest::Verb::Post) {
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_NOBODY, request_.Method == HttpRequest::Verb::Head ? 1L : 0L);
            return;
        }
        headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + request_.ContentType).c_str()));
        // An empty value removes the header, so that libcurl does not hold back a larger body
        // while waiting for the server's go-ahead.
        curl_slist_append(headers_.get(), "Expect:");
        Set(CURLOPT_HTTPHEADER, headers_.get());
        // libcurl does not copy these bytes. They live in request_, which lasts as long as the
        // handle; the explicit size lets the body contain zero bytes.
        Set(CURLOPT_POSTFIELDS, request_.Body.data());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.Body.size()));
    }

    std::int64_t AdvertisedLength() const {
        curl_off_t length = 0;
        curl_easy_getinfo(Handle(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        // libcurl reports -1 for an unknown length, which becomes 0 here.
        return std::max<std::int64_t>(length, 0);
    }

    // Runs on the thread that performs the transfer, once per chunk. Returning less than the
    // chunk's size makes libcurl fail the request. With 2048 bytes advertised and 512 received,
    // progress is 0.25; the cap at 1 covers a body that outgrows the advertised length.
    static std::size_t OnData(char* data, std::size_t, std::size_t size, void* context) {
        auto& self = *static_cast<Exchange*>(context);
        if (self.body_.size() + size > self.request_.MaxAnswerBytes) return 0;  // aborts the request
        self.body_.append(data, size);
        if (const std::int64_t length = self.AdvertisedLength(); length > 0) {
            self.progress_ = std::min(1.0f, static_cast<float>(self.body_.size()) / static_cast<float>(length));
        }
        return size;
    }

    HttpRequest request_;
    std::string body_;
    // Atomic because the owner polls it while the worker's callback writes it.
    std::atomic<float> progress_ = 0.0f;
    char error_[CURL_ERROR_SIZE] = {};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, &curl_slist_free_all};
    // Declared last so that it is destroyed first, while the headers, body and error buffer it
    // points to still exist.
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_{nullptr, &curl_easy_cleanup};
};

}  // namespace

// Owned jointly by the HttpTransfer and the worker, so a transfer can be destroyed while libcurl
// is still writing into its exchange.
struct HttpTransfer::State {
    explicit State(HttpRequest request) : Call(std::move(request)) {}

    Exchange Call;
    HttpResponse Response;  // belongs to the worker until Done is set
    std::atomic<bool> Done = false;
    std::atomic<bool> Abandoned = false;
};

namespace {

// The one thread that carries all background transfers, so that their speed does not depend on the frame rate.
class TransferWorker {
public:
    using Transfer = std::shared_ptr<HttpTransfer::State>;

    static TransferWorker& Instance() {
        static TransferWorker worker;
        return worker;
    }

    // May be called from any thread: it touches only the locked queue and curl_multi_wakeup, the
    // one multi call that libcurl allows from other threads. The worker adds the handle itself.
    void Add(Transfer transfer) {
        ++running_transfers;
        const std::scoped_lock lock(mutex_);
        incoming_.push_back(std::move(transfer));
        Wake();
    }

    void Wake() { curl_multi_wakeup(multi_); }

private:
    TransferWorker() : multi_(curl_multi_init()) {
        curl_multi_setopt(multi_, CURLMOPT_MAX_HOST_CONNECTIONS, kConnectionsPerHost);
        thread_ = std::thread([this] { Run(); });
    }

    ~TransferWorker() {
        stopping_ = true;
        Wake();
        // After the join no other thread uses active_ or the multi handle, so the remaining
        // transfers can be ended here, before the multi handle goes.
        thread_.join();
        while (!active_.empty()) End(active_.begin()->first, CURLE_ABORTED_BY_CALLBACK);
        curl_multi_cleanup(multi_);
    }

    void Run() {
        while (!stopping_) {
            StartIncoming();
            int unfinished = 0;
            curl_multi_perform(multi_, &unfinished);
            EndFinished();
            EndAbandoned();
            // Sleeps until there is network activity, a wake-up or the time limit. A wake-up sent
            // before the poll begins still ends it at once, so a new transfer is not left waiting.
            // Abandoning sends none, so it may go unnoticed for up to a second.
            curl_multi_poll(multi_, nullptr, 0, kIdlePollMilliseconds, nullptr);
        }
    }

    void StartIncoming() {
        const std::scoped_lock lock(mutex_);
        for (const Transfer& transfer : std::exchange(incoming_, {})) {
            active_.emplace(transfer->Call.Handle(), transfer);
            curl_multi_add_handle(multi_, transfer->Call.Handle());
        }
    }

    void EndFinished() {
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
            // End removes the handle, which invalidates the message; both values are therefore
            // passed as copies.
            if (message->msg == CURLMSG_DONE) End(message->easy_handle, message->data.result);
        }
    }

    void EndAbandoned() {
        for (auto next = active_.begin(); next != active_.end();) {
            // Steps on before End takes the current entry out of the map.
            const auto current = next++;
            if (current->second->Abandoned) End(current->first, CURLE_ABORTED_BY_CALLBACK);
        }
    }

    // The extracted pointer keeps the transfer alive to the end of this function, even if its
    // owner has gone. The handle has to leave the multi handle before it can be cleaned up, and
    // the response must be complete before Done is set, since the owner may read it from then on.
    void End(CURL* handle, CURLcode code) {
        const Transfer transfer = active_.extract(handle).mapped();
        curl_multi_remove_handle(multi_, handle);
        transfer->Response = transfer->Call.Finish(code);
        transfer->Done = true;
        --running_transfers;
    }

    CURLM* multi_;
    std::mutex mutex_;
    std::vector<Transfer> incoming_;
    std::map<CURL*, Transfer> active_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

HttpRequest Post(std::string url, std::string content_type, std::string body) {
    return {HttpRequest::Verb::Post, std::move(url), std::move(content_type), std::move(body), kPostTimeout};
}

}  // namespace

HttpRequest HttpRequest::Get(std::string url) { return {Verb::Get, std::move(url), {}, {}}; }

HttpRequest HttpRequest::Head(std::string url) { return {Verb::Head, std::move(url), {}, {}}; }

HttpRequest HttpRequest::PostJson(std::string url, std::string json) {
    return Post(std::move(url), "application/json", std::move(json));
}

// Joins the encoded pairs, as in a=1&b=2. An encoded pair contains at least '=', so an empty body
// means that this is the first one.
HttpRequest HttpRequest::PostForm(std::string url, const Form& fields) {
    std::string body;
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        body += PercentEncode(name) + '=' + PercentEncode(value);
    }
    return Post(std::move(url), "application/x-www-form-urlencoded", std::move(body));
}

HttpResponse Fetch(const HttpRequest& request) {
    Exchange exchange(request);
    return exchange.Finish(curl_easy_perform(exchange.Handle()));
}

// The state is built before the worker is first reached, so libcurl's global setup precedes the
// creation of the multi handle.
HttpTransfer::HttpTransfer(HttpRequest request) : state_(std::make_shared<State>(std::move(request))) {
    TransferWorker::Instance().Add(state_);
}

HttpTransfer::~HttpTransfer() {
    // The pointer is null after a move, when the new object owns the transfer.
    if (state_) state_->Abandoned = true;
}

bool HttpTransfer::IsDone() const { return state_->Done; }

float HttpTransfer::Progress() const { return IsDone() ? 1.0f : state_->Call.Progress(); }

HttpResponse& HttpTransfer::Response() {
    if (!IsDone()) throw std::logic_error("the HTTP request has not ended yet");
    return state_->Response;
}

int HttpTransfer::Running() { return running_transfers; }

}  // namespace Net
