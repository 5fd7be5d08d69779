/*
 * Steps an engine without a game through whole frames and checks what may and may not happen
 * within one. Input goes into a queue through Send and takes effect in a later Frame, so several
 * events can be made to share a frame. Routines, tweens, animations and the trigger advance by the
 * time each frame is given, and the tests count frames exactly to place an event just before or
 * just after a limit. The Pointer tests add a button inside a scrolled list and share its click
 * count.
 */
#include <gmock/gmock.h>

#include "platform/animator.h"
#include "platform/bare_engine.h"
#include "platform/button.h"
#include "platform/input_field.h"
#include "platform/label.h"
#include "platform/scroll_view.h"
#include "platform/shown_watcher.h"

namespace hasol {
namespace {

using testing::ElementsAre;
using enum InputEvent::Kind;
using Log = std::vector<std::string>;

// The text is a parameter by value, so the coroutine keeps its own copy across the wait. The log
// is only pointed to and must outlive the routine.
Routine Note(Log* log, std::string text, float after) {
  co_await Seconds(after);
  log->push_back(text);
}

// Each inner routine must end before the next starts, so the waits add up: "first" comes at 1
// second and "second" at 2. "begun" needs no frame at all.
Routine Story(Log* log) {
  log->push_back("begun");
  co_await Note(log, "first", 1);
  co_await Note(log, "second", 1);
}

// Destroying only marks the node: the handle stays valid until the next frame ends. The child is
// destroyed both by itself and through its parent, which must not count twice.
TEST_F(BareEngine, ADestroyedNodeLastsUntilTheFrameEndsAndTakesItsRoutinesAndTweensAlong) {
  Log log;
  Node& parent = engine.World().AddChild("parent");
  const Handle<Node> child = parent.AddChild("child");
  child->Add<Behaviour>().StartRoutine(Story(&log));
  engine.tweens.ScaleTo(*child, {2, 2}, 5, Ease::Linear);

  child->Destroy();
  parent.Destroy();
  EXPECT_TRUE(child);
  // Three seconds would be enough for both notes of the story, while the 5 second tween would
  // still be running. An empty count therefore shows that they were removed, not that they
  // finished.
  Run(3);
  EXPECT_FALSE(child);
  EXPECT_THAT(log, ElementsAre("begun"));
  EXPECT_EQ(engine.routines.Count() + engine.tweens.Count() + engine.CountObjects(), 0);
}

// The first run stops one frame short of the 1 second wait. At time scale 0 five more seconds add
// nothing, so a single frame at scale 1 completes it.
TEST_F(BareEngine, RoutinesWaitOnGameTimeWhichAStallDoesNotRush) {
  Log log;
  engine.World().Add<Behaviour>().StartRoutine(Story(&log));
  Run(1 - Engine::kFrameSeconds);
  engine.timeScale = 0;
  Run(5);
  EXPECT_THAT(log, ElementsAre("begun"));
  engine.timeScale = 1;
  engine.Frame();
  EXPECT_THAT(log, ElementsAre("begun", "first"));
  // A frame said to last an hour counts for less than the 1 second that "second" waits, so a stall
  // cannot finish it. It does count for something, since 0.7 seconds more are enough.
  engine.Frame(3600);
  EXPECT_EQ(log.size(), 2);
  Run(0.7f);
  EXPECT_EQ(log.back(), "second");
}

TEST_F(BareEngine, AnIndexOutsideItsTableAbandonsOnlyItsOwnRoutine) {
  Log log;
  Behaviour& owner = engine.World().Add<Behaviour>();
  // The log is passed as an argument and not captured. The lambda object is gone after this
  // statement, while the routine resumes a frame later and would read a dead capture; arguments
  // are kept in the coroutine itself.
  owner.StartRoutine([](Log* into) -> Routine {
    co_await NextFrame();
    // The vector is far shorter than eight entries, so at() throws std::out_of_range. The engine
    // drops this routine, counts it, and still runs the next one in the same frame.
    into->at(7) = "never";
  }(&log));
  owner.StartRoutine(Note(&log, "goes on", 0));
  engine.Frame();
  EXPECT_THAT(log, ElementsAre("goes on"));
  EXPECT_EQ(engine.CountAbandoned(), 1);
  EXPECT_EQ(engine.routines.Count(), 0);
}

// The first callback throws inside the engine's handling of replies. The second must still be
// called with its own body; a failed request would log an empty string, which does not match the
// pattern.
TEST_F(BareEngine, AnAbandonedReplyLeavesTheOthersWithTheirOwnAnswers) {
  Log log;
  backend->Read("Event", [&](const DbReply&) { log.at(7) = "never"; });
  backend->Get("/time", [&](const auto& body) { log.push_back(body.value_or("")); });
  Run(0.1f);
  EXPECT_EQ(engine.CountAbandoned(), 1);
  EXPECT_THAT(log, ElementsAre(testing::MatchesRegex("[0-9-]{10} [0-9:]{8}")));
}

// The wait is exactly one frame long, so it would be over in the very frame that handles the tap.
// Because the tap pauses the game first, the wait stays open for the whole second and ends one
// frame after the pause is lifted.
TEST_F(BareEngine, NoWaitEndsInTheFrameOfTheTapThatStopsTheGame) {
  Log log;
  Button& button = engine.Canvas().AddChild("advert", kScreen).Add<Button>([this] {
    engine.SetPaused(PauseCause::Advert, true);
  });
  button.StartRoutine(Note(&log, "ran out", Engine::kFrameSeconds));
  engine.Send({PointerDown, kScreen.Centre()});
  engine.Send({PointerUp, kScreen.Centre()});
  Run(1);
  EXPECT_THAT(log, ElementsAre());
  engine.SetPaused(PauseCause::Advert, false);
  engine.Frame();
  EXPECT_THAT(log, ElementsAre("ran out"));
}

TEST_F(BareEngine, ANodeThatHidesItselfAsItIsShownTakesNoOtherOutOfTheFrame) {
  struct Counter : Behaviour {
    using Behaviour::Behaviour;
    void Update(float /*dt*/) override { ++updates; }
    int updates = 0;
  };
  const Counter& other = engine.World().AddChild("other").Add<Counter>();
  Node& shy = engine.World().AddChild("shy");
  shy.Hide();
  // Set after the first Hide, so that only the later Show sets it off. The node is hidden again
  // before the frame, so its own counter stays at 0 while the unrelated one gets its single
  // update.
  shy.Add<ShownWatcher>().onChanged = [&shy](bool /*shown*/) { shy.Hide(); };
  const Counter& own = shy.Add<Counter>();
  shy.Show();
  engine.Frame();
  EXPECT_EQ(other.updates, 1);
  EXPECT_EQ(own.updates, 0);
}

TEST_F(BareEngine, OverlappingTweensLeaveANodeWhereAndAsLargeAsItWas) {
  Node& stand = engine.World().AddChild("stand");
  stand.SetPosition({-0.49f, 2});
  Node& figure = stand.AddChild("figure");
  figure.SetScale(1.75f);
  // Each hit starts new tweens while those of earlier hits are still running. If a tween took the
  // displaced position or the enlarged scale as its goal, the figure would drift a little with
  // every hit.
  for (int hit = 0; hit < 100; ++hit) {
    engine.tweens.MoveFromWorldX(figure, 0.1f, 0.35f, Ease::OutExpo);
    engine.tweens.ScaleFrom(figure, {2.1f, 2.1f}, 0.5f, Ease::OutExpo);
    // The start value applies at once, before any frame: under a stand at x -0.49, world x 0.1 is
    // a local x of 0.59.
    EXPECT_NEAR(figure.WorldPosition().x, 0.1f, 1e-6);
    engine.Frame();
  }
  // The last tweens are still under way here. Changing the parent must settle them at their
  // resting values and keep the local position, which is zero, not the place in the world, which
  // was {-0.49, 2}.
  figure.SetParent(engine.World());
  EXPECT_EQ(figure.Position(), Vec2{});
  EXPECT_EQ(figure.Scale(), (Vec2{1.75f, 1.75f}));
}

TEST_F(BareEngine, NoSwingIsLostAtAnySpeedEvenWhenEachOneChangesTheMotion) {
  for (const float speed : {1.0f, 12.0f, 60.0f}) {
    Animator& figure = engine.World().AddChild("figure").Add<Animator>("Player_1");
    int hits = 0, rolls = 0;
    figure.onEvent = [&](std::string_view event) {
      if (event == "Attack" || event == "CriAttack") ++hits;
      if (event != "CheckCriAttack") return;
      // Each swing raises its hit before its check, so the two counts agree at every check. The
      // handler then swaps Attack and Skill while the animator is still advancing, and the time
      // left over must go to the new motion.
      EXPECT_EQ(++rolls, hits);
      figure.Set(Motion::Attack, rolls % 2 ? kMotionOff : speed);
      figure.Set(Motion::Skill, rolls % 2 ? speed : kMotionOff);
    };
    figure.Set(Motion::Attack, speed);
    Run(30);
    EXPECT_EQ(hits, 50 * speed);
    // The handler refers to counters that end with this pass of the loop, while the node stays in
    // the world. Hidden, the figure plays no further and does not call it.
    figure.node.Hide();
  }
}

TEST_F(BareEngine, AFigureFallsBackToAnEarlierMotionAndComesBackFresh) {
  Animator& figure = engine.World().AddChild("figure").Add<Animator>("Player_1");
  Log events;
  figure.onEvent = [&](std::string_view event) { events.emplace_back(event); };
  figure.Set(Motion::Attack, 1);
  // Move takes precedence over Attack, which stays set but raises no events until Move is turned
  // off.
  figure.Set(Motion::Move, 1);
  Run(2);
  EXPECT_THAT(events, ElementsAre());

  figure.Set(Motion::Move, kMotionOff);
  Run(0.25f);
  figure.Set(Motion::Attack, 1);  // Does not begin the swing again.
  Run(0.25f);
  figure.SetDie(true);
  figure.color = kRed;
  Run(2);
  EXPECT_THAT(events, ElementsAre("VoiceOn", "Attack"));

  // Hiding and showing clears death, colour and motions alike. Two seconds at Attack speed 1 would
  // add events, so a count still at 2 shows that no motion was carried over.
  figure.node.Hide();
  figure.node.Show();
  Run(2);
  EXPECT_FALSE(figure.IsDead());
  EXPECT_EQ(figure.color, kWhite);
  EXPECT_EQ(events.size(), 2);
}

TEST_F(BareEngine, ATriggerReportsEachArrivalOfAnEnabledColliderOnce) {
  int contacts = 0;
  engine.World().AddChild("trigger").Add<Trigger>(Vec2{1, 1}).onEnter = [&] { ++contacts; };
  Node& enemy = engine.World().AddChild("enemy");
  BoxCollider& collider = enemy.Add<BoxCollider>(Vec2{0.5f, 1});
  for (const bool enabled : {true, false, true}) {
    collider.SetEnabled(enabled);
    enemy.SetPosition({4, 0});
    for (int step = 0; step < 9; ++step) {
      // A little over one physics step, so that rounding cannot leave a frame without one. The
      // excess over 27 frames is 0.027 of a step, too little for an extra one.
      engine.Frame(Physics::kStep * 1.001f);
      // The last step of a pass sees the enemy at 4 - 8 x 0.504 = -0.032, inside the trigger. It
      // overlaps for more than one step, yet only the two enabled passes count, once each.
      enemy.Translate({-0.504f, 0});
    }
  }
  EXPECT_EQ(contacts, 2);
}

class Pointer : public BareEngine {
 protected:
  // Gives every event a frame of its own, so a Tap takes two frames.
  void Send(InputEvent::Kind kind, Vec2 at) {
    engine.Send({kind, at});
    engine.Frame();
  }
  void Tap(Vec2 at) {
    Send(PointerDown, at);
    Send(PointerUp, at);
  }

  int clicks = 0;
  // The list covers y 100 to 400 on the canvas and the button, placed at 200 within it, y 300 to
  // 500. A tap at 350 hits both; one at 450 falls on the clipped part. The list is declared first
  // because the button is built in its content.
  ScrollView& list = engine.Canvas().AddChild("list", {0, 100, 720, 300}).Add<ScrollView>();
  Button& button =
      list.content.AddChild("button", {0, 200, 720, 200}).Add<Button>([this] { ++clicks; });
};

TEST_F(Pointer, OnlyAnUncoveredUnclippedInteractableButtonIsTapped) {
  Tap({10, 350});
  EXPECT_EQ(clicks, 1);

  Tap({10, 450});  // The button reaches this far, but its list does not.
  button.SetInteractable(false);
  Tap({10, 350});
  button.SetInteractable(true);
  // Pressed while the button is free but released under the panel: the press alone must not count
  // as a click.
  Send(PointerDown, {10, 350});
  engine.Canvas().AddChild("panel", kScreen).blocksPointer = true;
  Send(PointerUp, {10, 350});
  Tap({10, 350});
  EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, ADragScrollsTheListAndCancelsTheTap) {
  list.SetContentHeight(1000);
  bool released = false;
  button.onUp = [&] { released = true; };
  Send(PointerDown, {10, 350});
  Send(PointerMove, {10, 310});
  EXPECT_TRUE(released);
  // The pointer rests before it is released, and the list stays at the 350 - 310 = 40 it was
  // dragged.
  Run(0.5f);
  Send(PointerUp, {10, 310});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(list.Offset(), 40);

  // Far more than the list can scroll, so it stops at the content height less the view, 1000 - 300
  // = 700.
  engine.Send({Wheel, {10, 350}, -100});
  engine.Frame();
  EXPECT_EQ(list.Offset(), 700);
}

TEST_F(Pointer, ASyllableShowsWhileItIsComposedAndCountsWhenTheFieldIsLeft) {
  Node& node = engine.Canvas().AddChild("field", {0, 600, 720, 60});
  Label& line = node.AddChild("line", {0, 0, 720, 60}).Add<Label>("", TextStyle{.plain = true});
  InputField& field =
      node.Add<InputField>(line, line.node.AddChild("caret"), node.AddChild("hint"), 3);
  Tap({10, 610});
  // All six events arrive in one frame and must apply in order: 하 is composed and then committed,
  // x is typed and erased, and 솔 is still being composed when the line is read.
  for (const auto& [kind, text] : {std::pair{Composition, "ㅎ"},
                                   {Composition, "하"},
                                   {Text, "하"},
                                   {Text, "x"},
                                   {Backspace, ""},
                                   {Composition, "솔"}}) {
    engine.Send({.kind = kind, .text = text});
  }
  engine.Frame();
  EXPECT_EQ(line.Text(), "하솔");
  // A tap outside the field ends the composition and keeps 솔. The limit of 3 counts characters,
  // not bytes, so of 전기 only 전 still fits.
  Tap({10, 10});
  Tap({10, 610});
  engine.Send({.kind = Text, .text = "전기"});
  engine.Frame();
  EXPECT_EQ(field.Text(), "하솔전");
}

TEST_F(Pointer, TheInputMethodForgetsEveryCompositionThatTheGameEndsItself) {
  Node& node = engine.Canvas().AddChild("field", {0, 600, 720, 60});
  Label& line = node.AddChild("line", {0, 0, 720, 60}).Add<Label>("", TextStyle{.plain = true});
  InputField& field =
      node.Add<InputField>(line, line.node.AddChild("caret"), node.AddChild("hint"), 10);
  const auto compose = [&](const char* text) {
    engine.Send({.kind = Composition, .text = text});
    engine.Frame();
  };
  std::string sent;
  button.onClick = [&] {
    sent = field.Text();
    field.SetText("");
    field.Focus();
  };
  Tap({10, 610});
  EXPECT_FALSE(engine.TakeEndedComposition());

  // The input method's own commit needs no reset.
  compose("안");
  engine.Send({.kind = Text, .text = "안"});
  engine.Frame();
  EXPECT_FALSE(engine.TakeEndedComposition());

  // A tap on a button that sends, pressed and released in one frame: the field is open before and
  // after, and the syllable went with the text.
  compose("녕");
  engine.Send({PointerDown, {10, 350}});
  engine.Send({PointerUp, {10, 350}});
  engine.Frame();
  // 녕 was never committed by the input method, yet it is part of what is sent.
  EXPECT_EQ(sent, "안녕");
  EXPECT_EQ(engine.TextInputArea(), node.ScreenRect());
  EXPECT_TRUE(engine.TakeEndedComposition());
  // Taking the signal clears it, so each ended composition is reported once.
  EXPECT_FALSE(engine.TakeEndedComposition());

  compose("하");
  field.SetText("");
  EXPECT_TRUE(engine.TakeEndedComposition());

  // A panel that closes over a syllable keeps it as typed.
  compose("솔");
  node.Hide();
  engine.Frame();
  EXPECT_TRUE(engine.TakeEndedComposition());
  node.Show();
  // The field accepts text after being shown again without a new tap.
  engine.Send({.kind = Text, .text = "전"});
  engine.Frame();
  EXPECT_EQ(field.Text(), "솔전");
}

}  // namespace
}  // namespace hasol
