#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>
#include <thread>
#include <utility>

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "core/log.h"

namespace StandIn {

// A thread that accepts connections and runs one coroutine for each. Destroying it cuts them all.
class NetworkThread {
public:
    using Tcp = boost::asio::ip::tcp;
    using Task = boost::asio::awaitable<void>;
    using Session = std::function<Task(Tcp::socket)>;

    NetworkThread() : thread_([this] { io_.run(); }) {}
    ~NetworkThread() { Stop(); }

    // After this nothing runs any more, but the connections are still there.
    void Stop() {
        io_.stop();
        if (thread_.joinable()) thread_.join();
    }

    // Throws std::runtime_error when the port cannot be had.
    void Listen(const std::string& address, int port, Session session) {
        try {
            const Tcp::endpoint endpoint(boost::asio::ip::make_address(address), static_cast<unsigned short>(port));
            boost::asio::co_spawn(io_, Accept(Tcp::acceptor(io_, endpoint), std::move(session)), &OnTaskEnded);
        } catch (const boost::system::system_error& error) {
            throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, port, error.code().message()));
        }
    }

    // A network error is the ordinary end of a connection; any other exception is a fault.
    static void OnTaskEnded(const std::exception_ptr& failure) {
        try {
            if (failure) std::rethrow_exception(failure);
        } catch (const boost::system::system_error&) {
        } catch (const std::exception& error) {
            Kyth::Log::Fault("connection: {}", error.what());
        }
    }

private:
    static Task Accept(Tcp::acceptor acceptor, Session session) {
        using boost::asio::use_awaitable;
        for (;;) {
            boost::system::error_code error;
            Tcp::socket socket = co_await acceptor.async_accept(boost::asio::redirect_error(use_awaitable, error));
            if (error) {  // most likely out of descriptors: give others time to close theirs
                boost::asio::steady_timer pause(acceptor.get_executor(), std::chrono::milliseconds(100));
                co_await pause.async_wait(use_awaitable);
                continue;
            }
            socket.set_option(Tcp::no_delay(true), error);
            boost::asio::co_spawn(acceptor.get_executor(), session(std::move(socket)), &OnTaskEnded);
        }
    }

    boost::asio::io_context io_{1};
    boost::asio::executor_work_guard<boost::asio::io_context::executor_type> keep_running_{io_.get_executor()};
    std::thread thread_;
};

}  // namespace StandIn
