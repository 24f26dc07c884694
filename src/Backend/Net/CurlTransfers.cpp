/*
 * Drives libcurl easy handles through one multi handle, on the thread that calls Poll. Add sets
 * the time limits, registers the handle and takes ownership; each Poll drops unwanted transfers,
 * moves the rest along and hands finished ones their result. The easy handle's private pointer
 * leads from a libcurl message back to its CurlTransfer.
 */
#include "Backend/Net/CurlTransfers.h"

#include <algorithm>

namespace {

CURLM* MakeMulti() {
  // A static local is initialised once even when several threads arrive together, as the mail
  // threads can.
  [[maybe_unused]] static const CURLcode once = curl_global_init(CURL_GLOBAL_DEFAULT);
  return curl_multi_init();
}

}  // namespace

CurlTransfer::CurlTransfer(const std::string& url, const std::string& trustedCertificate)
    : handle_(curl_easy_init(), curl_easy_cleanup) {
  Set(CURLOPT_URL, url.c_str());
  Set(CURLOPT_NOSIGNAL, 1L);
  Set(CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
  Set(CURLOPT_SSLVERSION, long{CURL_SSLVERSION_TLSv1_2});
  if (trustedCertificate.empty()) return;
  curl_blob blob{const_cast<char*>(trustedCertificate.data()), trustedCertificate.size(), CURL_BLOB_COPY};
  Set(CURLOPT_CAINFO_BLOB, &blob);
  // Without this, libcurl's default certificate directory could be trusted beside the given
  // certificate.
  Set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
}

void CurlTransfer::SetList(CURLoption option, const std::vector<std::string>& lines) {
  curl_slist* list = nullptr;
  for (const std::string& line : lines) list = curl_slist_append(list, line.c_str());
  // libcurl does not copy the list, so it is kept until the transfer is destroyed.
  lists_.emplace_back(list, curl_slist_free_all);
  Set(option, list);
}

CurlTransfers::CurlTransfers(NetTiming timing) : timing_(timing), multi_(MakeMulti(), curl_multi_cleanup) {}

// Each handle leaves the multi handle before either is freed; Finish is not called for these.
CurlTransfers::~CurlTransfers() {
  while (!transfers_.empty()) Remove(transfers_.back()->Handle());
}

void CurlTransfers::Add(std::unique_ptr<CurlTransfer> transfer) {
  // In seconds. A limit of 30 allows 30 s to connect, 30 s below one byte a second, 30 s without a
  // server's reply, and 120 s in all.
  const long stallLimit = timing_.stallLimit.count();
  CURL* handle = transfer->Handle();
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, stallLimit);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(handle, CURLOPT_LOW_SPEED_TIME, stallLimit);
  curl_easy_setopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, stallLimit);
  // A peer that keeps trickling never counts as stalled.
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, 4 * stallLimit);
  curl_easy_setopt(handle, CURLOPT_PRIVATE, transfer.get());
  if (curl_multi_add_handle(multi_.get(), handle) != CURLM_OK) return transfer->Finish(CURLE_FAILED_INIT);
  transfers_.push_back(std::move(transfer));
}

void CurlTransfers::Poll() {
  // Goes backwards because Remove erases entry i and shifts the later ones down.
  for (size_t i = transfers_.size(); i-- > 0;) {
    if (!transfers_[i]->IsWanted()) Remove(transfers_[i]->Handle());
  }
  if (transfers_.empty()) return;
  curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(timing_.framePatience.count()), nullptr);
  int running = 0;
  curl_multi_perform(multi_.get(), &running);
  FinishCompleted();
}

void CurlTransfers::FinishCompleted() {
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    CurlTransfer* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // The message has to be read before Remove, which makes it invalid.
    transfer->Finish(message->data.result);
    Remove(transfer->Handle());
  }
}

void CurlTransfers::Remove(CURL* handle) {
  curl_multi_remove_handle(multi_.get(), handle);
  std::erase_if(transfers_, [&](const auto& transfer) { return transfer->Handle() == handle; });
}
