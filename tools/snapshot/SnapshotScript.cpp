// SPDX-License-Identifier: MIT
#include "twipkit/tools/snapshot/SnapshotScript.h"

#include <charconv>
#include <cmath>
#include <map>
#include <optional>

namespace twipkit {
namespace {

// Keeps a replay short whatever the command line says.
constexpr int64_t kLongestWaitMs = 60'000;
// ParseNumber holds every number to this limit, waits and notches included, before their own
// limits are checked: "wait:70000" gets the message about waiting, "wait:200000" the one about a
// bad number.
constexpr double kFarthestPixel = 100'000;
constexpr double kMostNotches = 1'000;

// The number has to fill the whole text, so "12px", an empty part or a leading blank is refused.
// The isfinite test is needed because from_chars also reads "inf" and "nan".
double ParseNumber(const std::string& text, const std::string& word) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end || !std::isfinite(value) ||
      std::fabs(value) > kFarthestPixel) {
    throw ScriptError("bad number '" + text + "' in '" + word + "'");
  }
  return value;
}

// Keeps empty parts, so "120,,5" gives three and the empty one is refused later as a bad number.
// There is always at least one part, even for empty text.
std::vector<std::string> SplitCommas(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t comma = text.find(','); comma != std::string::npos; comma = text.find(',', start)) {
    parts.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  parts.push_back(text.substr(start));
  return parts;
}

int16_t ParseButton(const std::string& text, const std::string& word) {
  static const std::map<std::string, int16_t> buttons = {
      {"left", button::kLeft}, {"right", button::kRight}, {"middle", button::kMiddle}};
  const auto found = buttons.find(text);
  if (found == buttons.end()) throw ScriptError("unknown button '" + text + "' in '" + word + "'");
  return found->second;
}

}  // namespace

// One word that cannot be read throws out of the whole parse, so a script is never returned half
// filled.
SnapshotScript SnapshotScript::Parse(const std::vector<std::string>& words) {
  SnapshotScript script;
  for (const auto& word : words) script.actions_.push_back(ParseWord(word));
  return script;
}

SnapshotScript::Action SnapshotScript::ParseWord(const std::string& word) {
  static const std::map<std::string, Kind> kinds = {
      {"press", Kind::kPress}, {"move", Kind::kMove},   {"release", Kind::kRelease},
      {"wait", Kind::kWait},   {"wheel", Kind::kWheel}, {"key", Kind::kKey}};
  const size_t colon = word.find(':');
  const auto kind = kinds.find(word.substr(0, colon));
  // Without a colon, substr gives the whole word, so a bare "press" would be found in the table;
  // the colon is tested for that reason.
  if (colon == std::string::npos || kind == kinds.end()) {
    throw ScriptError("unknown action '" + word + "'");
  }
  Action action{kind->second};
  // A key's name may hold a comma: the comma key types one.
  if (action.kind == Kind::kKey) {
    const std::optional<KeyStroke> stroke = KeyStroke::Parse(word.substr(colon + 1));
    if (!stroke) throw ScriptError("unknown key in '" + word + "'");
    action.key = *stroke;
    return action;
  }
  const auto arguments = SplitCommas(word.substr(colon + 1));
  if (action.kind == Kind::kWheel) {
    ParseWheel(action, arguments, word);
    return action;
  }
  if (action.kind == Kind::kWait) {
    // A wrong number of arguments becomes -1 and so ends in the same error as a negative or
    // fractional wait.
    const double ms = arguments.size() == 1 ? ParseNumber(arguments[0], word) : -1;
    if (ms < 0 || ms > kLongestWaitMs || ms != std::floor(ms)) {
      throw ScriptError("wait takes whole milliseconds up to 60000: '" + word + "'");
    }
    action.milliseconds = static_cast<int64_t>(ms);
    return action;
  }
  // A button is optional for press and release but refused for move: "press:120,40,right" is read,
  // "move:120,40,right" is not. Left out, the button stays at the default in Action.
  const bool takesButton = action.kind != Kind::kMove;
  if (arguments.size() != 2 && !(takesButton && arguments.size() == 3)) {
    throw ScriptError("'" + word + "' needs X,Y" + (takesButton ? "[,BUTTON]" : ""));
  }
  action.x = ParseNumber(arguments[0], word);
  action.y = ParseNumber(arguments[1], word);
  if (arguments.size() == 3) action.button = ParseButton(arguments[2], word);
  return action;
}

void SnapshotScript::ParseWheel(Action& action, const std::vector<std::string>& arguments,
                                const std::string& word) {
  if (arguments.size() != 3) throw ScriptError("'" + word + "' needs X,Y,NOTCHES");
  action.x = ParseNumber(arguments[0], word);
  action.y = ParseNumber(arguments[1], word);
  // Fractions are allowed, unlike for wait, and the sign gives the direction.
  const double notches = ParseNumber(arguments[2], word);
  if (std::fabs(notches) > kMostNotches) {
    throw ScriptError("wheel turns at most 1000 notches: '" + word + "'");
  }
  action.notches = static_cast<float>(notches);
}

// Runs the actions in the order they were given. The script itself is not changed, so it can be
// replayed again.
void SnapshotScript::Replay(HeadlessHost& env, const Window& window) const {
  for (const auto& action : actions_) {
    switch (action.kind) {
      case Kind::kWait:
        env.Advance(action.milliseconds);
        // Inside the switch, continue goes on to the next action of the loop and so skips the
        // pointer move below, which waits and keys have no position for.
        continue;
      case Kind::kKey:
        env.Key(action.key);
        continue;
      default:
        break;
    }
    // The pointer goes to the action's place before a button or the wheel is used there; for a
    // move this is all there is to do.
    env.MoveToWindow(window, action.x, action.y);
    if (action.kind == Kind::kPress) env.Press(action.button);
    if (action.kind == Kind::kRelease) env.Release(action.button);
    if (action.kind == Kind::kWheel) env.Wheel(action.notches);
  }
}

}  // namespace twipkit
