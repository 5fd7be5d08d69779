/*
 * Plays the game through its screen and reaches around it to the database in the same data folder.
 * Starting goes from the title through the sign-in to the main screen, and a prepared start writes
 * its values between quitting and starting again. Waiting is counted in game frames, not in real
 * time, and a wait that fails throws with the text then on the screen. Lists are scrolled by real
 * drags, repeated until the row is near enough to the middle.
 */
#include "support/test_player.h"

#include <fmt/core.h>

#include "platform/engine.h"
#include "platform/inspect.h"
#include "platform/label.h"
#include "platform/scroll_view.h"
#include "scenes/boot.h"

namespace hasol {
namespace {

// A fixed start for every player's clock, so that what depends on the date does not vary with the
// day of the test run.
constexpr std::string_view kFirstNoon = "2024-03-04 12:00:00";
/// Longer than any step of the start-up, of which the intro is the longest.
constexpr double kStartSeconds = 40;
/// A list is dragged by at least this much, or the drag would count as a tap.
constexpr float kShortestDrag = 24;

// Made at the first call and shared by all players of the process, including two in the same test.
DriverResources& SharedResources() {
  static DriverResources resources;
  return resources;
}

// An empty `text` is found in every entry.
bool Contains(const ScreenReport::Entry& entry, std::string_view text) {
  return entry.text.find(text) != std::string::npos;
}

// Starts at the parent and stops at the first list, so with nested lists the innermost around the
// row is taken.
ScrollView& ListAround(const Node& row) {
  for (const Node* node = row.Parent(); node != nullptr; node = node->Parent()) {
    if (auto* list = node->Get<ScrollView>()) return *list;
  }
  throw std::runtime_error(row.Path() + " is not in a list");
}

}  // namespace

// The profile moves into the driver's options, from which `UserId` reads it back.
TestPlayer::TestPlayer(const std::filesystem::path& dataFolder, std::string nickname,
                       std::string profile)
    : Driver(SharedResources(), {.boot = Boot,
                                 .backend = {dataFolder, std::move(profile)},
                                 .clock = ParseKoreanTime(kFirstNoon)}),
      nickname(std::move(nickname)),
      database(dataFolder) {}

void TestPlayer::PassTitle() {
  Launch();
  WaitFor("startButton");
  Tap("startButton");
  const Scenes& scenes = GetEngine().scenes;
  // Waits until the main scene is the only one loaded; its name alone would not show that the
  // title has gone.
  Await([&] { return scenes.Loaded().size() == 1 && scenes.Loaded()[0].name == "MainScene"; },
        kStartSeconds, "the main scene");
}

void TestPlayer::Start() {
  PassTitle();
  const auto isPlaying = [this] {
    return !IsShown("loadingPanel") && !IsShown("intro") && !IsShown("userNameInput");
  };
  // Ends in one of two ways: a known player is in the game, or a new one is asked for his name.
  // `CanTap` is needed for the second, since an input that is shown may still be covered.
  Await([&] { return isPlaying() || CanTap("userNameInput"); }, kStartSeconds, "the sign-in");
  if (!isPlaying()) {
    Tap("userNameInput");
    Type(nickname);
    Tap("createButton");
    Await(isPlaying, kStartSeconds, "the main screen");
  }
  // The start-up goes on with a few replies from the service: the day, the time, the ranking.
  Wait(0.25);
}

void TestPlayer::StartWith(const StoredValues& values) {
  if (!database.Get(RecordPath()).Exists()) Start();
  // The game is closed before the values are written, so nothing it saves while quitting can
  // replace them.
  Quit();
  Store(values);
  Start();
}

std::string TestPlayer::UserId() const {
  return ProfileUserId(options.backend.dataFolder, options.backend.profile);
}

std::string TestPlayer::Stored(const std::string& key) {
  return database.Get(RecordPath() + '/' + key).Text();
}

void TestPlayer::Store(const StoredValues& values) {
  const std::string record = RecordPath() + '/';
  // Keys that are not in `values` keep what the record holds.
  for (const auto& [key, text] : values) database.Set(record + key, DbValue(text));
}

std::string TestPlayer::Text(std::string_view name) {
  const Node& node = Find(name);
  const Label* label = node.GetInChildren<Label>();
  if (label == nullptr) throw std::runtime_error(node.Path() + " has no label");
  return label->PlainText();
}

bool TestPlayer::Shows(std::string_view text) {
  return std::ranges::any_of(Screen().labels, [&](auto& label) { return Contains(label, text); });
}

bool TestPlayer::IsShown(std::string_view name) { return !FindShown(GetEngine(), name).empty(); }

bool TestPlayer::IsEnabled(std::string_view buttonName) {
  const Node& node = Find(buttonName);
  const Pressable* button = node.Get<Pressable>();
  if (button == nullptr) throw std::runtime_error(node.Path() + " is not a button");
  return button->IsInteractable();
}

std::string TestPlayer::ScreenText() {
  std::string text;
  for (const auto& label : Screen().labels) text += (text.empty() ? "" : " | ") + label.text;
  return text;
}

bool TestPlayer::WaitUntil(const std::function<bool()>& condition, double seconds) {
  // The condition is tested before the first frame and again after the last, so 0 seconds still
  // allows one test. A game that has quit ends the wait early.
  for (double waited = 0; !condition(); waited += Engine::kFrameSeconds) {
    if (waited >= seconds || HasQuit()) return false;
    WaitFrames(1);
  }
  return true;
}

void TestPlayer::Await(const std::function<bool()>& condition, double seconds,
                       std::string_view what) {
  if (WaitUntil(condition, seconds)) return;
  throw std::runtime_error(
      fmt::format("waited {} s for {}; the screen shows: {}", seconds, what, ScreenText()));
}

void TestPlayer::WaitFor(std::string_view name, double seconds) {
  Await([&] { return CanTap(name); }, seconds, name);
}

void TestPlayer::ScrollTo(std::string_view name) {
  // A handle, because the row may be gone after a drag, which is checked below.
  const Handle<Node> row = Find(name);
  ScrollView& list = ListAround(*row);
  const Rect view = VisibleRect(list.node);
  const float longestDrag = view.h * 0.8f;
  while (true) {
    const float below = row->ScreenRect().Centre().y - view.Centre().y;
    // How far the list can still move towards the row. With the list at its top and the row 50
    // above the middle, `below` is -50 but `possible` is 0, and the row is as near as it can get.
    const float possible = std::clamp(below, -list.Offset(), list.MaxOffset() - list.Offset());
    if (std::abs(below) < kShortestDrag || std::abs(possible) < 1) return;

    const float before = list.Offset();
    // The drag is laid evenly around the middle: for a row 200 below, from 100 below it to 100
    // above. At the limit of 0.8 of the height both ends are still inside the view, and a row
    // further away takes several drags.
    const Vec2 half{0, std::clamp(below, -longestDrag, longestDrag) / 2};
    Drag(view.Centre() + half, view.Centre() - half);
    // Without this check a list that does not move would be dragged forever.
    if (!row || list.Offset() == before) {
      throw std::runtime_error(fmt::format("the list does not scroll to {}", name));
    }
  }
}

void TestPlayer::ScrollAndTap(std::string_view name) {
  if (!CanTap(name)) ScrollTo(name);
  Tap(name);
}

void TestPlayer::TapText(std::string_view text) {
  std::vector<ScreenReport::Entry> buttons = Screen().buttons;
  std::erase_if(buttons, [&](const auto& button) { return !Contains(button, text); });
  // None or several matches throw, rather than one being picked by chance.
  if (buttons.size() != 1) {
    throw std::runtime_error(fmt::format("{} buttons say \"{}\"; the screen shows: {}",
                                         buttons.size(), text, ScreenText()));
  }
  TapAt(buttons.front().rect.Centre());
}

}  // namespace hasol
