#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Net/AccountProtocol.h"

// Ends a request with that answer.
struct Refused {
  AccountProtocol::Refusal refusal;
};

// One request, taken apart. Whatever is malformed or missing is Refused as a bad request.
class ApiCall {
 public:
  // `target` is the path as it was sent. The body of a POST is a form, that of a PUT a JSON object. `from` is
  // the client's address.
  ApiCall(std::string_view method, std::string_view target, std::string_view body, std::string_view from);

  const std::string& From() const { return from_; }

  // In a pattern such as "GET api/friends/*/*", each star takes one segment and becomes an Argument.
  bool Matches(std::string_view pattern);
  const std::string& Argument(size_t index) const { return arguments_.at(index); }

  bool Has(const std::string& field) const { return fields_.contains(field); }
  // One line of at most `longest` bytes.
  const std::string& Text(const std::string& field, size_t longest = 256) const;
  std::int64_t Number(const std::string& field) const { return ToNumber(Text(field)); }
  // From 0 to the largest int.
  static std::int64_t ToNumber(std::string_view digits);

 private:
  void ReadForm(std::string_view body);
  void ReadJson(std::string_view body);

  std::string method_;
  std::string from_;
  std::vector<std::string> segments_;
  std::vector<std::string> arguments_;
  std::map<std::string, std::string> fields_;
};
