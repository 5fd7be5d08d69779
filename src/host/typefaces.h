// The game's three fonts: their measures for the layout, and their shapes for the renderer. They
// need no display, and any number of games on one thread may share them.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/devices.h"

namespace hasol {

/// One character at one size.
struct GlyphShape {
  char32_t character = 0;
  Typeface face = Typeface::Regular;
  int pixels = 0;  ///< The font size.
  bool halo = false;

  friend bool operator==(GlyphShape, GlyphShape) = default;
};

/// The smallest box around a character's ink; empty for a blank.
struct GlyphBitmap {
  int left = 0, top = 0;  ///< From the pen, with y down.
  int width = 0, height = 0;
  std::vector<std::uint8_t> coverage;  ///< Row by row.
};

class Typefaces final : public Fonts {
 public:
  explicit Typefaces(const std::filesystem::path& assetFolder);
  ~Typefaces() override;

  bool Has(Typeface face, char32_t character) override;
  float Advance(Typeface face, char32_t character) override;
  GlyphBitmap Rasterize(GlyphShape shape);

 private:
  struct Face;

  Face& FaceFor(Typeface face, char32_t character);

  std::array<std::unique_ptr<Face>, 3> faces;
  /// The rounded font lists every Hangul syllable but leaves the 8,693 rarer ones blank. This one
  /// draws those, and Chinese characters.
  std::unique_ptr<Face> reserve;
};

}  // namespace hasol
