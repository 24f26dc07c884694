#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Scene/Component.h"

// How one request ended. Each has its own, so requests that overlap cannot read each other's replies.
struct RequestOutcome {
  static constexpr char kSuccess[] = "success";
  static constexpr char kFail[] = "fail";
  static constexpr char kNoSuchProfile[] = "520";

  bool Failed() const { return !trouble.empty(); }
  void Fail(std::string_view why) {
    result = kFail;
    trouble = why;
  }

  std::string result;  // one of the three words, or the text that was asked for
  int status = 0;      // 0 when the request did not complete
  std::string body;
  std::string error;         // for the log
  std::string_view trouble;  // for the player: the text key of what went wrong
};

using Outcome = std::shared_ptr<RequestOutcome>;

// Runs one of the owner's routines, whose first parameter is the outcome that it fills in:
//   const CoroutineWithData salt(*this, &DatabaseServerAPI::GetSalt, address);
//   co_await salt.coroutine;
//   if (!salt->Failed()) Use(salt->result);
class CoroutineWithData {
  Outcome outcome_ = std::make_shared<RequestOutcome>();

 public:
  template <class Owner, class... Parameters, class... Arguments>
  CoroutineWithData(Owner& owner, Routine (Owner::*target)(Outcome, Parameters...), Arguments&&... arguments)
      : coroutine(owner.StartRoutine((owner.*target)(outcome_, std::forward<Arguments>(arguments)...))) {}

  RequestOutcome& operator*() const { return *outcome_; }
  RequestOutcome* operator->() const { return outcome_.get(); }

  RoutineHandle coroutine;
};
