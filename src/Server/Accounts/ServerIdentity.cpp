/*
 * Loads the server's certificate, private key and API key from the data folder, and makes
 * whichever is missing or no longer fits. The constructor reads what is there, has Covers judge
 * the certificate against the host, and calls MakeCertificate to replace certificate and key
 * together. OpenSSL objects are held in Owned pointers, and failures to make or write a piece end
 * as std::runtime_error.
 */
#include "Server/Accounts/ServerIdentity.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <memory>

#include "Platform/Core/Crypto.h"
#include "Platform/Storage/Files.h"
#include "Platform/Text/PlainText.h"

namespace {

constexpr int kValidDays = 20 * 365;

// `Free` is part of the type, so the deleter holds no state; unique_ptr does not call it on null.
template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* pointer) { Free(pointer); })>;
using Certificate = Owned<X509, X509_free>;
using Buffer = Owned<BIO, BIO_free>;

void Require(bool condition) {
  if (!condition)
    throw std::runtime_error("cannot make the server's certificate; is --host a plain name or address?");
}

void Keep(const std::filesystem::path& file, const std::string& text, Files::Access access) {
  if (!Files::Replace(file, text, access)) throw std::runtime_error("cannot write " + file.string());
}

bool IsIpAddress(const std::string& host) {
  in_addr address{};
  return inet_pton(AF_INET, host.c_str(), &address) == 1;
}

// Empty text, as from a missing file, yields no certificate and so false. The BIO reads `pem` in
// place without copying it.
bool Covers(const std::string& pem, const std::string& host) {
  const Buffer text(BIO_new_mem_buf(pem.data(), int(pem.size())));
  const Certificate certificate(PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr));
  // The comparison gives 0 on an error and a negative number for a time already past; both count
  // as expired.
  if (!certificate || X509_cmp_current_time(X509_get0_notAfter(certificate.get())) <= 0) return false;
  // The checks return 1 for a match, 0 for none and negative numbers for errors, so a plain truth
  // test would take an error for a match.
  return 1 == (IsIpAddress(host) ? X509_check_ip_asc(certificate.get(), host.c_str(), 0)
                                 : X509_check_host(certificate.get(), host.data(), host.size(), 0, nullptr));
}

void AddExtension(X509* certificate, int id, const std::string& value) {
  const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
      X509V3_EXT_conf_nid(nullptr, nullptr, id, value.c_str()));
  // X509_add_ext adds a copy, at the end for -1, so `extension` still frees its own.
  Require(extension && X509_add_ext(certificate, extension.get(), -1));
}

Certificate SelfSigned(EVP_PKEY* key, const std::string& host) {
  Certificate made(X509_new());
  X509* certificate = made.get();
  X509_set_version(certificate, X509_VERSION_3);
  ASN1_INTEGER_set_int64(X509_get_serialNumber(certificate), std::time(nullptr));
  // Starting a day back lets clients whose clocks run up to a day behind accept a new certificate.
  X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr);
  X509_time_adj_ex(X509_getm_notAfter(certificate), kValidDays, 0, nullptr);
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "O", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>("Varnelo server"), -1, -1, 0);
  // The issuer is a copy of the subject, so the subject's entry must be added first.
  X509_set_issuer_name(certificate, name);
  X509_set_pubkey(certificate, key);
  AddExtension(certificate, NID_subject_alt_name, (IsIpAddress(host) ? "IP:" : "DNS:") + host);
  AddExtension(certificate, NID_ext_key_usage, "serverAuth");
  // The signature covers all the fields set above, so signing comes last.
  Require(X509_sign(certificate, key, EVP_sha256()) > 0);
  return made;
}

// The bytes belong to the BIO, so they are copied out, by length since no terminator is promised.
std::string TextOf(const Buffer& buffer) {
  char* bytes = nullptr;
  const long size = BIO_get_mem_data(buffer.get(), &bytes);
  return {bytes, size_t(size)};
}

// Both texts are complete before either file is replaced, so a failure in OpenSSL leaves the old
// files as they were.
void MakeCertificate(ServerIdentity& identity, const std::string& host) {
  const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
  const Buffer keyText(BIO_new(BIO_s_mem()));
  const Buffer certificateText(BIO_new(BIO_s_mem()));
  Require(key && PEM_write_bio_PrivateKey(keyText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr));
  Require(PEM_write_bio_X509(certificateText.get(), SelfSigned(key.get(), host).get()));
  identity.certificate = TextOf(certificateText);
  Keep(identity.keyFile, TextOf(keyText), Files::Access::OwnerOnly);
  Keep(identity.certificateFile, identity.certificate, Files::Access::Everyone);
}

}  // namespace

// Members are initialised in the order the struct declares them, so `certificateFile` must stay
// ahead of `certificate`, which reads from it.
ServerIdentity::ServerIdentity(const std::filesystem::path& folder, const std::string& host)
    : certificateFile(folder / "certificate.pem"),
      keyFile(folder / "private-key.pem"),
      certificate(Files::Read(certificateFile).value_or("")),
      apiKey(PlainText::Trimmed(Files::Read(folder / "api-key").value_or(""))) {
  // A lost key file also calls for a new certificate, since the old one holds the public half of
  // the lost key.
  if (!Covers(certificate, host) || !std::filesystem::exists(keyFile)) MakeCertificate(*this, host);
  if (!apiKey.empty()) return;
  // 16 random bytes become 32 hex digits. The newline written after them is trimmed at the next
  // start, and a file holding only blanks counts as having no key.
  apiKey = Crypto::ToHex(Crypto::RandomBytes(16));
  Keep(folder / "api-key", apiKey + "\n", Files::Access::OwnerOnly);
}
