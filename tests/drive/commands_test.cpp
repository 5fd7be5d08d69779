#include "drive/commands.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/driver.h"
#include "platform/button.h"
#include "platform/engine.h"
#include "platform/input_field.h"
#include "platform/label.h"
#include "platform/scroll_view.h"
#include "support/temporary_folder.h"

namespace hasol {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

/// Plays a small screen with one of everything, so that the game's own may change freely.
class CommandsTest : public testing::Test {
 protected:
  CommandsTest() { driver.Launch(); }

  Button& AddButton(Node& parent, const std::string& name, Rect box) {
    Node& node = parent.AddChild(name, box);
    node.AddChild("caption", {0, 0, box.w, box.h}).Add<Label>("<color=red>" + name, TextStyle{});
    return node.Add<Button>([this, &node] { tapped.push_back(node.Path()); });
  }

  void Build(Engine& engine) {
    Node& canvas = engine.Canvas();
    Button& buy = AddButton(canvas, "buy", {10, 20, 100, 60});
    buy.onDown = [&] { heldSeconds = -engine.time.now; };
    buy.onUp = [&] { heldSeconds += engine.time.now; };
    AddButton(canvas, "sell", {200, 20, 100, 60}).SetInteractable(false);
    AddButton(canvas, "exit", {400, 20, 100, 60}).onClick = [&] { engine.Quit(); };
    AddButton(canvas, "under", {0, 100, 100, 60});
    canvas.AddChild("dialog", {0, 100, 720, 100}).blocksPointer = true;

    Node& box = canvas.AddChild("field", {0, 220, 720, 60});
    Node& line = box.AddChild("line", {0, 0, 720, 60});
    field = &box.Add<InputField>(line.Add<Label>("", TextStyle{}), line.AddChild("caret"),
                                 box.AddChild("hint"), 20);

    list = &canvas.AddChild("list", {0, 400, 720, 200}).Add<ScrollView>();
    list->SetContentHeight(1000);
    for (int row = 0; row < 10; ++row) {
      AddButton(list->content.AddChild("row_" + std::to_string(row), {0, row * 100.0f, 720, 100}),
                "pick", {0, 0, 720, 100});
    }
  }

  Json Ask(std::string_view line) { return Json::parse(Answer(driver, line)); }
  void Do(std::string_view line) { EXPECT_EQ(Answer(driver, line), R"({"ok":true})") << line; }

  std::vector<std::string> tapped;
  double heldSeconds = 0;
  InputField* field = nullptr;
  ScrollView* list = nullptr;
  TemporaryFolder folder;
  DriverResources resources;
  Driver driver{resources,
                {.boot = [this](Engine& engine) { Build(engine); },
                 .backend = {folder.Path()},
                 .clock = ParseKoreanTime("2024-03-04 23:59:00")}};
};

TEST_F(CommandsTest, ScreenListsWhatCanBeSeen) {
  const Json screen = Ask("screen");
  EXPECT_EQ(screen["buttons"][0], R"({"path": "Canvas/buy", "text": "buy",
                                      "rect": [10, 20, 100, 60], "enabled": true})"_json);
  EXPECT_EQ(screen["buttons"][1]["enabled"], false);
  std::vector<std::string> texts;
  for (const Json& label : screen["labels"]) texts.push_back(label["text"]);
  EXPECT_THAT(texts, testing::ElementsAre("buy", "sell", "exit", "pick", "pick"));
}

TEST_F(CommandsTest, InputTakesThePathOfAFinger) {
  for (const char* line : {"tap buy", "tap sell", "hold buy 1.5", "drag 300 590 300 290", "wait 1",
                           "tap row_4/pick\r", "tap field", "type  청 풍", "enter"}) {
    Do(line);
  }
  EXPECT_THAT(tapped,
              testing::ElementsAre("Canvas/buy", "Canvas/buy", "Canvas/list/content/row_4/pick"));
  EXPECT_NEAR(heldSeconds, 1.5, 1e-4);
  EXPECT_EQ(list->Offset(), 300);
  EXPECT_EQ(field->Text(), " 청 풍");
}

TEST_F(CommandsTest, AMistakeIsExplainedAndChangesNothing) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"jump", "unknown command \"jump\""},
      {"", "unknown command"},
      {"\xff", "unknown command"},
      {"wait", "usage: wait SECONDS"},
      {"wait 1x", "usage: wait SECONDS"},
      {"wait nan", "usage: wait SECONDS"},
      {"wait -1", "not a length of time"},
      {"hold buy 1e300", "not a length of time"},
      {"drag 1 2 3", "usage: drag"},
      {"back now", "usage: back"},
      {"network maybe", "usage: network on|off"},
      {"tap uy", "nothing shown is named \"uy\""},
      {"tap under", "Canvas/under is covered by Canvas/dialog"},
      {"tap pick", "2 objects are named \"pick\""},
      {"tap row_9/pick", "out of view"},
      {"type 청풍", "no input field"},
      {"shot /no/such/folder.png", "cannot write /no/such/folder.png"},
  };
  for (const auto& [line, message] : cases) {
    const Json answer = Ask(line);
    EXPECT_EQ(answer["ok"], false) << line;
    EXPECT_THAT(answer.value("error", ""), HasSubstr(message)) << line;
  }
  EXPECT_EQ(driver.GetEngine().time.frame, 1);
}

TEST_F(CommandsTest, TheServiceClockFollowsGameTimeAlsoInTheBackground) {
  for (const char* line : {"wait 30", "pause on", "wait 60", "pause off", "network off"}) Do(line);
  EXPECT_NEAR(driver.GetEngine().time.now, 30, 0.1);

  std::optional<std::string> reply;
  driver.GetEngine().backend.Get("/time", [&](auto body) { reply = body; });
  EXPECT_FALSE(driver.GetEngine().backend.Reachable());
  Do("network on");
  Do("wait 0.1");
  EXPECT_THAT(reply.value_or(""), HasSubstr("2024-03-05 00:00:30"));
}

TEST_F(CommandsTest, WaitTellsWhenTheGameHasEnded) {
  Ask("tap exit");
  EXPECT_EQ(Answer(driver, "wait 1"), R"({"ok":true,"quit":true})");
  EXPECT_EQ(Ask("tap buy")["error"], "the game has ended");
}

}  // namespace
}  // namespace hasol
