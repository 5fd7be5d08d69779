// The player whose game is measured. He has a data folder of his own.
#pragma once

#include "record/managers.h"
#include "support/temporary_folder.h"
#include "support/test_player.h"

namespace hasol {

class Subject : private TemporaryFolder, public TestPlayer {
 public:
  Subject();

  /// Plays until the heaviest scene is in full swing, and makes it repeat its stage.
  void StartHeaviestScene();
  /// Throws if the game has drifted into something lighter, which would flatter the figures.
  void CheckHeaviestScene();

  const Managers& Game();
};

}  // namespace hasol
