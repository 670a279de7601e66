#include "support/standin/loopback.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <sys/socket.h>

#include <array>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace Testing {
namespace {

constexpr auto kPatience = std::chrono::seconds(25);

}  // namespace

std::string OwnLoopbackAddress() {
    const int process = ::getpid();  // at most 22 bits
    return fmt::format("127.{}.{}.{}", 64 + (process >> 16), (process >> 8) & 0xFF, process & 0xFF);
}

bool WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

RawConnection::RawConnection(const std::string& address, int port)
    : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const timeval timeout{kPatience.count(), 0};
    ::setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    const sockaddr_in server{AF_INET, htons(static_cast<std::uint16_t>(port)), {::inet_addr(address.c_str())}};
    if (::connect(socket_, reinterpret_cast<const sockaddr*>(&server), sizeof server) != 0) {
        throw std::runtime_error("cannot connect to " + address);
    }
}

void RawConnection::Send(std::string_view bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

std::string RawConnection::ReadToEnd() const {
    std::string received;
    std::array<char, 4096> buffer;
    for (;;) {
        const ssize_t size = ::recv(socket_, buffer.data(), buffer.size(), 0);
        if (size < 0 && errno == EAGAIN) throw std::runtime_error("the other side did not close");
        if (size <= 0) return received;
        received.append(buffer.data(), static_cast<std::size_t>(size));
    }
}

}  // namespace Testing
