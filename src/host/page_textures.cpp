/*
 * Keeps a texture and an opacity map for each atlas page in step. A page's first picture and later
 * changes both go through Paste, which records their opacity before it uploads them. Whether the
 * renderer can blend premultiplied colours is settled once, in the constructor; texels, blend
 * modes and tints must all follow that choice.
 */
#include "host/page_textures.h"

#include <algorithm>

namespace hasol {
namespace {

// The source colour is added unscaled because it has been multiplied by alpha already.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Setting the mode is the test, as SDL refuses one that the renderer lacks. Afterwards fills
// overwrite instead of blending.
bool CanBlend(SDL_Renderer& device, SDL_BlendMode mode) {
  const bool accepted = SDL_SetRenderDrawBlendMode(&device, mode) == 0;
  SDL_SetRenderDrawBlendMode(&device, SDL_BLENDMODE_NONE);
  return accepted;
}

Uint8 ToByte(float channel) {
  return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

PageTextures::PageTextures(SDL_Renderer& device, const Assets& assets, PagePictures& pictures)
    : device(device),
      assets(assets),
      pictures(pictures),
      premultiplied(CanBlend(device, PremultipliedBlend())),
      textures(assets.Pages().size()) {
  for (const AtlasPage& page : assets.Pages()) opacities.emplace_back(page.width, page.height);
}

SDL_Texture* PageTextures::Get(int page) {
  OwnedTexture& texture = textures.at(page);
  if (!texture) {
    const std::filesystem::path& file = assets.Pages()[page].file;
    const OwnedSurface picture = pictures.Take(page);
    texture.reset(Check(
        SDL_CreateTexture(&device, kPixelFormat, SDL_TEXTUREACCESS_STATIC, picture->w, picture->h),
        "make a texture of " + file.string()));
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(),
                            premultiplied ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
    // The texture has to be stored by now: Paste calls Get again, which would otherwise load the
    // page without end.
    Paste(page, {0, 0}, *picture);
  }
  return texture.get();
}

const OpacityMap& PageTextures::OpacityOf(int page) {
  // Until the page is loaded its map is empty and would pass for clear.
  Get(page);
  return opacities[page];
}

void PageTextures::Paste(int page, SDL_Point corner, SDL_Surface& picture) {
  opacities.at(page).Add(corner, picture);
  if (premultiplied) {
    // SDL offers this for one format only, but all that matters to it is where alpha is.
    constexpr Uint32 kAlphaFirst = SDL_PIXELFORMAT_ARGB8888;
    SDL_PremultiplyAlpha(picture.w, picture.h, kAlphaFirst, picture.pixels, picture.pitch,
                         kAlphaFirst, picture.pixels, picture.pitch);
  }
  const SDL_Rect area{corner.x, corner.y, picture.w, picture.h};
  // Get loads a missing page first, so the new picture lands on top of it.
  Check(SDL_UpdateTexture(Get(page), &area, picture.pixels, picture.pitch), "fill a texture");
}

SDL_Color PageTextures::Tint(Color color) const {
  // White at alpha 0.5 becomes 128 in all four channels if premultiplied; otherwise its colour
  // stays at 255.
  const float share = premultiplied ? std::min(color.a, 1.0f) : 1;
  return {ToByte(color.r * share), ToByte(color.g * share), ToByte(color.b * share),
          ToByte(color.a)};
}

}  // namespace hasol
