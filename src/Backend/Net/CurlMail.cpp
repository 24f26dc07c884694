/*
 * Sends each mail on a thread of its own and reports the outcome to the game between frames. Begin
 * starts the thread, which runs one MailTransfer in its own CurlTransfers until it ends or is
 * abandoned. Both sides share a Progress: the thread writes the result there, and Settle, called
 * from BeginFrame, copies it into the caller's MailDelivery. A result therefore arrives only while
 * BeginFrame keeps being called.
 */
#include "Backend/Net/CurlMail.h"

#include <fmt/format.h>

#include <atomic>
#include <list>
#include <thread>

#include "Backend/Net/CurlTransfers.h"

namespace {

constexpr std::chrono::milliseconds kPollInterval{50};

// Shared by a sending thread and the game.
struct Progress {
  std::atomic<bool> abandoned = false;
  std::atomic<bool> ended = false;
  std::atomic<CURLcode> result = CURLE_OK;
};

class MailTransfer : public CurlTransfer {
 public:
  MailTransfer(const MailAccount& account, const std::vector<std::string>& recipients, std::string text,
               std::shared_ptr<Progress> progress)
      : CurlTransfer(fmt::format("smtps://{}:{}", account.host, account.port), account.trustedCertificate),
        text_(std::move(text)),
        progress_(std::move(progress)) {
    Set(CURLOPT_PROTOCOLS_STR, "smtps");
    if (!account.user.empty()) {
      Set(CURLOPT_USERNAME, account.user.c_str());
      Set(CURLOPT_PASSWORD, account.password.c_str());
    }
    Set(CURLOPT_MAIL_FROM, account.sender.c_str());
    SetList(CURLOPT_MAIL_RCPT, recipients);
    Set(CURLOPT_UPLOAD, 1L);
    Set(CURLOPT_FORBID_REUSE, 1L);
    Set(CURLOPT_READFUNCTION, &MailTransfer::Supply);
    Set(CURLOPT_READDATA, this);
  }

  bool IsWanted() const override { return !progress_->abandoned; }

  void Finish(CURLcode result) override {
    // The result goes in before the flag, since Settle reads it as soon as it sees that flag.
    progress_->result = result;
    progress_->ended = true;
  }

 private:
  static size_t Supply(char* buffer, size_t, size_t room, void* context) {
    auto& self = *static_cast<MailTransfer*>(context);
    // At the end of the text this copies 0 bytes, which tells libcurl that the upload is complete.
    // A text of 40,000 bytes with room for 16,384 goes out as 16,384, 16,384, 7,232 and then 0.
    const size_t count = self.text_.copy(buffer, room, self.sent_);
    self.sent_ += count;
    return count;
  }

  std::string text_;
  std::shared_ptr<Progress> progress_;
  size_t sent_ = 0;
};

// libcurl blocks while a mail server thinks a message over, even when polled, so each message gets a thread.
class CurlMail : public Mail {
 public:
  explicit CurlMail(NetTiming timing) : timing_(timing) {}

  ~CurlMail() override {
    // Destroying the list afterwards joins each thread, which leaves its loop once it sees the
    // flag, so this can wait for a poll to return.
    for (Sending& sending : sendings_) sending.progress->abandoned = true;
  }

  void BeginFrame() override {
    if (!sendings_.empty()) std::this_thread::sleep_for(timing_.framePatience);
    sendings_.remove_if(Settle);
  }

 private:
  struct Sending {
    std::weak_ptr<MailDelivery> delivery;
    std::shared_ptr<Progress> progress;
    std::jthread thread;
  };

  void Begin(const MailAccount& account, Envelope envelope, std::weak_ptr<MailDelivery> delivery) override {
    const auto progress = std::make_shared<Progress>();
    const auto send = [account, envelope, progress, stallLimit = timing_.stallLimit] {
      CurlTransfers transfers({stallLimit, kPollInterval});
      transfers.Add(std::make_unique<MailTransfer>(account, envelope.recipients, envelope.text, progress));
      while (!progress->ended && !progress->abandoned) transfers.Poll();
      // An abandoned transfer is dropped without Finish, so the flag is set here too, or
      // BeginFrame would never remove the sending.
      progress->ended = true;
    };
    sendings_.push_back({std::move(delivery), progress, std::jthread(send)});
  }

  // True once the sending is over.
  static bool Settle(const Sending& sending) {
    const auto delivery = sending.delivery.lock();
    // Nobody holds the delivery any more, so the thread is told to stop; the entry stays until it
    // has.
    if (!delivery) sending.progress->abandoned = true;
    if (!sending.progress->ended) return false;
    const CURLcode result = sending.progress->result;
    if (delivery) *delivery = {true, result == CURLE_OK ? "" : curl_easy_strerror(result)};
    return true;
  }

  NetTiming timing_;
  std::list<Sending> sendings_;
};

}  // namespace

std::unique_ptr<Mail> MakeCurlMail(NetTiming timing) {
  return std::make_unique<CurlMail>(timing);
}
