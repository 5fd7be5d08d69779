/*
 * Draws quads and glyphs into offscreen pictures and checks the pixels, either against a picture
 * drawn another way or against rectangles and colours worked out by hand. The fixture writes a
 * small folder of pages, loads it as the assets and lends them to each Offscreen. An Offscreen
 * that renders again builds on its last picture, so two tests compare such a picture with one from
 * DrawAfresh, which starts from nothing.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "host/offscreen.h"
#include "host/sdl.h"
#include "host/typefaces.h"
#include "support/temporary_folder.h"

namespace hasol {
namespace {

using Paint = std::function<void(Painter&)>;
using Pixels = std::vector<std::uint32_t>;

// Half of the 720 by 1280 picture, so positions and sizes come out halved in pixels.
constexpr Vec2 kHalfSize{360, 640};
// Both lie well inside their patches, so that smoothing at the edges brings in no neighbouring
// texels.
constexpr Rect kWhiteTexels{8, 8, 16, 16}, kShadedTexels{40, 8, 48, 48};

constexpr int kHazyPage = 2;

/// Three pages, each with a white and a shaded patch. The first has room for only a few glyphs, and
/// the last has the faintest haze where the others are transparent.
std::filesystem::path WriteAssets(const std::filesystem::path& folder) {
  const OwnedSurface page = NewSurface(256, 256);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 96; ++x) {
      // The shade runs from 0 to 252 in red and green, and its alpha of 192 is about three
      // quarters.
      RowOf(*page, y)[x] =
          x < 32 ? 0xFFFFFFFF : SDL_MapRGBA(page->format, (x - 32) * 4, y * 4, 128, 192);
    }
  }
  IMG_SavePNG(page.get(), (folder / "page.png").c_str());
  // Treats the page as one run of pixels up to the row after the last, which needs rows that
  // follow each other without gaps.
  std::replace(RowOf(*page, 0), RowOf(*page, page->h), 0U, 0x01000000U);
  IMG_SavePNG(page.get(), (folder / "hazy.png").c_str());
  // Each stream is a temporary that closes at the end of its statement, so the files are complete
  // before the assets are read.
  std::ofstream(folder / "sprites.json") << R"({"sprites": {}, "pages": [
      {"file": "page.png", "width": 256, "height": 256, "glyphs": [0, 128, 256, 128]},
      {"file": "page.png", "width": 256, "height": 256},
      {"file": "hazy.png", "width": 256, "height": 256}]})";
  std::ofstream(folder / "puppets.json") << R"({"clips": {}, "puppets": {}})";
  std::ofstream(folder / "sounds.json") << "{}";
  std::ofstream(folder / "prose.json") << "{}";
  return folder;
}

Quad Box(Vec2 centre, Vec2 size, float degrees = 0, Rect source = kWhiteTexels) {
  // The corners stand at -1 and 1, hence half the size. A negative width swaps left and right and
  // so mirrors the quad.
  const Transform place = Transform::Of(centre, size * 0.5f, degrees);
  return {0, source, {place({-1, -1}), place({1, -1}), place({1, 1}), place({-1, 1})}};
}

/// The rectangle around everything that is not black.
Rect Ink(const Pixels& pixels, int width) {
  std::vector<Vec2> lit;
  for (int i = 0; i < std::ssize(pixels); ++i) {
    const int column = i % width, row = i / width;
    if (pixels[i] != 0) lit.push_back({static_cast<float>(column), static_cast<float>(row)});
  }
  // minmax must not be given an empty range.
  if (lit.empty()) return {};
  const auto [left, right] = std::ranges::minmax(lit, {}, &Vec2::x);
  // Pixels are visited row by row, so the first and last lit ones give top and bottom, while left
  // and right need a search. The 1 counts the last pixel itself: columns 50 to 79 are 30 wide.
  return {left.x, lit.front().y, right.x - left.x + 1, lit.back().y - lit.front().y + 1};
}

/// How many pixels differ by more than rounding explains.
int Differences(const Pixels& a, const Pixels& b) {
  int count = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The shifts pick out the three colour channels; the top byte is not compared.
    count += std::ranges::any_of(std::array{0, 8, 16}, [&](int shift) {
      return std::abs(static_cast<int>(a[i] >> shift & 0xFF) -
                      static_cast<int>(b[i] >> shift & 0xFF)) > 8;
    });
  }
  return count;
}

class RendererTest : public testing::Test {
 protected:
  Pixels DrawAfresh(const Paint& paint, Vec2 size = kHalfSize) {
    Offscreen fresh(assets, typefaces, size);
    fresh.Render(paint);
    return fresh.Pixels();
  }

  TemporaryFolder folder;
  // Members are built in the order of their declaration, so the folder exists before the assets
  // are written into it.
  Assets assets{WriteAssets(folder.Path())};
  // The typefaces come from the default folder, as WriteAssets writes none.
  Typefaces typefaces{Assets::DefaultFolder()};
};

TEST_F(RendererTest, APictureDrawnByChangesEqualsOneDrawnAfresh) {
  std::mt19937 random(1);
  const auto upTo = [&](unsigned limit) { return static_cast<float>(random() % limit); };
  std::vector<Quad> quads;
  const Paint paint = [&](Painter& painter) {
    for (const Quad& quad : quads) painter.Draw(quad);
  };
  Offscreen kept(assets, typefaces, kHalfSize);
  for (int frame = 0; frame < 90; ++frame) {
    quads.push_back(Box({upTo(720), upTo(1280)}, {upTo(400), upTo(400)}, upTo(90), kShadedTexels));
    // Taken after push_back, which may move the quads and would leave an earlier reference
    // dangling.
    Quad& some = quads[random() % quads.size()];
    if (frame % 3 == 0) some.color = Rgb(random()).WithAlpha(0.6f);
    // A swap changes what lies on top while the set of quads stays the same.
    if (frame % 3 == 1) std::swap(some, quads.front());
    if (frame % 3 == 2) quads.erase(quads.begin());
    kept.Render(paint);
  }
  // A pixel whose centre lies right on a slanted edge may fall to either side.
  EXPECT_LT(Differences(kept.Pixels(), DrawAfresh(paint)), 100);
}

TEST_F(RendererTest, LeavingOutWhatIsHiddenOrTransparentChangesNoPixel) {
  // Solid, translucent and empty texels in one source, turned, mirrored and stacked.
  constexpr Rect kEveryKindOfTexel{0, 0, 128, 100};
  std::mt19937 random(2);
  const auto upTo = [&](unsigned limit) { return static_cast<float>(random() % limit); };
  std::vector<Quad> quads;
  for (int i = 0; i < 40; ++i) {
    quads.push_back(Box({upTo(720), upTo(1280)}, {upTo(1200) - 600, upTo(600)},
                        i % 3 ? upTo(360) : 0, i % 4 ? kEveryKindOfTexel : kWhiteTexels));
    quads.back().color = Rgb(random()).WithAlpha(i % 5 ? 1 : 0.5f);
  }
  // What is not quite opaque hides nothing, and on the hazy page nothing is quite transparent.
  const auto draw = [&](int page, float alpha) {
    return DrawAfresh([&](Painter& painter) {
      for (Quad quad : quads) {
        quad.page = page;
        // Just below opaque: the quads can no longer hide what is under them, yet the colours stay
        // close enough for the comparison.
        quad.color.a *= alpha;
        painter.Draw(quad);
      }
    });
  };
  EXPECT_LT(Differences(draw(0, 1), draw(kHazyPage, 0.997f)), 100);
}

TEST_F(RendererTest, OnlyAChangeOfPageEndsABatchAndWhatStandsStillCostsNone) {
  const Paint paint = [](Painter& painter) {
    for (int row = 0; row < 20; ++row) {
      // The clip changes on every row, and that must not end a batch either.
      painter.SetClip({0, row * 60.0f, 720, 50});
      Quad quad = Box({360, row * 60.0f}, {700, 80}, 5);
      quad.page = row < 10 ? 1 : 0;
      painter.Draw(quad);
      // The glyph room is on page 0, so glyphs between that page's quads stay in the same batch.
      if (row >= 10) painter.Draw(Glyph{U'하', Typeface::Bold, {50, row * 60.0f + 30}, 24});
    }
  };
  Offscreen screen(assets, typefaces);
  EXPECT_EQ(screen.Render(paint), 4);  // The wipe, two pages, and the copy to the output.
  EXPECT_EQ(screen.Render(paint), 1);
}

TEST_F(RendererTest, ATranslucentTexelIsTintedAndBlendedChannelByChannel) {
  // The texel is half blue at three quarters' alpha; it is drawn at half alpha over pure red.
  Quad ground = Box({360, 640}, {720, 1280}), glass = Box({360, 640}, {720, 1280}, 0, {32.5, 0.5});
  ground.color = kRed;
  // The glass reads a single point, the centre of texel (32, 0), so no neighbour mixes in.
  glass.color = kMagenta.WithAlpha(0.5f);
  const Pixels pixels = DrawAfresh([&](Painter& painter) {
    painter.Draw(ground);
    painter.Draw(glass);
  });
  // The alpha is 0.75 * 0.5 = 0.375. Red keeps 255 * 0.625 = 159, which is 9F, and blue gets 128 *
  // 0.375 = 48, which is 30.
  EXPECT_EQ(Differences(pixels, Pixels(pixels.size(), 0x9F0030)), 0);
}

TEST_F(RendererTest, ClipsTurnedQuadsAndLeavesBarsBesideThePicture) {
  const Quad huge = Box({360, 640}, {3000, 3000}, 30);
  const Paint clipped = [&](Painter& painter) {
    painter.SetClip({100, 200, 60, 40});
    painter.Draw(huge);
  };
  EXPECT_EQ(Ink(DrawAfresh(clipped), 360), (Rect{50, 100, 30, 20}));
  // At 500 by 320 the picture is a quarter of its size, 180 wide, with (500 - 180) / 2 = 160 black
  // pixels on either side.
  EXPECT_EQ(Ink(DrawAfresh([&](Painter& painter) { painter.Draw(huge); }, {500, 320}), 500),
            (Rect{160, 0, 180, 320}));
}

TEST_F(RendererTest, AGlyphStandsOnItsPenWithItsHaloEvenlyAroundIt) {
  const auto ink = [&](char32_t character, bool halo) {
    const Glyph glyph{character, Typeface::Bold, {200, 400}, 54, halo};
    return Ink(DrawAfresh([&](Painter& painter) { painter.Draw(glyph); }), 360);
  };
  const Rect letter = ink(U'H', false);
  EXPECT_NEAR(letter.Bottom(), 200, 1);
  // The pen at 200 is pixel 100, and the size of 54 is 27 pixels; half the advance leads to the
  // letter's middle.
  EXPECT_NEAR(letter.Centre().x, 100 + 27 * typefaces.Advance(Typeface::Bold, U'H') / 2, 1);
  for (const char32_t character : {U'H', U'j', U'솔'}) {
    // The halo adds 3 pixels on each side, also for a letter that hangs below the line and for a
    // whole syllable.
    EXPECT_EQ(ink(character, true), ink(character, false).Inset(-3));
  }
  EXPECT_TRUE(ink(U' ', true).Empty());
}

TEST_F(RendererTest, TextStaysWholeWhenTheGlyphRoomIsRecycled) {
  const auto line = [](char32_t first) -> Paint {
    return [first](Painter& painter) {
      painter.Draw(Glyph{U'A', Typeface::Regular, {20, 900}, 60});
      for (char32_t i = 0; i < 10; ++i) {
        painter.Draw(Glyph{first + i, Typeface::Regular, {20 + i * 64.0f, 100}, 60});
      }
    };
  };
  Offscreen kept(assets, typefaces, kHalfSize);
  // Eight lines of ten new syllables do not fit into the 256 by 128 glyph room together, while the
  // A is needed in every frame.
  for (char32_t first = U'가'; first < U'가' + 80; first += 10) {
    kept.Render(line(first));
    const Pixels shown = kept.Pixels();
    EXPECT_EQ(Differences(shown, DrawAfresh(line(first))), 0);
    // Two blank pictures would be equal too, so the line must really be there.
    EXPECT_GT(Ink(shown, 360).w, 300);
  }
}

}  // namespace
}  // namespace hasol
