/*
 * Starts a TLS server on the loopback address with a certificate that nobody vouches for and
 * checks that HttpClient::Send ends in a Tls error before the page handler runs. The helper writes
 * certificate and key as PEM files into a temporary folder, the server loads them by path, and the
 * handler counts what it serves, so the test sees both ends of the connection.
 */
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "engine/net/HttpClient.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

// Writes a fresh key and a certificate signed by that key alone, for the name 127.0.0.1: one that
// no trusted authority vouches for. False when OpenSSL cannot make them.
bool WriteSelfSignedCertificate(const std::string& certPath, const std::string& keyPath) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
  std::unique_ptr<X509, decltype(&X509_free)> cert(X509_new(), &X509_free);
  if (!key || !cert) return false;
  // The version field counts from zero, so 2 means X.509 v3.
  X509_set_version(cert.get(), 2);
  ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
  X509_gmtime_adj(X509_getm_notBefore(cert.get()), 0);
  // Valid for 3600 seconds from now, so the dates are not what makes the client refuse it.
  X509_gmtime_adj(X509_getm_notAfter(cert.get()), 3600);
  X509_set_pubkey(cert.get(), key.get());
  X509_NAME* name = X509_get_subject_name(cert.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
  // Issuer and subject are the same name. This has to be set before X509_sign, because the
  // signature covers it.
  X509_set_issuer_name(cert.get(), name);
  if (X509_sign(cert.get(), key.get(), EVP_sha256()) == 0) return false;
  std::unique_ptr<FILE, decltype(&std::fclose)> certFile(std::fopen(certPath.c_str(), "w"), &std::fclose);
  std::unique_ptr<FILE, decltype(&std::fclose)> keyFile(std::fopen(keyPath.c_str(), "w"), &std::fclose);
  // Both files are closed when the function returns, which flushes them before the server opens
  // them.
  return certFile && keyFile && PEM_write_X509(certFile.get(), cert.get()) == 1 &&
         PEM_write_PrivateKey(keyFile.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
}

TEST(HttpsVerificationTest, ServerWhoseCertificateIsNotTrustedIsRefused) {
  testsupport::TempFolder temp;
  const std::string certPath = temp.path() + "/cert.pem", keyPath = temp.path() + "/key.pem";
  ASSERT_TRUE(WriteSelfSignedCertificate(certPath, keyPath));
  auto tls = std::make_unique<httplib::SSLServer>(certPath.c_str(), keyPath.c_str());
  // A server that could not load the pair would break the handshake for another reason, and the
  // test would prove nothing.
  ASSERT_TRUE(tls->is_valid());
  testsupport::LoopbackServer server(std::move(tls));
  int served = 0;
  server.http().Get("/", [&served](const httplib::Request&, httplib::Response& res) {
    ++served;
    res.set_content("secret page", "text/plain");
  });
  ASSERT_TRUE(server.Start());

  HttpRequest request;
  request.url = "https://127.0.0.1:" + std::to_string(server.port()) + "/";
  HttpReply reply = HttpClient::Send(request);
  server.Stop();
  EXPECT_EQ(reply.error, HttpError::Tls);
  EXPECT_TRUE(reply.body.empty());
  EXPECT_EQ(served, 0) << "the request went out over an unverified connection";
}

}  // namespace
}  // namespace engine
