/*
 * Runs one line of text as a command on a Driver and answers with one line of JSON. Answer hands
 * the line to Run, which finds the first word in kCommands and passes the remaining words on as
 * Arguments. Words that do not fit throw BadArguments, which Run turns into the usage of the
 * command; Answer turns that and other standard exceptions into an answer whose "ok" is false.
 * CommandHelp prints the same table, so a new command needs only its function and its entry there.
 */
#include "drive/commands.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "drive/table_view.h"

namespace tolvaret::drive {
namespace {

using Json = nlohmann::ordered_json;

/// The words of a line, taken from the front. Whatever does not fit throws a BadArguments.
class Arguments {
 public:
  // Carries no text, because only Run knows which command's usage to show.
  struct BadArguments : std::exception {};

  // Only a view is kept, and Word and Rest return views too, so the line must outlive them all.
  explicit Arguments(std::string_view line) : _rest(line) {}

  bool Empty() const { return _rest.find_first_not_of(kBlanks) == std::string_view::npos; }
  void End() const {
    if (!Empty()) throw BadArguments();
  }

  std::string_view Word() {
    if (Empty()) throw BadArguments();
    _rest.remove_prefix(_rest.find_first_not_of(kBlanks));
    const std::string_view word = _rest.substr(0, _rest.find_first_of(kBlanks));
    // The blank after the word stays, because Rest counts on it.
    _rest.remove_prefix(word.size());
    return word;
  }

  /// All that follows the next blank.
  std::string_view Rest() {
    // One blank and at least one character must be left. Only that one blank is cut, so two blanks
    // before an "a" give the text " a".
    if (_rest.size() < 2) throw BadArguments();
    return std::exchange(_rest, {}).substr(1);
  }

  template <class T>
  T Number(T least = -kLargest) {
    return Parse(Word(), least);
  }

  template <class T>
  static T Parse(std::string_view word, T least = -kLargest) {
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // from_chars stops quietly at what it cannot read, so without the check of the end "12x" would
    // pass as 12. A NaN fails the comparisons and an infinity exceeds the range.
    const bool sound =
        error == std::errc() && end == word.data() + word.size() && number >= least && number <= kLargest;
    if (!sound) throw BadArguments();
    return number;
  }

 private:
  static constexpr std::string_view kBlanks = " \t";
  // A power of two, which float and double hold exactly, so the limit is the same for each type of
  // number.
  static constexpr std::int64_t kLargest = std::int64_t{1} << 40;

  std::string_view _rest;
};

// Each command reads all its arguments before it acts, and adds what it has to say to the answer.

void Step(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const auto frames = arguments.Number<std::int64_t>(0);
  arguments.End();
  driver.Step(frames);
}

void Until(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const std::string_view control = arguments.Word();
  // The seconds are optional; a word that is there but is no number is still refused.
  const double seconds = arguments.Empty() ? Driver::kPatience : arguments.Number<double>(0);
  arguments.End();
  driver.Until(control, seconds);
}

void Tap(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const std::string_view first = arguments.Word();
  // A single word is taken as a control's name, even if it is a number. With more words the first
  // is x, so "tap 640 360" taps a pixel.
  if (arguments.Empty()) return driver.Tap(first);
  const Vec2 pixel{Arguments::Parse<float>(first), arguments.Number<float>()};
  arguments.End();
  driver.Tap(pixel);
}

void Drag(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const std::string_view control = arguments.Word();
  const auto x = arguments.Number<float>();
  const auto y = arguments.Number<float>();
  arguments.End();
  driver.Drag(control, {x, y});
}

void Back(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) { driver.Back(); }

void Type(Driver& driver, Arguments& arguments, Json& /*answer*/) { driver.Type(arguments.Rest()); }

void Backspace(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  constexpr std::int64_t kMost = 1000;
  const std::int64_t count = arguments.Empty() ? 1 : arguments.Number<std::int64_t>(0);
  arguments.End();
  // The count is capped before the string is built, since Number lets through values up to 2^40.
  // "backspace 5000" sends 1000.
  driver.Type(std::string(std::min(count, kMost), '\b'));
}

void Enter(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) { driver.Type("\n"); }

void Look(Driver& driver, Arguments& /*arguments*/, Json& answer) {
  const View view = driver.Look();
  answer["scene"] = view.scene;
  answer["frame"] = view.frame;
  answer["controls"] = view.controls;
  answer["texts"] = view.texts;
  // The key is there only when the game is quitting, so a reader must take its absence as no.
  if (driver.engine().Quitting()) answer["quit"] = true;
}

void Get(Driver& driver, Arguments& arguments, Json& answer) {
  const std::string_view key = arguments.Word();
  arguments.End();
  const std::optional<Preferences::Value> value = driver.Get(key);
  // A key that holds nothing answers with null, not with an error. Otherwise the value keeps its
  // stored type, so a flag comes back as 1 or 0.
  answer["value"] = value ? std::visit([](const auto& held) { return Json(held); }, *value) : Json();
}

/// As the game stores things: a flag as 1 or 0, and a record as its JSON text.
std::optional<Preferences::Value> ToStored(const Json& json) {
  if (json.is_null()) return std::nullopt;
  if (json.is_boolean()) return std::int64_t{json.get<bool>()};
  // Integers must be asked for first, because is_number holds for them too and would turn 3 into
  // 3.0.
  if (json.is_number_integer()) return json.get<std::int64_t>();
  if (json.is_number()) return json.get<double>();
  // A string is stored without its quotes, whereas an array or object keeps its whole JSON text.
  return json.is_string() ? json.get<std::string>() : json.dump();
}

void Set(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const std::string_view key = arguments.Word();
  // The JSON may contain blanks, hence Rest. With false the parser returns a discarded value
  // instead of throwing, so that bad JSON is answered with the usage like other bad arguments.
  const Json json = Json::parse(arguments.Rest(), nullptr, false);
  if (json.is_discarded()) throw Arguments::BadArguments();
  driver.Set(key, ToStored(json));
}

void Table(Driver& /*driver*/, Arguments& /*arguments*/, Json& answer) {
  const TableView table = ViewTable();
  answer["mode"] = kModeNames[table.mode];
  answer["side"] = table.side == VeltoMorvaSide::DarkSide ? "DARK" : "LIGHT";
  answer["turn"] = SeatIndex(table.turn);
  answer["direction"] = DirectionName(table.direction);
  answer["colour"] = static_cast<int>(table.color);
  answer["top"] = table.top;
  // The first push_back makes the new key an array, to which each hand is added as an array of its
  // own.
  for (const std::vector<int>& hand : table.hands) answer["hands"].push_back(hand);
  answer["launcher"] = table.launcher;
  answer["drawn"] = table.drawn;
  answer["pileLeft"] = table.pileLeft;
  answer["humanMayPlay"] = table.humanMayPlay;
  answer["over"] = table.over;
}

void Restart(Driver& driver, Arguments& /*arguments*/, Json& /*answer*/) { driver.Restart(); }

void MoveClock(Driver& driver, Arguments& arguments, Json& /*answer*/) {
  const auto seconds = arguments.Number<double>();
  arguments.End();
  driver.MoveClock(seconds);
}

void Shot(Driver& driver, Arguments& arguments, Json& /*answer*/) { driver.Shot(arguments.Rest()); }

// Empty parameters are more than help text: they make Run refuse anything after the name.
struct Command {
  std::string_view name, parameters, purpose;
  void (*run)(Driver&, Arguments&, Json&);

  std::string Usage() const { return std::string(name) + (parameters.empty() ? "" : " ") + std::string(parameters); }
};

constexpr std::array kCommands = {
    Command{"step", "N", "runs N frames of 1/60 s", Step},
    Command{"until", "NAME [SECONDS]", "steps until that control can be tapped", Until},
    Command{"tap", "NAME | X Y", "taps a control, or a pixel", Tap},
    Command{"drag", "NAME DX DY", "drags a control by so many pixels, y downwards", Drag},
    Command{"back", "", "presses the back key", Back},
    Command{"type", "TEXT", "types into the field that has the focus", Type},
    Command{"backspace", "[N]", "takes back typed characters", Backspace},
    Command{"enter", "", "ends the typing", Enter},
    Command{"look", "", "tells the scene, the frame, the controls within reach and the visible texts", Look},
    Command{"get", "KEY", "tells a stored value, by its plain key name", Get},
    Command{"set", "KEY JSON", "stores a value, or with null removes it; restart to see it", Set},
    Command{"table", "", "tells the match in memory: turn, colour, top card, hands and piles", Table},
    Command{"restart", "", "drops the run as a kill would, and starts another", Restart},
    Command{"clock", "SECONDS", "moves the calendar clock", MoveClock},
    Command{"shot", "FILE", "draws the present frame into a PNG", Shot},
};

Json Run(Driver& driver, std::string_view line) {
  Arguments arguments(line);
  const std::string_view name = arguments.Empty() ? "" : arguments.Word();
  const auto* command = std::ranges::find(kCommands, name, &Command::name);
  // A blank line ends here too, with an empty name that matches no command.
  if (command == kCommands.end()) throw std::invalid_argument("there is no command '" + std::string(name) + "'");
  try {
    // Checked here for all commands without parameters, which is why their functions leave
    // Arguments alone.
    if (command->parameters.empty()) arguments.End();
    // The ordered JSON keeps keys as they were added, so "ok" comes first.
    Json answer = {{"ok", true}};
    command->run(driver, arguments, answer);
    return answer;
  } catch (const Arguments::BadArguments&) {
    throw std::invalid_argument("usage: " + command->Usage());
  }
}

}  // namespace

std::string Answer(Driver& driver, std::string_view line) {
  // A carriage return is not among the blanks, so it would otherwise become part of the last word,
  // and "look" would not be found.
  if (line.ends_with('\r')) line.remove_suffix(1);
  Json answer;
  try {
    answer = Run(driver, line);
  } catch (const std::exception& error) {
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // Without an indent the answer stays on one line. Bytes that are not valid UTF-8, which an error
  // can repeat from the line, are replaced; by default dump would throw, and here nothing would
  // catch it.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string CommandHelp() {
  constexpr std::size_t kUsageColumn = 26;
  std::string help;
  for (const Command& command : kCommands) {
    std::string usage = "  " + command.Usage();
    // resize pads a short usage but would also cut one that is longer than the column, the two
    // leading blanks included.
    usage.resize(kUsageColumn, ' ');
    help += usage + std::string(command.purpose) + "\n";
  }
  return help;
}

}  // namespace tolvaret::drive
