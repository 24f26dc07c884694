/*
 * Declares the base class for a libcurl transfer and the runner that owns and polls such
 * transfers. A subclass sets its options through Set and SetList, says through IsWanted whether to
 * go on, and receives the outcome in Finish.
 */
#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>
#include <vector>

#include "Backend/Net/NetTiming.h"

// One libcurl transfer, which checks its peer's certificate and gives up when it stalls.
class CurlTransfer {
 public:
  CurlTransfer(const std::string& url, const std::string& trustedCertificate);
  virtual ~CurlTransfer() = default;

  // False makes the next Poll drop the transfer without calling Finish.
  virtual bool IsWanted() const = 0;
  virtual void Finish(CURLcode result) = 0;

  CURL* Handle() const { return handle_.get(); }

 protected:
  // The value passes through C varargs, so its type must be exactly what the option expects: 1L,
  // not 1.
  template <class Value>
  void Set(CURLoption option, Value value) {
    curl_easy_setopt(Handle(), option, value);
  }
  void SetList(CURLoption option, const std::vector<std::string>& lines);

 private:
  std::vector<std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>> lists_;
  // Declared after lists_, so that the handle is freed before the lists it points to.
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle_;
};

// Runs transfers side by side, without a thread.
class CurlTransfers {
 public:
  explicit CurlTransfers(NetTiming timing);
  ~CurlTransfers();

  void Add(std::unique_ptr<CurlTransfer> transfer);
  void Poll();

 private:
  void Remove(CURL* handle);
  void FinishCompleted();

  NetTiming timing_;
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_;
  std::vector<std::unique_ptr<CurlTransfer>> transfers_;
};
