// The fixture of the tests that walk through the game and judge its layout at every stop. With
// HASOL_SHOTS=FOLDER in the environment they also leave a picture of each stop there.
#pragma once

#include <set>
#include <string>

#include "screens/field_faults.h"
#include "support/flow_test.h"

namespace hasol {

struct Managers;
class ScrollView;

/// As long and as wide as a nickname can be.
inline constexpr char kLongestNickname[] = "동해물과백두산이마르고닳";

class Tour : public FlowTest {
 protected:
  const Managers& Game();

  /// Judges the screen as it stands. Of several stops with one name, the first is pictured.
  void Look(const std::string& stop);
  /// Judges the screen, and drags every list on it to its end and back.
  void Visit(const std::string& stop);
  /// Taps its way there first.
  void Visit(const std::string& stop, std::initializer_list<std::string_view> taps);
  /// Judges every frame for that long, and counts `stops` of them as stops.
  void Watch(const std::string& scene, double seconds, int stops);

  std::string album;  ///< Begins the names of the pictures.

 private:
  void Judge(const std::string& stop);
  void LeafThrough(ScrollView& list, const std::string& stop);

  std::set<std::string> reported, pictured;
  EffectPlaces effectPlaces;
};

}  // namespace hasol
