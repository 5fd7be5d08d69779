/*
 * Each font file is opened twice, once at a fixed size for measuring and once at whatever size is
 * drawn. A request for a character goes first through FaceFor, which picks the wanted font or the
 * reserve from cached measures. Layout and drawing share that choice, so an advance always belongs
 * to the font that supplies the shape. Rasterize then draws the glyph with the second copy and
 * crops it to its ink.
 */
#include "host/typefaces.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

#include "host/sdl.h"

namespace hasol {
namespace {

/// In the order of `Typeface`.
constexpr std::array kFontFiles{"NanumSquareRoundB.ttf", "NanumSquareRoundEB.ttf",
                                "NanumBrush.ttf"};
constexpr const char* kReserveFontFile = "NanumBarunGothicBold.ttf";
/// Advances come in whole pixels, so they are measured at the size of the fonts' own design grid.
constexpr int kMeasuringSize = 1000;
/// The thickness of a halo, as a share of the font size.
constexpr float kHaloShare = 1.0f / 9;

using OwnedFont = Owned<TTF_Font, TTF_CloseFont>;

// SDL_ttf counts its starts and stops, so each face can hold one of these. A copy would stop the
// library once too often.
struct FontLibrary {
  FontLibrary() { Check(TTF_Init(), "start the font library"); }
  ~FontLibrary() { TTF_Quit(); }
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
};

OwnedFont OpenFont(const std::filesystem::path& file, int hinting) {
  OwnedFont font(Check(TTF_OpenFont(file.c_str(), kMeasuringSize), "read " + file.string()));
  TTF_SetFontHinting(font.get(), hinting);
  return font;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
  return RowOf(surface, y)[x] >> 24;
}

// The bounds start inside out, so the first inked pixel sets them all; right and bottom are one
// past the ink. With ink in columns 3 to 7 and the pen at 5, left becomes -2 and width 5.
GlyphBitmap CropToInk(const SDL_Surface& surface, SDL_Point pen) {
  int left = surface.w, right = 0, top = surface.h, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      // Rows are visited downwards, so the latest inked row is the lowest.
      bottom = y + 1;
    }
  }
  // Any inked pixel makes right at least 1, so 0 means a blank.
  if (right == 0) return {};

  GlyphBitmap bitmap{left - pen.x, top - pen.y, right - left, bottom - top};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) bitmap.coverage.push_back(AlphaAt(surface, x, y));
  }
  return bitmap;
}

}  // namespace

// Drawing changes a font's size and outline, which would spoil measures taken from the same
// handle.
struct Typefaces::Face {
  struct Measure {
    bool exists = false, hasInk = false;
    float advance = 0;
  };

  explicit Face(const std::filesystem::path& file)
      : ruler(OpenFont(file, TTF_HINTING_NONE)), pen(OpenFont(file, TTF_HINTING_LIGHT)) {}

  Measure MeasureOf(char32_t character) {
    // The font is asked once per character; later calls find the stored entry.
    const auto [entry, isNew] = measures.try_emplace(character);
    if (isNew) {
      int left = 0, right = 0, advance = 0;
      TTF_GlyphMetrics32(ruler.get(), character, &left, &right, nullptr, nullptr, &advance);
      const bool exists = TTF_GlyphIsProvided32(ruler.get(), character) != 0;
      // A space exists without ink. A missing character counts as inkless even if the font has a
      // placeholder for it. An advance of 600 is stored as 0.6 of the font size.
      entry->second = {exists, exists && left < right,
                       static_cast<float>(advance) / kMeasuringSize};
    }
    return entry->second;
  }

  // Declared first so that it is destroyed last, after both fonts are closed.
  FontLibrary library;
  OwnedFont ruler;  ///< Stays at the measuring size.
  OwnedFont pen;    ///< Takes the size of whatever is drawn.
  std::unordered_map<char32_t, Measure> measures;
};

Typefaces::Typefaces(const std::filesystem::path& assetFolder) {
  const auto open = [&](const char* file) {
    return std::make_unique<Face>(assetFolder / "fonts" / file);
  };
  // The order of the files becomes the index that FaceFor looks up.
  std::ranges::transform(kFontFiles, faces.begin(), open);
  reserve = open(kReserveFontFile);
}

Typefaces::~Typefaces() = default;

Typefaces::Face& Typefaces::FaceFor(Typeface face, char32_t character) {
  Face& wanted = *faces.at(static_cast<std::size_t>(face));
  if (wanted.MeasureOf(character).hasInk) return wanted;
  // If neither font has ink, the wanted one stays, so a space keeps that font's own width.
  return reserve->MeasureOf(character).hasInk ? *reserve : wanted;
}

bool Typefaces::Has(Typeface face, char32_t character) {
  return FaceFor(face, character).MeasureOf(character).exists;
}

float Typefaces::Advance(Typeface face, char32_t character) {
  return FaceFor(face, character).MeasureOf(character).advance;
}

GlyphBitmap Typefaces::Rasterize(GlyphShape shape) {
  TTF_Font* font = FaceFor(shape.face, shape.character).pen.get();
  // The handle still has the outline of the previous call, which would distort the metrics below.
  TTF_SetFontOutline(font, 0);
  Check(TTF_SetFontSize(font, shape.pixels), "size a font");
  int inkLeft = 0, inkTop = 0;
  TTF_GlyphMetrics32(font, shape.character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
  // At 36 pixels the halo is 4 pixels thick.
  const int halo = shape.halo ? static_cast<int>(std::lround(shape.pixels * kHaloShare)) : 0;
  // The library draws a whole line, grown by the halo and by whatever ink sticks out of it.
  const SDL_Point pen{std::max(0, -inkLeft) + halo, std::max(TTF_FontAscent(font), inkTop) + halo};

  TTF_SetFontOutline(font, halo);
  // CropToInk keeps the alpha alone, so the colour has no effect on the result.
  const OwnedSurface line(TTF_RenderGlyph32_Blended(font, shape.character, {255, 255, 255, 255}));
  return line ? CropToInk(*line, pen) : GlyphBitmap{};  // It refuses characters without width.
}

}  // namespace hasol
