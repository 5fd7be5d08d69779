/*
 * Loads the four manifests of the asset folder into tables by name, which the getters then search.
 * The order matters: sprites come before puppets, and clips before the puppets that use them,
 * because a puppet keeps pointers to both. Those pointers stay valid because a `std::map` does not
 * move its entries and `Assets` cannot be copied. A missing file, damaged JSON or an unknown name
 * ends the loading with an `AssetError`.
 */
#include "platform/assets.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

namespace hasol {
namespace {

using Json = nlohmann::json;

Vec2 ToVec2(const Json& json) { return {json.at(0), json.at(1)}; }

Rect ToRect(const Json& json) { return {json.at(0), json.at(1), json.at(2), json.at(3)}; }

// The reference points into the table and lives as long as the entry does.
template <class T>
const T& Find(const Assets::ByName<T>& table, std::string_view kind, std::string_view name) {
  const auto found = table.find(name);
  if (found == table.end()) throw AssetError(fmt::format("missing {} \"{}\"", kind, name));
  return found->second;
}

std::filesystem::path ExistingFile(std::filesystem::path file) {
  if (!exists(file)) throw AssetError(fmt::format("missing asset {}", file.string()));
  return file;
}

// The reader runs inside the `try`, so a missing key or a wrong type is reported with the file's
// name just like a syntax error. An `AssetError` from the reader passes through unchanged.
template <class Reader>
void ReadManifest(const std::filesystem::path& file, Reader read) {
  try {
    read(Json::parse(std::ifstream(ExistingFile(file))));
  } catch (const Json::exception& error) {
    throw AssetError(fmt::format("damaged asset {}: {}", file.string(), error.what()));
  }
}

Clip ReadClip(const Json& json) {
  Clip clip{json.at("seconds"), json.at("loop")};
  // `Animator::Update` divides by this length. The negated test also refuses a NaN.
  if (!(clip.seconds > 0)) throw AssetError("a clip has no length");
  for (const auto& [part, keys] : json.at("tracks").items()) {
    for (const Json& key : keys) {
      // Fields left out mean the rest pose, so a key with only "t" and "r" turns the part and
      // changes nothing else.
      const Pose pose{{key.value("x", 0.0f), key.value("y", 0.0f)},
                      key.value("r", 0.0f),
                      {key.value("sx", 1.0f), key.value("sy", 1.0f)},
                      key.value("a", 1.0f)};
      // Keys keep the order of the manifest, which must ascend by "t" for the search in `Sample`.
      // A part with an empty list gets no track at all, so every track has the key that `Sample`
      // needs.
      clip.tracks[part].push_back({key.at("t"), pose});
    }
  }
  return clip;
}

// The position in the JSON array is also the index in `puppet.parts`, because `ReadPuppet` adds
// one part per entry and skips none. Searching the whole array lets a parent be listed after its
// child.
int PartIndex(const Json& parts, const Json& name) {
  const auto found =
      std::find_if(parts.begin(), parts.end(), [&](const Json& p) { return p.at("name") == name; });
  if (found == parts.end()) throw AssetError(fmt::format("missing part {}", name.dump()));
  return static_cast<int>(found - parts.begin());
}

Puppet ReadPuppet(const std::string& name, const Json& json, const Assets::ByName<Sprite>& sprites,
                  const Assets::ByName<Clip>& clips) {
  Puppet puppet{name, json.value("mirror", false)};
  const Json& parts = json.at("parts");
  for (const Json& entry : parts) {
    Puppet::Part& part = puppet.parts.emplace_back(Puppet::Part{entry.at("name")});
    if (entry.contains("parent")) part.parent = PartIndex(parts, entry["parent"]);
    if (entry.contains("joint")) part.joint = ToVec2(entry["joint"]);
    // A part without a sprite is complete here; one with a sprite must also give its size.
    if (!entry.contains("sprite")) continue;
    part.sprite = &Find(sprites, "sprite", entry["sprite"].get<std::string>());
    part.size = ToVec2(entry.at("size"));
    if (entry.contains("centre")) part.centre = ToVec2(entry["centre"]);
    // A colour that is absent or cannot be parsed becomes white.
    part.color = ParseColor(entry.value("color", "white")).value_or(kWhite);
  }
  for (const auto& [motionName, entry] : json.at("motions").items()) {
    Puppet::Motion& motion = puppet.motions[motionName];
    motion.clip = &Find(clips, "clip", entry.at("clip").get<std::string>());
    // Each event is a pair of phase and name. They must be listed by ascending phase, since the
    // animator steps through them in this order.
    for (const Json& event : entry.value("events", Json::array())) {
      motion.events.push_back({event.at(0), event.at(1)});
    }
  }
  return puppet;
}

}  // namespace

Assets::Assets(std::filesystem::path assetFolder) : folder(std::move(assetFolder)) {
  ReadManifest(folder / "sprites.json", [this](const Json& json) {
    for (const Json& page : json.at("pages")) {
      // Only the existence of the picture is checked here. A page without "glyphs" gets an empty
      // area.
      pages.push_back({ExistingFile(folder / page.at("file").get<std::string>()), page.at("width"),
                       page.at("height"),
                       page.contains("glyphs") ? ToRect(page["glyphs"]) : Rect{}});
    }
    for (const auto& [name, entry] : json.at("sprites").items()) {
      sprites[name] = {name,
                       entry.at("page"),
                       ToRect(entry.at("source")),
                       ToVec2(entry.at("size")),
                       ToRect(entry.at("content")),
                       entry.value("border", 0.0f)};
    }
  });
  ReadManifest(folder / "puppets.json", [this](const Json& json) {
    // All clips must be in the table before the first puppet looks one up.
    for (const auto& [name, entry] : json.at("clips").items()) clips[name] = ReadClip(entry);
    for (const auto& [name, entry] : json.at("puppets").items()) {
      puppets[name] = ReadPuppet(name, entry, sprites, clips);
    }
  });
  ReadManifest(folder / "sounds.json", [this](const Json& json) {
    for (const auto& [name, entry] : json.items()) {
      sounds[name] = {name, ExistingFile(folder / entry.at("file").get<std::string>()),
                      entry.at("seconds")};
    }
  });
  ReadManifest(folder / "prose.json", [this](const Json& json) {
    for (const auto& [name, text] : json.items()) prose[name] = text;
  });
}

std::string FileLink(const std::filesystem::path& file) {
  std::string link = "file://";
  for (const char byte : std::filesystem::absolute(file).lexically_normal().string()) {
    const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                       (byte >= '0' && byte <= '9') ||
                       std::string_view("-._~/").find(byte) != std::string_view::npos;
    // Where `char` is signed, bytes from 0x80 up are negative; the cast makes 0xEA come out as
    // "%EA".
    link += plain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
  }
  return link;
}

std::string Assets::LinkTo(const std::filesystem::path& file) const {
  return FileLink(folder / file);
}

std::filesystem::path Assets::DefaultFolder() {
  // The first step up drops the program's name, the second its folder: "/opt/game/bin/hasol" leads
  // to "/opt/game/share/hasol". The link in `/proc` exists on Linux.
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() /
         "share/hasol";
}

const Sprite& Assets::GetSprite(std::string_view name) const {
  return Find(sprites, "sprite", name);
}

const Puppet& Assets::GetPuppet(std::string_view name) const {
  return Find(puppets, "puppet", name);
}

const SoundClip& Assets::GetSound(std::string_view name) const {
  return Find(sounds, "sound", name);
}

const std::string& Assets::GetProse(std::string_view name) const {
  return Find(prose, "text", name);
}

}  // namespace hasol
