/*
 * Carries out HTTP requests as curl transfers. Begin wraps a request in an HttpTransfer and adds
 * it to the transfers that BeginFrame polls. The body gathers in Receive, and Finish turns the
 * outcome into a reply or an error. The exchange is held weakly, so a transfer stops being wanted
 * once nobody else holds it.
 */
#include "Backend/Net/CurlHttp.h"

#include "Backend/Net/CurlTransfers.h"

namespace {

constexpr long kMostRedirects = 5;

class HttpTransfer : public CurlTransfer {
 public:
  HttpTransfer(const HttpRequest& request, std::weak_ptr<HttpExchange> exchange)
      : CurlTransfer(request.url, request.trustedCertificate),
        exchange_(std::move(exchange)),
        sizeLimit_(request.sizeLimit) {
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_WRITEFUNCTION, &HttpTransfer::Receive);
    Set(CURLOPT_WRITEDATA, this);
    SetMessage(request);
    if (request.followRedirects) AllowRedirects(request.url.starts_with("http://"));
  }

  bool IsWanted() const override { return !exchange_.expired(); }

  void Finish(CURLcode result) override {
    const auto exchange = exchange_.lock();
    if (!exchange) return;
    // Receive causes this error by accepting fewer bytes than curl offered.
    if (result == CURLE_WRITE_ERROR) return exchange->Finish(HttpReply::Failure("The reply is too large"));
    // The detailed error text may quote the address, which can hold a token.
    if (result != CURLE_OK) {
      return exchange->Finish(
          {.error = curl_easy_strerror(result), .untrusted = result == CURLE_PEER_FAILED_VERIFICATION});
    }
    long status = 0;
    curl_easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    exchange->Finish({static_cast<int>(status), std::move(body_)});
  }

 private:
  void SetMessage(const HttpRequest& request) {
    // An empty Expect header keeps curl from asking for a 100-continue and waiting for it before
    // sending a body.
    std::vector<std::string> headers{"Expect:"};
    for (const auto& [name, value] : request.headers) headers.push_back(name + ": " + value);
    SetList(CURLOPT_HTTPHEADER, headers);
    if (request.method == "POST" || request.method == "PUT") {
      // The size has to be set before the copy: curl then copies that many bytes, where it would
      // otherwise stop at the first zero byte.
      Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
      Set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
    }
    // Setting the post fields makes curl send a POST, so a PUT needs its name put back here.
    if (request.method != "GET" && request.method != "POST")
      Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }

  void AllowRedirects(bool alsoPlain) {
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    // A request that did not start on plain http may not be redirected to it.
    Set(CURLOPT_REDIR_PROTOCOLS_STR, alsoPlain ? "http,https" : "https");
  }

  static size_t Receive(char* bytes, size_t, size_t count, void* context) {
    auto& self = *static_cast<HttpTransfer*>(context);
    // The body never exceeds the limit, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes held, 10 more are accepted and 11 end the transfer.
    if (count > self.sizeLimit_ - self.body_.size()) return 0;
    self.body_.append(bytes, count);
    return count;
  }

  std::weak_ptr<HttpExchange> exchange_;
  size_t sizeLimit_;
  std::string body_;
};

class CurlHttp : public Http {
 public:
  explicit CurlHttp(NetTiming timing) : transfers_(timing) {}

  void BeginFrame() override { transfers_.Poll(); }

 private:
  void Begin(const HttpRequest& request, std::weak_ptr<HttpExchange> exchange) override {
    transfers_.Add(std::make_unique<HttpTransfer>(request, std::move(exchange)));
  }

  CurlTransfers transfers_;
};

}  // namespace

std::unique_ptr<Http> MakeCurlHttp(NetTiming timing) {
  return std::make_unique<CurlHttp>(timing);
}
