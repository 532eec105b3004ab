/*
 * Makes a root certificate at construction and then, inside each TLS handshake, a new certificate
 * for the host that the client names. One key pair serves the root and all host certificates, so
 * it signs them and also proves the server's identity. A client has to trust the text from
 * Certificate() for the connections to succeed.
 */
#include "standins/server/TestAuthority.h"

#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

namespace standins {
namespace {

constexpr long SecondsPerYear = 365L * 24 * 3600;

// Upper case is refused. The narrow set also keeps out commas, which would start another entry in
// the "DNS:" value that is built from the name.
bool IsTestHost(std::string_view host) {
    return host.ends_with(".test") && host.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-.") == host.npos;
}

} // namespace

// Issue signs with `key`, which therefore has to exist first. While this call runs `root` is still
// null, which is how Issue knows to make a self-signed certificate.
TestAuthority::TestAuthority() : key(EVP_EC_gen("P-256"), EVP_PKEY_free) {
    root = Issue("Supermarket test authority", NID_basic_constraints, "critical,CA:TRUE");
}

std::shared_ptr<X509> TestAuthority::Issue(const std::string& name, int extension, const std::string& value) const {
    const std::shared_ptr<X509> certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    // Extensions, added below, exist only in version 3 certificates.
    X509_set_version(made, X509_VERSION_3);
    ASN1_INTEGER_set(X509_get_serialNumber(made), root ? 2 : 1);
    X509_gmtime_adj(X509_getm_notBefore(made), -SecondsPerYear);
    X509_gmtime_adj(X509_getm_notAfter(made), SecondsPerYear);
    X509_set_pubkey(made, key.get());
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
    // Comes after the subject is filled in, because the root copies its own subject as issuer.
    X509_set_issuer_name(made, X509_get_subject_name(root ? root.get() : made));

    const std::shared_ptr<X509_EXTENSION> added(X509V3_EXT_conf_nid(nullptr, nullptr, extension, value.c_str()),
                                                X509_EXTENSION_free);
    X509_add_ext(made, added.get(), -1);
    // The signature covers all the fields, so it has to be the last step.
    X509_sign(made, key.get(), EVP_sha256());
    return certificate;
}

std::string TestAuthority::Certificate() const {
    const std::shared_ptr<BIO> memory(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(memory.get(), root.get());
    char* text = nullptr;
    const long size = BIO_get_mem_data(memory.get(), &text);
    // The memory belongs to the BIO and has no terminating zero, so it is copied by its size
    // before the BIO is freed.
    return {text, std::size_t(size)};
}

bool TestAuthority::Serve(SSL_CTX& context) {
    SSL_CTX_set_tlsext_servername_callback(&context, &TestAuthority::OnHostName);
    SSL_CTX_set_tlsext_servername_arg(&context, this);
    return true;
}

int TestAuthority::OnHostName(SSL* connection, int*, void* self) {
    const auto& authority = *static_cast<TestAuthority*>(self);
    const char* host = SSL_get_servername(connection, TLSEXT_NAMETYPE_host_name);
    // A client that sends no host name, or one outside ".test", has its handshake ended with an
    // alert.
    if (!host || !IsTestHost(host))
        return SSL_TLSEXT_ERR_ALERT_FATAL;
    // OpenSSL takes its own reference to the certificate, so the temporary may let go of it at the
    // end of this statement.
    SSL_use_certificate(connection, authority.Issue(host, NID_subject_alt_name, std::string("DNS:") + host).get());
    SSL_use_PrivateKey(connection, authority.key.get());
    return SSL_TLSEXT_ERR_OK;
}

} // namespace standins
