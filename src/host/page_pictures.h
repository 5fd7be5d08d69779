// Decodes the atlas pages. The large ones take a quarter of a second, so a window has them all read
// ahead on other threads while it opens; otherwise a page is read when it is asked for.
#pragma once

#include <future>
#include <vector>

#include "host/sdl.h"
#include "platform/assets.h"

namespace hasol {

class PagePictures {
 public:
  enum class Reading { OnDemand, Ahead };

  PagePictures(const Assets& assets, Reading reading);

  /// Waits for the page if it is being read. Nothing is kept: a second call reads it again.
  OwnedSurface Take(int page);

 private:
  const Assets& assets;
  std::vector<std::future<OwnedSurface>> ahead;
};

}  // namespace hasol
