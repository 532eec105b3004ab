#pragma once

#include <memory>
#include <openssl/types.h>
#include <string>

namespace standins {

/// A certificate authority that lives in memory for one run and vouches only for hosts under ".test".
class TestAuthority {
public:
    TestAuthority();

    /// In PEM form.
    std::string Certificate() const;
    /// Makes the server answer each host name with a certificate for it. The authority must outlast the server.
    bool Serve(SSL_CTX& context);

private:
    std::shared_ptr<X509> Issue(const std::string& name, int extension, const std::string& value) const;
    static int OnHostName(SSL* connection, int* alert, void* self);

    std::shared_ptr<EVP_PKEY> key;
    std::shared_ptr<X509> root;
};

} // namespace standins
