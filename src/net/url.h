#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Net {

struct HostAndPort {
    std::string Host;
    std::string Port;
};

// Splits "host:port" or "[v6 address]:port"; nothing when either half is missing.
std::optional<HostAndPort> SplitHostAndPort(std::string_view address);

// Escapes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);

// Undoes PercentEncode; nothing when an escape is malformed.
std::optional<std::string> PercentDecode(std::string_view text);

// The decoded value of a field in a query string or a URL-encoded form ("a=1&b=2").
std::optional<std::string> FormField(std::string_view form, std::string_view name);

// Reads `reference` as a link found at `base`: an address with a scheme stands as it is, one that starts with "/" goes
// to the host of `base`, and any other goes beside the last part of `base`'s path.
std::string ResolveAddress(std::string_view base, std::string_view reference);

// True for an http or https address without blanks or control characters.
bool IsWebAddress(std::string_view url);

// Shows a web address in the desktop's browser. Addresses come from servers, so anything that is not
// IsWebAddress is refused. Returns whether the browser was started.
bool OpenWebAddress(const std::string& url);

// Puts something else in the browser's place, for runs without a desktop. An empty function restores it.
void SetBrowser(std::function<void(const std::string& url)> browser);

}  // namespace Net
