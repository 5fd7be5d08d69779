// Turns what the engine paints into pixels, at the true resolution of the output. The picture is
// kept from frame to frame and only its changed areas are drawn again, because most of the screen
// is layers of panels that stand still; within them, only what can be seen is drawn. It lives as
// long as its SDL renderer.
#pragma once

#include <functional>
#include <vector>

#include "host/change_grid.h"
#include "host/glyph_cache.h"
#include "host/mesh.h"
#include "host/page_textures.h"
#include "platform/devices.h"

namespace hasol {

/// The largest area with the picture's proportions, centred in an output of the given size.
SDL_Rect FitPicture(int outputWidth, int outputHeight);

class Renderer final : private Painter {
 public:
  Renderer(SDL_Renderer& device, const Assets& assets, PagePictures& pictures,
           Typefaces& typefaces);

  /// Draws a frame into the output, with black bars where it is too wide or too high, and returns
  /// the number of batches. `paint` may be called twice.
  int Render(const std::function<void(Painter&)>& paint);

 private:
  /// A quad in the pixels of the canvas. It has no padding, so that its bytes can be hashed.
  struct Piece {
    int page;
    Rect source;
    std::array<Vec2, 4> corners;
    SDL_Color tint;
    Rect bounds;  ///< Already cut to the clip.
  };
  struct Part {
    const Piece* piece;
    Rect area;
  };

  void SetClip(Rect area) override;
  void Draw(const Quad& quad) override;
  void Draw(const Glyph& glyph) override;

  void ResizeCanvas(Vec2 size);
  void Collect(const std::function<void(Painter&)>& paint);
  /// Takes a quad whose corners are in the pixels of the canvas.
  void AddPiece(const Quad& quad);
  /// Fills `parts` with what can be seen of the pieces within `areas`, front to back.
  void FindVisibleParts(const std::vector<Rect>& areas);
  Mesh::Corners VerticesOf(const Piece& piece) const;
  int Redraw(const std::vector<Rect>& areas);
  Vec2 ToCanvas(Vec2 point) const;

  SDL_Renderer& device;
  const Assets& assets;
  PageTextures pages;
  GlyphCache glyphs;
  bool glyphsOverflowed = false;

  OwnedTexture canvas;
  Vec2 canvasSize;
  ChangeGrid changes{{}};

  Rect clip;
  std::vector<Piece> pieces;
  std::vector<Part> parts;
  Mesh mesh;
};

}  // namespace hasol
