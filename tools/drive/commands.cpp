/*
 * Turns one line of text into one call on the driver and gives back one line of JSON. Answer()
 * starts from a positive answer and hands it to Execute(), which finds the command in a table,
 * checks its arguments and runs it. A command may add its results to the answer. Any failure comes
 * up as an exception and becomes an error answer, so a bad line does not end the session. The same
 * table supplies the help text and the usage messages.
 */
#include "drive/commands.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>

#include "drive/driver.h"

namespace hasol {
namespace {

using Json = nlohmann::ordered_json;

/// The rest of a command's line does not fit the command.
struct UsageError : std::exception {};

/// Reads the rest of a line as exactly these values.
template <class... Values>
std::tuple<Values...> Parse(const std::string& rest) {
  std::istringstream words(rest);
  std::tuple<Values...> values;
  std::apply([&](auto&... value) { ((words >> value), ...); }, values);
  // Too few words or a wrong type fail the stream, and a word left over is refused too. For one
  // double, "5" passes, while "", "x" and "5 6" do not. With no types at all, only blank text
  // passes.
  if (std::string extra; !words || words >> extra) throw UsageError();
  return values;
}

bool ParseSwitch(const std::string& rest) {
  const auto [word] = Parse<std::string>(rest);
  if (word != "on" && word != "off") throw UsageError();
  return word == "on";
}

Json ToJson(const ScreenReport::Entry& entry) {
  const Rect rect = entry.rect;
  // The edges are rounded, not the size, so rectangles that touch still touch. From 10.4 to 20.6
  // gives left 10 and width 11, though the width of 10.2 alone would round to 10.
  const long left = std::lround(rect.x), top = std::lround(rect.y);
  return {
      {"path", entry.path},
      {"text", entry.text},
      {"rect", {left, top, std::lround(rect.Right()) - left, std::lround(rect.Bottom()) - top}}};
}

// Lives only while a command runs, since it refers to the driver and the answer of its caller.
struct Call {
  Driver& driver;
  std::string rest;
  Json& answer;
};

void Screen(const Call& call) {
  const ScreenReport screen = call.driver.Screen();
  Json labels = Json::array(), buttons = Json::array();
  for (const auto& label : screen.labels) labels.push_back(ToJson(label));
  for (const auto& button : screen.buttons) {
    buttons.emplace_back(ToJson(button))["enabled"] = button.enabled;
  }
  call.answer["labels"] = std::move(labels);
  call.answer["buttons"] = std::move(buttons);
}

void Hold(const Call& call) {
  const auto [name, seconds] = Parse<std::string, double>(call.rest);
  call.driver.Hold(name, seconds);
}

void Drag(const Call& call) {
  const auto [x1, y1, x2, y2] = Parse<float, float, float, float>(call.rest);
  call.driver.Drag({x1, y1}, {x2, y2});
}

void Stats(const Call& call) {
  const auto [objects, routines, tweens] = call.driver.Stats();
  // Merged into the answer, so that "ok" stays in it.
  call.answer.update(Json{{"objects", objects}, {"routines", routines}, {"tweens", tweens}});
}

// Empty arguments mean that the command takes none, and Execute() then refuses any further word.
struct Command {
  std::string_view name, arguments, effect;
  void (*run)(const Call&);
};

// "type" and "shot" take the rest of the line as it stands, spaces included. The others split it
// into words.
constexpr Command kCommands[] = {
    {"wait", "SECONDS", "run that much game time; \"quit\":true once the game has ended",
     [](const Call& call) { call.driver.Wait(get<0>(Parse<double>(call.rest))); }},
    {"screen", "", "list the labels and buttons that can be seen", Screen},
    {"tap", "NAME", "press the one visible object whose path ends in NAME",
     [](const Call& call) { call.driver.Tap(get<0>(Parse<std::string>(call.rest))); }},
    {"hold", "NAME SECONDS", "press it for that long", Hold},
    {"drag", "X1 Y1 X2 Y2", "drag from one pixel to another", Drag},
    {"type", "TEXT", "type into the input field that was tapped",
     [](const Call& call) { call.driver.Type(call.rest); }},
    {"enter", "", "press the enter key", [](const Call& call) { call.driver.Enter(); }},
    {"back", "", "press the back key", [](const Call& call) { call.driver.Back(); }},
    {"network", "on|off", "restore or cut the way to the service",
     [](const Call& call) { call.driver.Network(ParseSwitch(call.rest)); }},
    {"pause", "on|off", "send the game to the background, or bring it back",
     [](const Call& call) { call.driver.Pause(ParseSwitch(call.rest)); }},
    {"shot", "FILE.png", "save the frame, drawn by the real renderer",
     [](const Call& call) { call.driver.Shot(call.rest); }},
    {"stats", "", "count the objects, routines and tweens that are alive", Stats},
};

std::string Synopsis(const Command& command) {
  return fmt::format("{}{}{}", command.name, command.arguments.empty() ? "" : " ",
                     command.arguments);
}

void Execute(Driver& driver, std::string_view line, Json& answer) {
  // Lines that end in CR LF leave the CR behind, which would otherwise become part of the last
  // word.
  if (line.ends_with('\r')) line.remove_suffix(1);
  const std::string_view name = line.substr(0, line.find(' '));
  // Without a space the name is the whole line, and a start one past its end would make substr
  // throw. For "back" the start is held at 4, which gives an empty rest.
  const std::string rest(line.substr(std::min(line.size(), name.size() + 1)));
  const Command* command = std::ranges::find(kCommands, name, &Command::name);
  if (command == std::end(kCommands)) {
    throw std::runtime_error(fmt::format("unknown command \"{}\"", name));
  }
  try {
    if (command->arguments.empty()) {
      Parse<>(rest);
    } else if (rest.empty()) {
      throw UsageError();
    }
    command->run({driver, rest, answer});
  } catch (const UsageError&) {
    throw std::runtime_error("usage: " + Synopsis(*command));
  }
}

}  // namespace

std::string Answer(Driver& driver, std::string_view line) {
  Json answer{{"ok", true}};
  try {
    Execute(driver, line, answer);
    // Asked after every command, as a tap or the back key can end the game as well as a wait.
    if (driver.HasQuit()) answer["quit"] = true;
  } catch (const std::exception& error) {
    // Replaces the whole answer, so nothing that a command had filled in before it failed is sent.
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // No indent keeps the answer on one line. Text outside ASCII is written as it is, and bytes that
  // are not valid UTF-8 are replaced, where the default would throw outside the try block.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string DescribeCommands() {
  std::string text;
  for (const Command& command : kCommands) {
    // Pads the synopsis to 20 columns so that the effects line up. A longer one is not cut.
    text += fmt::format("  {:<20}{}\n", Synopsis(command), command.effect);
  }
  return text;
}

}  // namespace hasol
