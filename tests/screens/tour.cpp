/*
 * Walks through the running game and judges it at each stop against the layout rules and, once the
 * managers exist, the rules of the field. Visit taps its way to a stop, looks at it and leafs
 * through its lists, while Watch judges a scene frame by frame. Both end in Judge, which shares
 * the reported faults and the effects' places across the whole tour.
 */
#include "screens/tour.h"

#include <fmt/core.h>

#include <cstdlib>

#include "platform/engine.h"
#include "platform/inspect.h"
#include "platform/scroll_view.h"
#include "scenes/wiring.h"
#include "screens/field_faults.h"
#include "screens/layout_faults.h"

namespace hasol {
namespace {

/// Of a longer list the later pages are judged, but not pictured.
constexpr int kPicturedPages = 4;

void CollectLists(Node& node, std::vector<ScrollView*>& lists) {
  if (!node.IsShown()) return;
  auto* list = node.Get<ScrollView>();
  // A list that is covered at its centre is left out, since the drags that turn its pages start
  // around there.
  if (list && list->CanScroll() && !CoverOf(node, VisibleRect(node).Centre())) {
    lists.push_back(list);
  }
  for (const auto& child : node.Children()) CollectLists(*child, lists);
}

}  // namespace

const Managers& Tour::Game() { return *FindManagers(GetEngine()); }

void Tour::Judge(const std::string& stop) {
  std::vector<std::string> faults = FindLayoutFaults(GetEngine());
  if (const Managers* game = FindManagers(GetEngine())) {
    std::ranges::move(FindFieldFaults(*game->battleMgr, effectPlaces), std::back_inserter(faults));
  }
  for (const std::string& fault : faults) {
    // The same fault is reported once, under the stop where it first appeared.
    if (reported.insert(fault).second) ADD_FAILURE() << "at " << stop << ": " << fault;
  }
}

void Tour::Look(const std::string& stop) {
  Judge(stop);
  const char* folder = std::getenv("HASOL_SHOTS");
  if (folder && pictured.insert(stop).second) {
    std::filesystem::create_directories(folder);
    Shot(std::filesystem::path(folder) / fmt::format("{}-{}.png", album, stop));
  }
}

void Tour::Visit(const std::string& stop) {
  Look(stop);
  std::vector<ScrollView*> lists;
  CollectLists(GetEngine().Canvas(), lists);
  for (ScrollView* list : lists) LeafThrough(*list, stop);
}

void Tour::Visit(const std::string& stop, std::initializer_list<std::string_view> taps) {
  for (const std::string_view name : taps) ScrollAndTap(name);
  Wait(0.25);
  Visit(stop);
}

void Tour::LeafThrough(ScrollView& list, const std::string& stop) {
  const Rect view = VisibleRect(list.node);
  // A drag covers 90% of the view, so successive pages overlap a little: 900 px in a view of 1000.
  const Vec2 half{0, view.h * 0.45f};
  const auto turn = [&](Vec2 reach) {
    const float before = list.Offset();
    Drag(view.Centre() + reach, view.Centre() - reach);
    return list.Offset() != before;
  };
  for (int page = 2; list.Offset() < list.MaxOffset(); ++page) {
    // Without this exit, a list that does not move would keep the loop running for ever.
    ASSERT_TRUE(turn(half)) << list.node.Path() << " does not scroll";
    const std::string name = fmt::format("{}-{}", stop, page);
    page <= kPicturedPages ? Look(name) : Judge(name);
  }
  while (list.Offset() > 0 && turn(half * -1)) Judge(stop);
}

void Tour::Watch(const std::string& scene, double seconds, int stops) {
  const auto framesPerStop = static_cast<int>(seconds / Engine::kFrameSeconds) / stops;
  for (int stop = 1; stop <= stops; ++stop) {
    for (int frame = 0; frame < framesPerStop; ++frame) {
      Judge(scene);
      WaitFrames(1);
    }
    Look(fmt::format("{}-{:02}", scene, stop));
  }
}

}  // namespace hasol
