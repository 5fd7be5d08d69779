// The catalogue of what the asset build made (docs/assets.md): sprites, puppets, sounds and prose.
// It holds descriptions, not pixels or samples, so the game runs the same without a window. It
// never changes once loaded, and any number of games may share it.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"

namespace hasol {

/// An asset is missing or unreadable. The message names it.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct AtlasPage {
  std::filesystem::path file;
  int width = 0, height = 0;
  /// An area left empty for the glyphs, so that text and interface are drawn in one batch.
  Rect glyphRoom;
};

struct Sprite {
  std::string name;
  int page = 0;
  Rect source;       ///< In pixels of the page.
  Vec2 size;         ///< Of the drawing, in its own units.
  Rect content;      ///< The part of the drawing that `source` holds; the rest is transparent.
  float border = 0;  ///< If above 0, this much of every edge keeps its size when stretched.
};

struct SoundClip {
  std::string name;
  std::filesystem::path file;
  float seconds = 0;
};

/// How a part stands, relative to its rest.
struct Pose {
  Vec2 offset;
  float degrees = 0;
  Vec2 scale{1, 1};
  float alpha = 1;
};

struct Clip {
  struct Key {
    float phase = 0;
    Pose pose;
  };

  float seconds = 0;
  bool loops = false;
  std::map<std::string, std::vector<Key>, std::less<>> tracks;  ///< By the name of the part.
};

/// A cut-out figure or effect: parts, and the motions that move them.
struct Puppet {
  struct Part {
    std::string name;
    int parent = -1;                 ///< Index of another part, or -1.
    const Sprite* sprite = nullptr;  ///< A part without one is only a joint.
    Vec2 joint;                      ///< In the parent's space.
    Vec2 centre, size;               ///< Of the sprite, in the part's own space.
    Color color;
  };
  struct Event {
    float phase = 0;
    std::string name;
  };
  struct Motion {
    const Clip* clip = nullptr;
    std::vector<Event> events;  ///< In order of phase.
  };

  std::string name;
  bool mirrored = false;
  std::vector<Part> parts;  ///< Back to front.
  std::map<std::string, Motion, std::less<>> motions;
};

/// "file://" and the absolute path, with every byte but letters, digits, "-._~" and "/" escaped.
std::string FileLink(const std::filesystem::path& file);

class Assets {
 public:
  template <class T>
  using ByName = std::map<std::string, T, std::less<>>;

  explicit Assets(std::filesystem::path folder);
  Assets(const Assets&) = delete;
  Assets& operator=(const Assets&) = delete;

  /// `share/hasol` beside the folder of the running program.
  static std::filesystem::path DefaultFolder();

  const std::filesystem::path& Folder() const { return folder; }
  /// A link that a browser can open to a file of the folder, such as "documents/terms.html".
  std::string LinkTo(const std::filesystem::path& file) const;
  const std::vector<AtlasPage>& Pages() const { return pages; }
  const ByName<Sprite>& Sprites() const { return sprites; }
  const ByName<Puppet>& Puppets() const { return puppets; }
  const ByName<SoundClip>& Sounds() const { return sounds; }
  const ByName<std::string>& Prose() const { return prose; }

  // Each of these throws `AssetError` for a name that does not exist.
  const Sprite& GetSprite(std::string_view name) const;
  const Puppet& GetPuppet(std::string_view name) const;
  const SoundClip& GetSound(std::string_view name) const;
  const std::string& GetProse(std::string_view name) const;

 private:
  std::filesystem::path folder;
  std::vector<AtlasPage> pages;
  ByName<Sprite> sprites;
  ByName<Clip> clips;
  ByName<Puppet> puppets;
  ByName<SoundClip> sounds;
  ByName<std::string> prose;
};

}  // namespace hasol
