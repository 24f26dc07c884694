/*
 * Edits one line of UTF-8 text with a caret and a selection that covers everything or nothing.
 * Presses and disabling only move the focus in UiEvents; Edit takes the input events and hands
 * typed text to Insert and keys to Press, both of which remove text through Erase. caret_ is a
 * byte offset that must lie between characters, and since `text` is public, Edit and Present call
 * SettleCaret before they use it. Present then rebuilds the label from the text, the composition
 * and the caret.
 */
#include <algorithm>
#include <cmath>

#include "Platform/Core/Utf8.h"
#include "Platform/Scene/Device.h"
#include "Platform/Scene/Time.h"
#include "Platform/Ui/Controls.h"
#include "Platform/Ui/UiEvents.h"

namespace {

constexpr std::string_view kBullet = "•";

bool IsPrintable(std::string_view character) {
  // A single byte must be printable ASCII, which drops tabs, line breaks and DEL. An empty view
  // must not be passed.
  return character.size() > 1 || (character[0] >= ' ' && character[0] < 0x7F);
}

}  // namespace

void InputField::OnDisable() {
  UiEvents* events = TryService<UiEvents>();
  if (events && events->Focused().Pointer() == this) events->Focus(nullptr);
}

void InputField::OnPress(Vec2) {
  Service<UiEvents>().Focus(this);
}

void InputField::BeginEdit() {
  caret_ = text.size();
  editedAt_ = Time::RealNow();
}

void InputField::EndEdit() {
  composition_.clear();
  allSelected_ = false;
  // Listeners get a copy, so they can replace `text` while they run.
  onEndEdit.Emit(std::string(text));
}

void InputField::Edit(const InputEvent& event) {
  const std::string before = text;
  SettleCaret();
  editedAt_ = Time::RealNow();
  if (event.type == InputEvent::Type::Composition) {
    composition_ = event.text;
  } else if (event.type == InputEvent::Type::Text) {
    composition_.clear();
    Insert(event.text);
  } else if (composition_.empty()) {
    // Keys are ignored during a composition; otherwise Backspace would erase text that was already
    // entered.
    Press(event.key);
  }
  if (text != before) onValueChanged.Emit(std::string(text));
}

// The game may have replaced the text since the last key.
void InputField::SettleCaret() {
  // Searching from one byte further keeps a caret that is on a boundary and moves one inside a
  // character to its start: in "aé", 2 becomes 1.
  caret_ = caret_ >= text.size() ? text.size() : Utf8::Previous(text, caret_ + 1);
}

void InputField::Press(Key key) {
  if (key == Key::Paste) return Insert(Service<Device>().readClipboard());
  if (key == Key::Backspace) return Erase(Utf8::Previous(text, caret_), caret_);
  if (key == Key::Delete) return Erase(caret_, Utf8::Next(text, caret_));
  if (key == Key::None) return;
  // SelectAll leaves the caret at the end, so Right can stay there, but Left has to jump to the
  // start.
  if (key == Key::Left) caret_ = allSelected_ ? 0 : Utf8::Previous(text, caret_);
  if (key == Key::Right) caret_ = Utf8::Next(text, caret_);
  if (key == Key::Home) caret_ = 0;
  if (key == Key::End || key == Key::SelectAll) caret_ = text.size();
  // Any key that gets this far, except SelectAll itself, drops the selection.
  allSelected_ = key == Key::SelectAll;
}

void InputField::Insert(std::string_view typed) {
  // The span is empty, so this removes a selection and otherwise nothing.
  Erase(caret_, caret_);
  size_t length = Utf8::Length(text);
  // The limit counts characters, not bytes. Characters that are skipped do not use it up, and a
  // long paste is cut where the limit is reached.
  for (size_t at = 0; at < typed.size() && length < size_t(characterLimit); at = Utf8::Next(typed, at)) {
    const std::string_view character = typed.substr(at, Utf8::Next(typed, at) - at);
    if (!Utf8::IsCharacter(character) || !IsPrintable(character)) continue;
    text.insert(caret_, character);
    caret_ += character.size();
    ++length;
  }
}

// A selection goes instead of the span.
void InputField::Erase(size_t from, size_t to) {
  if (std::exchange(allSelected_, false)) from = 0, to = text.size();
  text.erase(from, to - from);
  caret_ = from;
}

std::string InputField::Shown(std::string_view part) const {
  if (!isPassword) return std::string(part);
  std::string bullets;
  for (size_t left = Utf8::Length(part); left > 0; --left) bullets += kBullet;
  return bullets;
}

void InputField::Present() {
  const bool editing = Service<UiEvents>().Focused().Pointer() == this;
  if (focusMark) focusMark->SetEnabled(editing);
  if (placeholder) placeholder->SetEnabled(text.empty() && composition_.empty());
  if (!label) return;
  SettleCaret();
  // The label needs offsets into what it shows, not into `text`: two letters of a password take 2
  // bytes there but 6 as bullets.
  const std::string head = Shown(std::string_view(text).substr(0, caret_));
  const std::string composed = head + Shown(composition_);
  label->text = composed + Shown(std::string_view(text).substr(caret_));
  // Counted from the last edit, so the caret is lit for 0.6 seconds after each key and then blinks
  // once a second.
  const bool lit = std::fmod(Time::RealNow() - editedAt_, 1.0) < 0.6;
  const int caret = int(composed.size());
  // The last two numbers span the composition, or everything up to the caret when all is selected.
  label->caret = editing ? TextCaret{caret, lit, allSelected_ ? 0 : int(head.size()), caret} : TextCaret{};
}
