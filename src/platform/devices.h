// What the engine needs from the machine that it runs on. The host implements these with a window
// and a sound card; tests implement them with neither. All of them outlive the engine.
#pragma once

#include <array>
#include <string>

#include "platform/color.h"
#include "platform/geometry.h"

namespace hasol {

struct SoundClip;

enum class Typeface { Regular, Bold, Brush };

class Fonts {
 public:
  virtual ~Fonts() = default;
  virtual bool Has(Typeface face, char32_t character) = 0;
  /// How far the character moves the pen, as a share of the font size.
  virtual float Advance(Typeface face, char32_t character) = 0;
};

/// A piece of an atlas page, stretched over a parallelogram.
struct Quad {
  int page = 0;                 ///< Index into `Assets::Pages`.
  Rect source;                  ///< In pixels of the page.
  std::array<Vec2, 4> corners;  ///< Screen pixels; clockwise from the source's top left.
  Color color;                  ///< Multiplies the picture.
};

struct Glyph {
  char32_t character = 0;
  Typeface face = Typeface::Regular;
  Vec2 pen;           ///< The left end of the character's baseline, in screen pixels.
  float size = 0;     ///< The font size as drawn, in screen pixels.
  bool halo = false;  ///< Draws the thickened shape that outlines the character.
  Color color;
};

/// Receives one frame, back to front, in the pixels of the 720 x 1280 picture.
class Painter {
 public:
  virtual ~Painter() = default;
  /// Cuts whatever is drawn from now on. A frame begins with the whole screen.
  virtual void SetClip(Rect clip) = 0;
  virtual void Draw(const Quad& quad) = 0;
  virtual void Draw(const Glyph& glyph) = 0;
};

class Speaker {
 public:
  virtual ~Speaker() = default;
  /// Plays the clip once, over whatever is sounding. A volume of 1 is the clip as recorded; the
  /// effects are recorded softly enough to be played at up to 3.
  virtual void PlayEffect(const SoundClip& clip, float volume) = 0;
  /// Plays the clip once, in place of the last music.
  virtual void PlayMusic(const SoundClip& clip) = 0;
  virtual void SetMusicVolume(float volume) = 0;
};

class System {
 public:
  virtual ~System() = default;
  /// Opens the address in the browser; false if that cannot be done.
  virtual bool OpenLink(const std::string& address) = 0;
  /// A wish that only a handset grants; on a desktop the game stays in its window.
  virtual void SetFullScreen(bool on) = 0;
  virtual void KeepScreenAwake() = 0;
};

/// What the player did. Positions are in the pixels of the 720 x 1280 picture.
struct InputEvent {
  enum class Kind {
    PointerDown,
    PointerMove,
    PointerUp,
    Wheel,        ///< `notches`, positive away from the player, at `position`.
    Text,         ///< `text` was typed.
    Composition,  ///< `text` is being composed and replaces the last composition.
    Backspace,
    Enter,
    Back,
  };

  Kind kind;
  Vec2 position;
  float notches = 0;
  std::string text;
};

}  // namespace hasol
