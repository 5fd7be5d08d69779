/*
 * Starts a decoding task for each page at once, or none, in which case Take decodes on the calling
 * thread.
 */
#include "host/page_pictures.h"

#include <SDL_image.h>

namespace hasol {

PagePictures::PagePictures(const Assets& assets, Reading reading)
    : assets(assets), ahead(assets.Pages().size()) {
  if (reading == Reading::OnDemand) return;
  IMG_Init(IMG_INIT_PNG);  // Or the threads would race to do it.
  for (std::size_t page = 0; page < ahead.size(); ++page) {
    ahead[page] = std::async(std::launch::async, LoadPicture, assets.Pages()[page].file);
  }
}

OwnedSurface PagePictures::Take(int page) {
  std::future<OwnedSurface>& picture = ahead.at(page);
  // get() rethrows here what failed on the other thread, and leaves the future invalid.
  return picture.valid() ? picture.get() : LoadPicture(assets.Pages()[page].file);
}

}  // namespace hasol
