/*
 * Plays the messages of an input method into a TypingOrder and checks which typing events come
 * out, and in which order. A key goes in with Sent under a number and waits. Commits, compositions
 * and keys handed back may arrive meanwhile, until Answered settles the key by saying whether the
 * input method took it. Finish then hands over the events of the poll. HeldKeys is checked apart
 * from this, on key codes, times and presses alone.
 */
#include "host/input_method.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace hasol {
namespace {

using Kind = InputEvent::Kind;
using Does = TypedKey::Does;
using Typed = std::pair<Kind, std::string>;

TypedKey Character(std::string text) { return {.does = Does::Type, .text = std::move(text)}; }
TypedKey Named(Does does) { return {.does = does}; }

/// The events of one poll, as kinds and texts.
std::vector<Typed> Finish(TypingOrder& order) {
  // Keeps just what the tests compare, in the order of the events.
  std::vector<Typed> typed;
  for (const InputEvent& event : order.Finish()) typed.emplace_back(event.kind, event.text);
  return typed;
}

TEST(TypingOrder, EachKeyStandsWhereTheChannelPutsIt) {
  struct Case {
    const char* what;
    std::function<void(TypingOrder&)> messages;
    std::vector<Typed> typed;
  };
  const std::vector<Case> cases{
      {"a key that the input method does not take follows the syllable that it closed",
       [](TypingOrder& order) {
         // The space is sent before the syllable is committed, but it takes its place at the
         // answer, behind both other events.
         order.Sent(7, Character(" "));
         order.Committed("녕");
         order.Composing("");
         order.Answered(7, false);
       },
       {{Kind::Text, "녕"}, {Kind::Composition, ""}, {Kind::Text, " "}}},
      {"a key that it hands back stands where it hands it back, and counts once",
       [](TypingOrder& order) {
         order.Sent(7, Character("1"));
         order.Committed("녕");
         // The 1 is typed here. The answer that follows says the key was taken and adds nothing,
         // or there would be two.
         order.Forwarded(Character("1"));
         order.Answered(7, true);
       },
       {{Kind::Text, "녕"}, {Kind::Text, "1"}}},
      {"an enter that it takes to confirm a word does not also send",
       [](TypingOrder& order) {
         order.Sent(7, Named(Does::Enter));
         order.Committed("変換");
         order.Answered(7, true);
       },
       {{Kind::Text, "変換"}}},
      {"a backspace inside a syllable only changes the composition",
       [](TypingOrder& order) {
         order.Sent(7, Named(Does::Backspace));
         order.Composing("녀");
         order.Answered(7, true);
       },
       {{Kind::Composition, "녀"}}},
      {"keys answered out of turn follow their own answers",
       [](TypingOrder& order) {
         order.Sent(7, Character("a"));
         order.Sent(8, Character("b"));
         order.Answered(8, false);
         order.Answered(7, false);
         // No key was sent as 9, and an answer without a key must leave no trace.
         order.Answered(9, false);
       },
       {{Kind::Text, "b"}, {Kind::Text, "a"}}},
      {"a release types nothing, and a lost input method types what waits",
       [](TypingOrder& order) {
         order.Sent(7, {.does = Does::Type, .text = "a", .pressed = false});
         order.Answered(7, false);
         order.Sent(8, Character("3"));
         order.Sent(9, Named(Does::Enter));
         // No answer is awaited after this, so the waiting keys are typed in the order in which
         // they were sent.
         order.Lost();
       },
       {{Kind::Text, "3"}, {Kind::Enter, ""}}},
      {"a syllable that the game committed is not typed again when the reset commits it",
       [](TypingOrder& order) {
         order.Composing("녕");
         // The game has put 녕 into its text itself, so the next commit of that syllable has to be
         // dropped, or it would stand there twice.
         order.Reset();
         order.Sent(7, Character("g"));
         order.Composing("");
         order.Committed("녕");
         order.Composing("ㅎ");
         order.Answered(7, true);
       },
       {{Kind::Composition, "녕"}, {Kind::Composition, ""}, {Kind::Composition, "ㅎ"}}},
      {"an input method that forgets without committing keeps the next same syllable",
       [](TypingOrder& order) {
         order.Composing("녕");
         order.Reset();
         order.Sent(7, Character("s"));
         // A new composition with no commit before it shows that the old syllable was forgotten.
         // The 녕 committed later is therefore newly typed and must come through.
         order.Composing("ㄴ");
         order.Answered(7, true);
         order.Sent(8, Character(" "));
         order.Committed("녕");
         order.Answered(8, false);
       },
       {{Kind::Composition, "녕"},
        {Kind::Composition, "ㄴ"},
        {Kind::Text, "녕"},
        {Kind::Text, " "}}},
      {"a reset with nothing composed, or after a commit, drops nothing",
       [](TypingOrder& order) {
         order.Composing("안");
         order.Committed("안");
         // The commit just before ended the composition, so this reset has nothing to drop and the
         // second 안 counts.
         order.Reset();
         order.Committed("안");
       },
       {{Kind::Composition, "안"}, {Kind::Text, "안"}, {Kind::Text, "안"}}},
  };
  for (const Case& test : cases) {
    // A new order for each case, so that numbers can be used again and no reset reaches into the
    // next case.
    TypingOrder order;
    test.messages(order);
    EXPECT_THAT(Finish(order), testing::ElementsAreArray(test.typed)) << test.what;
    EXPECT_FALSE(order.Waiting()) << test.what;
  }
}

TEST(TypingOrder, AKeyWaitsForItsAnswerAcrossPolls) {
  TypingOrder order;
  order.Sent(7, Character("3"));
  // Nothing may come out yet, since the answer decides whether the key types at all.
  EXPECT_THAT(Finish(order), testing::IsEmpty());
  EXPECT_TRUE(order.Waiting());
  order.Answered(7, false);
  EXPECT_THAT(Finish(order), testing::ElementsAre(Typed{Kind::Text, "3"}));
}

TEST(TypingOrder, AHeldEnterOrBackSendsOnceAndAHeldBackspaceRepeats) {
  TypingOrder order;
  for (const Does does : {Does::Enter, Does::Back, Does::Backspace}) {
    // The numbers start again with each kind of key, which works because each was answered before
    // it is reused.
    order.Sent(1, Named(does));
    order.Answered(1, false);
    order.Sent(2, {.does = does, .repeat = true});
    order.Answered(2, false);
    // A key handed back while a held key is answered is held too.
    order.Sent(3, {.does = does, .repeat = true});
    // This key has no repeat mark of its own; it counts as held because key 3, a repeat, is still
    // waiting for its answer.
    order.Forwarded(Named(does));
    order.Answered(3, true);
  }
  // Backspace comes out three times: for the press, the repeat and the key handed back.
  EXPECT_THAT(Finish(order),
              testing::ElementsAre(Typed{Kind::Enter, ""}, Typed{Kind::Back, ""},
                                   Typed{Kind::Backspace, ""}, Typed{Kind::Backspace, ""},
                                   Typed{Kind::Backspace, ""}));
}

TEST(HeldKeys, TellsARepeatFromANewPress) {
  constexpr unsigned kEnter = 36, kSpace = 65;
  HeldKeys keys;
  EXPECT_FALSE(keys.Repeats(kEnter, 1, true));
  // Presses alone while the key is down, and presses that a release at the same moment precedes.
  EXPECT_TRUE(keys.Repeats(kEnter, 2, true));
  EXPECT_FALSE(keys.Repeats(kEnter, 3, false));
  EXPECT_TRUE(keys.Repeats(kEnter, 3, true));
  // The release at 3 was another key's, so it does not make this press a repeat.
  EXPECT_FALSE(keys.Repeats(kSpace, 3, true));
  EXPECT_FALSE(keys.Repeats(kEnter, 4, false));
  // Released at 4 and pressed at 5, two different moments, so this is a new press.
  EXPECT_FALSE(keys.Repeats(kEnter, 5, true));
  keys.Clear();
  // Space has been down since 3 without a release and would count as a repeat, had Clear not
  // forgotten it.
  EXPECT_FALSE(keys.Repeats(kSpace, 6, true));
}

}  // namespace
}  // namespace hasol
