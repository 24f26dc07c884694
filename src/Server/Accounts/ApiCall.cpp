/*
 * Decodes a request once, in the constructor, into path segments and a flat map of text fields.
 * Matches then compares the segments with a pattern and fills the arguments, which are read by
 * index. Malformed input throws Refused through Require, while a field's length and form are
 * checked only when Text reads it.
 */
#include "Server/Accounts/ApiCall.h"

#include <algorithm>
#include <charconv>
#include <nlohmann/json.hpp>

#include "Platform/Text/PlainText.h"

namespace {

void Require(bool condition) {
  if (!condition) throw Refused{AccountProtocol::kBadRequest};
}

// Empty pieces are left out.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  // With '/' as separator, "/a//b/" gives "a" and "b". The pieces are views, so `text` must
  // outlive them.
  std::vector<std::string_view> pieces;
  for (size_t from = 0; from < text.size();) {
    const size_t end = std::min(text.find(separator, from), text.size());
    if (end > from) pieces.push_back(text.substr(from, end - from));
    from = end + 1;
  }
  return pieces;
}

std::string Unescape(std::string_view text, bool plusIsSpace) {
  std::string bytes;
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '%') {
      bytes += plusIsSpace && text[at] == '+' ? ' ' : text[at];
      continue;
    }
    // "%41" becomes byte 65, 'A'. A cut-off "%4" fails on its size, and "%4x" because parsing
    // stops before the second digit.
    const std::string_view digits = text.substr(at + 1, 2);
    unsigned char byte = 0;
    Require(digits.size() == 2 &&
            std::from_chars(digits.data(), digits.data() + 2, byte, 16).ptr == digits.data() + 2);
    bytes += char(byte);
    at += 2;
  }
  return bytes;
}

}  // namespace

ApiCall::ApiCall(std::string_view method, std::string_view target, std::string_view body,
                 std::string_view from)
    : method_(method), from_(from) {
  for (const std::string_view segment : Split(target.substr(0, target.find('?')), '/')) {
    // Decoding follows splitting, so "a%2Fb" stays one segment with a slash inside.
    Require(PlainText::IsOneLine(segments_.emplace_back(Unescape(segment, false))));
  }
  if (method == "POST") ReadForm(body);
  if (method == "PUT") ReadJson(body);
}

void ApiCall::ReadForm(std::string_view body) {
  for (const std::string_view pair : Split(body, '&')) {
    const size_t equals = pair.find('=');
    Require(equals != pair.npos);
    // When a name comes twice, the later value wins.
    fields_[Unescape(pair.substr(0, equals), true)] = Unescape(pair.substr(equals + 1), true);
  }
}

void ApiCall::ReadJson(std::string_view body) {
  const auto object = nlohmann::json::parse(body, nullptr, false);
  Require(object.is_object());
  for (const auto& [name, value] : object.items()) {
    Require(value.is_primitive());
    // Numbers and booleans keep their JSON text, so 12 reads like a form's "12"; a null counts as
    // a missing field.
    if (!value.is_null()) fields_[name] = value.is_string() ? value.get<std::string>() : value.dump();
  }
}

bool ApiCall::Matches(std::string_view pattern) {
  const size_t space = pattern.find(' ');
  const std::vector<std::string_view> wanted = Split(pattern.substr(space + 1), '/');
  if (pattern.substr(0, space) != method_ || wanted.size() != segments_.size()) return false;
  // Arguments hold good only after a true result, as a failed match can leave some behind.
  arguments_.clear();
  for (size_t i = 0; i < wanted.size(); ++i) {
    if (wanted[i] == "*") {
      arguments_.push_back(segments_[i]);
    } else if (wanted[i] != segments_[i]) {
      return false;
    }
  }
  return true;
}

const std::string& ApiCall::Text(const std::string& field, size_t longest) const {
  const auto found = fields_.find(field);
  Require(found != fields_.end() && found->second.size() <= longest && PlainText::IsOneLine(found->second));
  return found->second;
}

std::int64_t ApiCall::ToNumber(std::string_view digits) {
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Refuses "", "12a", "-1" and, being out of an int's range, "2147483648".
  Require(error == std::errc() && end == digits.data() + digits.size() && number >= 0);
  return number;
}
