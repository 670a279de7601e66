/*
 * Handles addresses as plain text and hands web links to the desktop's browser. The splitting and
 * decoding functions return an empty optional for input they cannot read, and FormField leaves the
 * decoding of its value to PercentDecode. OpenWebAddress puts each address through IsWebAddress
 * before xdg-open or the function kept in replacement_browser receives it.
 */
#include "net/url.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <thread>

namespace Net {
namespace {

std::function<void(const std::string&)> replacement_browser;

bool IsUnreserved(unsigned char c) {
    return (c < 0x80 && std::isalnum(c) != 0) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool HasScheme(std::string_view url, std::string_view scheme) {
    return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
}

bool StartDesktopBrowser(std::string url) {
    std::string program = "xdg-open";
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) return false;
    // A thread of its own waits for the child, so that no zombie is left behind and the caller is
    // not held up.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

std::optional<HostAndPort> SplitHostAndPort(std::string_view address) {
    // The last colon is the one that counts: "[::1]:80" gives the host "::1" and the port "80".
    const std::size_t colon = address.rfind(':');
    if (colon == std::string_view::npos || colon == 0 || colon + 1 == address.size()) return std::nullopt;
    std::string_view host = address.substr(0, colon);
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    return HostAndPort{std::string(host), std::string(address.substr(colon + 1))};
}

std::string PercentEncode(std::string_view text) {
    constexpr std::string_view kDigits = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char c : text) {
        if (IsUnreserved(c)) {
            encoded += static_cast<char>(c);
        } else {
            encoded += {'%', kDigits[c >> 4], kDigits[c & 0xF]};
        }
    }
    return encoded;
}

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        if (text.size() - i < 3) return std::nullopt;
        const char* digits = text.data() + i + 1;
        unsigned char byte = 0;
        // Both digits must be consumed: "%4G" stops after the 4 and is refused.
        if (std::from_chars(digits, digits + 2, byte, 16).ptr != digits + 2) return std::nullopt;
        decoded += static_cast<char>(byte);
        i += 2;
    }
    return decoded;
}

std::optional<std::string> FormField(std::string_view form, std::string_view name) {
    while (!form.empty()) {
        const std::string_view field = form.substr(0, form.find('&'));
        // Drops the field and its "&". The last field has no "&", so the minimum keeps the count
        // within the text.
        form.remove_prefix(std::min(form.size(), field.size() + 1));
        // The "=" must follow the name directly, or a search for "a" would stop at "ab=1". The
        // first match wins.
        if (!field.starts_with(name) || !field.substr(name.size()).starts_with('=')) continue;
        std::string value(field.substr(name.size() + 1));
        // Has to come before the decoding, which may produce a real plus from "%2B".
        std::ranges::replace(value, '+', ' ');
        return PercentDecode(value);
    }
    return std::nullopt;
}

std::string ResolveAddress(std::string_view base, std::string_view reference) {
    constexpr std::string_view kSchemeEnd = "://";
    const bool has_scheme = reference.find(kSchemeEnd) < reference.find('/');
    const std::size_t host = base.find(kSchemeEnd);
    if (has_scheme || reference.empty() || host == std::string_view::npos) return std::string(reference);
    const std::size_t path = std::min(base.find('/', host + kSchemeEnd.size()), base.size());
    if (reference.starts_with('/')) return std::string(base.substr(0, path)).append(reference);
    const std::size_t last = base.rfind('/');
    const std::string_view folder =
        last >= path && last != std::string_view::npos ? base.substr(0, last) : base.substr(0, path);
    return std::string(folder).append("/").append(reference);
}

bool IsWebAddress(std::string_view url) {
    const bool printable = std::ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
    return printable && (HasScheme(url, "http://") || HasScheme(url, "https://"));
}

bool OpenWebAddress(const std::string& url) {
    if (!IsWebAddress(url)) return false;
    if (!replacement_browser) return StartDesktopBrowser(url);
    replacement_browser(url);
    return true;
}

void SetBrowser(std::function<void(const std::string&)> browser) { replacement_browser = std::move(browser); }

}  // namespace Net
