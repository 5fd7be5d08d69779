// The atlas pages as textures of one renderer, each loaded when it is first drawn.
#pragma once

#include <vector>

#include "host/opacity_map.h"
#include "host/page_pictures.h"
#include "host/sdl.h"
#include "platform/assets.h"

namespace hasol {

class PageTextures {
 public:
  PageTextures(SDL_Renderer& device, const Assets& assets, PagePictures& pictures);

  SDL_Texture* Get(int page);
  const OpacityMap& OpacityOf(int page);
  /// Replaces a part of a page. Spoils `picture`.
  void Paste(int page, SDL_Point corner, SDL_Surface& picture);
  /// The vertex colour that multiplies a page by `color`.
  SDL_Color Tint(Color color) const;

 private:
  SDL_Renderer& device;
  const Assets& assets;
  PagePictures& pictures;
  /// Premultiplied alpha keeps the colour of transparent texels out of smoothed edges. Only SDL's
  /// own software renderer cannot blend that way.
  bool premultiplied;
  std::vector<OwnedTexture> textures;
  std::vector<OpacityMap> opacities;
};

}  // namespace hasol
