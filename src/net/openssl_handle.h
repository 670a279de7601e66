#pragma once

#include <openssl/err.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Net {

// Throws OpenSSL's own account of the failure unless a call's result means success.
inline void RequireOpenSsl(long result) {
    if (result > 0) return;
    const char* reason = ERR_reason_error_string(ERR_peek_last_error());
    ERR_clear_error();
    throw std::runtime_error(std::string("OpenSSL: ") + (reason != nullptr ? reason : "unknown failure"));
}

template <auto Free>
struct OpenSslDeleter {
    void operator()(auto* object) const { Free(object); }
};

template <class Object, auto Free>
using OpenSslHandle = std::unique_ptr<Object, OpenSslDeleter<Free>>;

// Takes over an object that OpenSSL has just made, as in Own<BN_free>(BN_new()); throws if it made none.
template <auto Free, class Object>
OpenSslHandle<Object, Free> Own(Object* object) {
    RequireOpenSsl(object != nullptr);
    return OpenSslHandle<Object, Free>(object);
}

}  // namespace Net
