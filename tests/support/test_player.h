// Somebody who plays the real game by taps, with the operator's hand on its database. Everything of
// `Driver` is his too. What he cannot do throws, which fails the test with the reason.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "drive/driver.h"
#include "service/operator.h"

namespace hasol {

/// Stored texts by their key in the player's record, such as {{"14_gold", "500"}}.
using StoredValues = std::map<std::string, std::string>;

class TestPlayer : public Driver {
 public:
  /// Players who share a data folder share a database. The clock starts at noon of a fixed day.
  explicit TestPlayer(const std::filesystem::path& dataFolder, std::string nickname = "청풍",
                      std::string profile = "default");

  /// Launches the game and leaves the title by its start button.
  void PassTitle();
  /// Plays from the title to the main screen; a new player sits through the intro and gives his
  /// nickname. A game that is running is quit first.
  void Start();
  void Restart() { Start(); }
  /// Makes the account if there is none, and starts with these values in its record.
  void StartWith(const StoredValues& values);

  // The database.

  Operator& Database() { return database; }
  std::string UserId() const;
  /// What the record holds under `key`, as text; empty if nothing.
  std::string Stored(const std::string& key);
  /// Changes the record behind the game's back; it is read at the next start.
  void Store(const StoredValues& values);

  // The screen.

  /// Of the label at or first below the shown object of that name, without tags.
  std::string Text(std::string_view name);
  /// True if a label that can be seen contains `text`.
  bool Shows(std::string_view text);
  /// True if an object of that name is shown, even if it is covered or scrolled out of view.
  bool IsShown(std::string_view name);
  bool IsEnabled(std::string_view buttonName);
  /// Every text that can be seen, for the message of a failed expectation.
  std::string ScreenText();

  /// Runs frames until the condition holds; false if it has not after that much game time.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double seconds);
  /// Waits until the object can be tapped.
  void WaitFor(std::string_view name, double seconds = 10);
  /// Drags the list around the object until the object is in the list's middle, or as near as can
  /// be.
  void ScrollTo(std::string_view name);
  void ScrollAndTap(std::string_view name);
  /// Taps the one button that can be seen whose text contains `text`.
  void TapText(std::string_view text);

  std::string nickname;

 private:
  std::string RecordPath() const { return "users/" + UserId() + "/user_info"; }
  void Await(const std::function<bool()>& condition, double seconds, std::string_view what);

  Operator database;
};

}  // namespace hasol
