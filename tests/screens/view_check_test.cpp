/*
 * Builds a small tree of nested structs with known gaps and checks that FindUnset names each null
 * pointer by its whole path, through arrays, pointers and nested structs alike. RequireWired must
 * then turn what is left into a std::logic_error that carries the path.
 */
#include "scenes/view_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace hasol {
namespace {

struct Widget {};
struct Cell {
  Widget *frame, *badge;
  std::vector<Widget*> stars;  ///< A list is not looked into.
};
struct Panel {
  struct View {
    Widget* closeButton;
  } view{};
};
struct View {
  Widget* root;
  std::array<Cell, 2> cells;
  Panel* panel;
  float speed;
};

TEST(ViewCheck, NamesEveryWidgetThatWasLeftUnset) {
  Widget widget;
  Panel panel;
  View view{&widget, {Cell{&widget, nullptr, {}}, Cell{nullptr, nullptr, {nullptr}}}, &panel, 0};
  EXPECT_THAT(FindUnset(view, "Manager::view", {}),
              testing::ElementsAre("Manager::view.cells[0].badge", "Manager::view.cells[1].frame",
                                   "Manager::view.cells[1].badge",
                                   "Manager::view.panel->view.closeButton"));

  // An optional member is given by its type and name, without an index, so this one entry excuses
  // the badges of both cells.
  constexpr std::array<std::string_view, 1> kOptional{"Cell::badge"};
  panel.view.closeButton = &widget;
  view.cells[1].frame = &widget;
  EXPECT_THAT(FindUnset(view, "Manager::view", kOptional), testing::IsEmpty());
  view.root = nullptr;
  EXPECT_THAT([&] { RequireWired(FindUnset(view, "Manager::view", kOptional)); },
              testing::ThrowsMessage<std::logic_error>(
                  testing::HasSubstr("the screens left Manager::view.root unset")));
}

}  // namespace
}  // namespace hasol
