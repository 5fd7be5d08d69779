/*
 * Records what is painted as pieces in canvas pixels, then repairs only the changed areas of a
 * canvas that is kept between frames, and copies that to the output. The pieces are searched front
 * to back for their visible parts, which are then drawn back to front so that they blend
 * correctly. Parts point into the list of pieces, so that list must not change between the search
 * and the end of drawing.
 */
#include "host/renderer.h"

#include <algorithm>

#include "host/occlusion.h"

namespace hasol {
namespace {

// Text of ordinary size is drawn texel for pixel, at the nearest whole size. Anything else is
// scaled from one of a few sizes, so that text which grows or shrinks cannot flood the cache.
constexpr float kSmallestGlyph = 7, kLargestCrispGlyph = 32;
constexpr std::array kLargeGlyphs{40.0f, 48.0f, 64.0f, 88.0f, 120.0f};

bool IsCrisp(float size) { return size >= kSmallestGlyph && size <= kLargestCrispGlyph; }

float CachedSize(float size) {
  // 20.4 becomes 20, while 3 becomes 7 and is shrunk when drawn.
  if (size <= kLargestCrispGlyph) return std::max(kSmallestGlyph, std::round(size));
  // Takes the next larger size, so that glyphs are shrunk rather than blown up: 50 uses 64. The
  // last size is left out of the search and so serves everything above 88, even 300.
  return *std::lower_bound(kLargeGlyphs.begin(), kLargeGlyphs.end() - 1, size);
}

std::array<Vec2, 4> CornersOf(Rect r) {
  return {{{r.x, r.y}, {r.Right(), r.y}, {r.Right(), r.Bottom()}, {r.x, r.Bottom()}}};
}

Rect BoundsOf(const std::array<Vec2, 4>& corners) {
  const auto [left, right] = std::ranges::minmax(corners, {}, &Vec2::x);
  const auto [top, bottom] = std::ranges::minmax(corners, {}, &Vec2::y);
  return {left.x, top.y, right.x - left.x, bottom.y - top.y};
}

}  // namespace

SDL_Rect FitPicture(int outputWidth, int outputHeight) {
  // The smaller ratio is the one at which both sides fit.
  const float scale = std::min(outputWidth / kScreenWidth, outputHeight / kScreenHeight);
  // SDL makes no texture without width or height, so a tiny output still gets one pixel.
  const int width = std::max(1, static_cast<int>(std::lround(kScreenWidth * scale)));
  const int height = std::max(1, static_cast<int>(std::lround(kScreenHeight * scale)));
  return {(outputWidth - width) / 2, (outputHeight - height) / 2, width, height};
}

// Cached glyphs are drawn as quads of an atlas page, so text can share a batch with pictures of
// that page. The cache refers to `pages`, which must be declared before it.
Renderer::Renderer(SDL_Renderer& device, const Assets& assets, PagePictures& pictures,
                   Typefaces& typefaces)
    : device(device),
      assets(assets),
      pages(device, assets, pictures),
      glyphs(typefaces, pages, assets.Pages().at(GlyphCache::kPage).glyphRoom) {}

int Renderer::Render(const std::function<void(Painter&)>& paint) {
  int outputWidth = 0, outputHeight = 0;
  Check(SDL_GetRendererOutputSize(&device, &outputWidth, &outputHeight), "measure the window");
  const SDL_Rect picture = FitPicture(outputWidth, outputHeight);
  // Has to come before Collect, which scales everything by the canvas size.
  ResizeCanvas({static_cast<float>(picture.w), static_cast<float>(picture.h)});

  Collect(paint);
  // Once the cache is cleared, its texels may hold other glyphs, so pieces from the first pass are
  // worthless and equal pieces no longer mean equal pixels. A glyph that finds no room in the
  // second pass either is left out.
  if (glyphsOverflowed) {
    glyphs.Clear();
    changes.Reset();
    Collect(paint);
  }
  // This black serves both the fill in Redraw and the bars around the picture.
  SDL_SetRenderDrawColor(&device, 0, 0, 0, SDL_ALPHA_OPAQUE);
  const int batches = Redraw(changes.EndFrame());

  SDL_RenderClear(&device);
  SDL_RenderCopy(&device, canvas.get(), nullptr, &picture);
  // The copy to the output counts as a batch.
  return batches + 1;
}

void Renderer::ResizeCanvas(Vec2 size) {
  if (size == canvasSize) return;
  canvas.reset(Check(SDL_CreateTexture(&device, SDL_PIXELFORMAT_XRGB8888, SDL_TEXTUREACCESS_TARGET,
                                       static_cast<int>(size.x), static_cast<int>(size.y)),
                     "make the canvas"));
  canvasSize = size;
  // The new texture holds nothing of the last frame, so comparing with that frame would be wrong.
  changes = ChangeGrid(size);
}

void Renderer::Collect(const std::function<void(Painter&)>& paint) {
  pieces.clear();
  glyphsOverflowed = false;
  // Otherwise the last clip of the previous pass would still apply.
  SetClip(kScreen);
  paint(*this);
}

Vec2 Renderer::ToCanvas(Vec2 point) const {
  return {point.x * (canvasSize.x / kScreenWidth), point.y * (canvasSize.y / kScreenHeight)};
}

void Renderer::SetClip(Rect area) {
  // Keeps every piece within the canvas, however large a clip is asked for.
  area = area.Overlap(kScreen);
  const Vec2 corner = ToCanvas({area.x, area.y}), size = ToCanvas({area.w, area.h});
  clip = {corner.x, corner.y, size.x, size.y};
}

void Renderer::Draw(const Quad& quad) {
  Quad scaled = quad;
  for (Vec2& corner : scaled.corners) corner = ToCanvas(corner);
  AddPiece(scaled);
}

void Renderer::Draw(const Glyph& glyph) {
  const float size = ToCanvas({0, glyph.size}).y;
  // Drops text of less than a pixel, and a size that is not a number.
  if (!(size >= 1)) return;
  const float cachedSize = CachedSize(size);
  const GlyphCache::Entry* entry =
      glyphs.Find({glyph.character, glyph.face, static_cast<int>(cachedSize), glyph.halo});
  if (entry == nullptr) {
    // Collecting goes on without this glyph, and Render then starts over.
    glyphsOverflowed = true;
    return;
  }

  Vec2 pen = ToCanvas(glyph.pen);
  // At a fraction of a pixel, smoothing would blur glyphs that are meant to match texel for pixel.
  if (IsCrisp(size)) pen = {std::round(pen.x), std::round(pen.y)};
  // Size 50 is drawn from 64 at a zoom of about 0.78; 20.4 is drawn from 20 unscaled.
  const float zoom = IsCrisp(size) ? 1 : size / cachedSize;
  const Vec2 corner = pen + entry->offset * zoom;
  const Rect area{corner.x, corner.y, entry->source.w * zoom, entry->source.h * zoom};
  AddPiece({GlyphCache::kPage, entry->source, CornersOf(area), glyph.color});
}

void Renderer::AddPiece(const Quad& quad) {
  const Rect bounds = BoundsOf(quad.corners).Overlap(clip);
  // Written so that a position or alpha that is not a number draws nothing.
  if (!(bounds.w > 0 && bounds.h > 0 && quad.color.a > 0)) return;

  pieces.push_back({quad.page, quad.source, quad.corners, pages.Tint(quad.color), bounds});
  // Changes are found from these bytes, so whatever affects a piece's looks has to be a field of
  // Piece.
  changes.Add(bounds, std::as_bytes(std::span(&pieces.back(), 1)));
}

void Renderer::FindVisibleParts(const std::vector<Rect>& areas) {
  parts.clear();
  Occlusion occlusion(canvasSize, areas);
  for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
    const QuadCover cover(pages.OpacityOf(piece->page), piece->source, piece->corners,
                          piece->tint.a == SDL_ALPHA_OPAQUE);
    // The exposed areas last only until the next call, so they are copied.
    for (const Rect area : occlusion.Expose(piece->bounds, cover)) parts.push_back({&*piece, area});
  }
}

Mesh::Corners Renderer::VerticesOf(const Piece& piece) const {
  const AtlasPage& page = assets.Pages()[piece.page];
  const std::array<Vec2, 4> texels = CornersOf(piece.source);
  Mesh::Corners vertices;
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    // Corners of piece and source run in the same order. Texel 256 of a page 1024 wide becomes
    // 0.25.
    vertices[i] = {{piece.corners[i].x, piece.corners[i].y},
                   piece.tint,
                   {texels[i].x / page.width, texels[i].y / page.height}};
  }
  return vertices;
}

int Renderer::Redraw(const std::vector<Rect>& areas) {
  if (areas.empty()) return 0;
  FindVisibleParts(areas);
  SDL_SetRenderTarget(&device, canvas.get());
  std::vector<SDL_FRect> blanks;
  blanks.reserve(areas.size());
  for (const Rect area : areas) blanks.push_back({area.x, area.y, area.w, area.h});
  // Without this, translucent pieces would blend with the previous frame.
  SDL_RenderFillRectsF(&device, blanks.data(), static_cast<int>(blanks.size()));

  int batches = 1;
  int page = 0;
  const auto flush = [&] {
    if (mesh.Empty()) return;
    mesh.Flush(device, pages.Get(page));
    ++batches;
  };
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    // Flushes before `page` changes, because the waiting triangles belong to the old page. The
    // mesh is still empty at the first part, so starting with page 0 does no harm.
    if (part->piece->page != page) flush();
    page = part->piece->page;
    mesh.Add(VerticesOf(*part->piece), part->area);
  }
  flush();
  // Clearing, copying and reading back must apply to the output again.
  SDL_SetRenderTarget(&device, nullptr);
  return batches;
}

}  // namespace hasol
