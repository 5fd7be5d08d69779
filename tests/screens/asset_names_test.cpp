// Whatever the game can ask for by name exists, and whatever it can write can be drawn: the names
// that it composes from its tables, and every string literal of its sources.
#include <fmt/core.h>

#include <fstream>
#include <sstream>

#include "battle/battle_view.h"
#include "battle/castle_rules.h"
#include "battle/figure.h"
#include "battle/hit_looks.h"
#include "battle/wave_rules.h"
#include "items/catalogue.h"
#include "items/reveal_stage.h"
#include "items/treasure.h"
#include "online/duel_ladder.h"
#include "online/packs.h"
#include "platform/engine.h"
#include "platform/text.h"
#include "record/object_pooling.h"
#include "screens/tour.h"

namespace hasol {
namespace {

// The file is kept for the failure message, and the lead tells which call the literal is passed
// to.
struct Literal {
  std::string file, text;
  std::string lead;  ///< What stands before it on its line.
};

/// Escapes are left as they are written. Raw strings hold SQL and JSON, and are passed over.
void ReadLiterals(const std::filesystem::path& file, std::vector<Literal>& literals) {
  const std::string source = (std::ostringstream() << std::ifstream(file).rdbuf()).str();
  const std::string_view text = source;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const std::string_view rest = text.substr(at);
    // Quotes in comments and header names are no literals. A "//" inside a string is never met
    // here, because strings are passed over whole below.
    if (rest.starts_with("//") || rest.starts_with("#include")) {
      at += rest.find('\n');
    } else if (rest.starts_with("'\"'")) {
      at += 2;
    } else if (rest.starts_with("R\"(")) {
      // Ends on the closing quote, which the loop's own step then passes. Only raw strings without
      // a delimiter are known here.
      at += rest.find(")\"") + 1;
    } else if (rest.starts_with('"')) {
      // Becomes the offset of the closing quote. A backslash takes the next character with it: in
      // "a\"b" the offset goes 1, 2, 4, 5, so the escaped quote at 3 does not end the literal.
      std::size_t end = 1;
      while (rest.at(end) != '"') end += rest[end] == '\\' ? 2 : 1;
      // On the first line there is no newline before the literal; npos + 1 wraps to 0, which is
      // the start of the file.
      const std::size_t line = text.rfind('\n', at) + 1;
      literals.push_back(
          {file.filename(), source.substr(at + 1, end - 1), source.substr(line, at - line)});
      at += end;
    }
  }
}

std::vector<Literal> SourceLiterals() {
  std::vector<Literal> literals;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(HASOL_SOURCE_FOLDER)) {
    if (entry.is_regular_file()) ReadLiterals(entry.path(), literals);
  }
  return literals;
}

class AssetNames : public Tour {
 protected:
  // Each test finds a running game, since the templates and the object pool can only be asked
  // through one.
  AssetNames() { Start(); }

  const Assets& Catalogue() { return GetEngine().assets; }

  /// Of sprites, sounds and prose.
  std::set<std::string> AllNames() {
    // The order of the set matters as well: the search for stems below needs names with a common
    // beginning to stand side by side.
    std::set<std::string> names;
    const auto add = [&](const auto& table) {
      for (const auto& entry : table) names.insert(entry.first);
    };
    add(Catalogue().Sprites());
    add(Catalogue().Sounds());
    add(Catalogue().Prose());
    return names;
  }

  void ExpectSprite(const std::string& name) {
    EXPECT_TRUE(Catalogue().Sprites().contains(name)) << name;
  }

  /// Building it asks for its own pictures and puppets in turn.
  void ExpectTemplate(std::string_view name) {
    // An unknown name throws. The object is destroyed at once, so that hundreds of templates do
    // not pile up in the scene.
    EXPECT_NO_THROW(GetEngine().templates.Instantiate(name).Destroy()) << name;
  }

  // The getter is passed as a member pointer, so that effects, castles, characters and reveals
  // share one check. The object goes back to the pool for the next caller.
  void ExpectPooled(Node* (ObjectPooling::*take)(std::string_view), std::string_view name) {
    Node* object = (Game().pool->*take)(name);
    EXPECT_NE(object, nullptr) << name;
    Game().pool->ReleaseObject(object);
  }

  void ExpectEffect(std::string_view name) { ExpectPooled(&ObjectPooling::GetEffectObject, name); }

  void ExpectReveal(const std::string& name) {
    // An empty name means that the item is revealed without an effect, which is allowed.
    if (!name.empty()) ExpectPooled(&ObjectPooling::GetGatchaObject, name);
  }
};

TEST_F(AssetNames, EveryLiteralCanBeDrawnAndNamesWhatExists) {
  const std::set<std::string> names = AllNames();
  std::set<std::string> groups;
  // The part up to and including the first slash, as "story/" of "story/1". For a name without a
  // slash, npos + 1 is 0 and the group is empty.
  for (const std::string& name : names) groups.insert(name.substr(0, name.find('/') + 1));
  // Each literal without a slash would match the empty group and be taken for an asset name.
  groups.erase("");
  const auto begins = [&](const std::string& stem) {
    // The first name not less than the stem. If any name begins with the stem, this one does.
    const auto next = names.lower_bound(stem);
    return next != names.end() && next->starts_with(stem);
  };

  int named = 0;
  for (const auto& [file, text, lead] : SourceLiterals()) {
    SCOPED_TRACE(fmt::format("{}: \"{}\"", file, text));
    // Applies to every literal, shown to the player or not, so a new string with a character that
    // the bold face lacks fails here.
    for (const char32_t character : DecodeUtf8(text)) {
      EXPECT_TRUE(character == U'\n' || GetEngine().fonts.Has(Typeface::Bold, character));
    }
    if (lead.ends_with("Instantiate(") || lead.ends_with("ShowGain(")) ExpectTemplate(text);
    if (lead.ends_with("AttachEffect(") || lead.ends_with("GetEffectObject(")) ExpectEffect(text);
    // A literal is held to be an asset name if it is passed to GetProse() or begins with a group
    // that some asset has; a misspelt group therefore goes unnoticed unless a call gives it away.
    if (lead.ends_with("GetProse(") || groups.contains(text.substr(0, text.find('/') + 1))) {
      // A stem is completed by a number, or by the state of a switch.
      const bool isStem = text.ends_with('_') || text.ends_with('/') || text.ends_with("{}");
      // "story/{}" is cut to "story/" and needs one name that begins so. A whole name has to exist
      // itself or, for a switch, in both its _on and _off forms.
      EXPECT_TRUE(isStem ? begins(text.substr(0, text.find('{')))
                         : names.contains(text) ||
                               (names.contains(text + "_on") && names.contains(text + "_off")));
      ++named;
    }
  }
  // If the folder were wrong or the reader lost its place, the loop would find little to check and
  // pass; this count prevents that.
  EXPECT_GT(named, 200) << "the sources were not read";
}

TEST_F(AssetNames, EveryItemHasItsPicturesItsFigureAndItsDescription) {
  for (const ItemKind kind : kItemKinds) {
    for (int index = 0; index < ItemCount(kind); ++index) {
      const Item item{kind, index};
      ExpectSprite(SpriteOf(item));
      ExpectSprite(FrameSpriteOf(GradeOf(item)));
      ExpectReveal(RevealEffectOf(item));
      EXPECT_FALSE(DescriptionOf(Catalogue(), item).empty());
      // Equipment has pictures but no figure of its own.
      if (!IsEquipment(kind)) ExpectTemplate(FigureOf(item));
    }
  }
  for (int treasure = 0; treasure < kTreasureCount; ++treasure) {
    ExpectSprite(TreasureSpriteOf(treasure));
    ExpectReveal(TreasureRevealEffectOf(treasure));
  }
  for (const PackTerms& terms : kPacks) ExpectSprite(SpriteOf(terms.pack));
  // Duel classes count from 1, unlike the items and treasures above.
  for (int duelClass = 1; duelClass <= kDuelClasses; ++duelClass) {
    ExpectSprite(DuelClassIcon(duelClass));
  }
}

TEST_F(AssetNames, EveryBattleHasItsFiguresItsSceneryAndItsEffects) {
  constexpr int kDraws = 500;  // Meets each of a story's 25 enemies, with the fixture's seed.
  Random& random = GetEngine().random;
  // Collected in a set first, so a name drawn many times is built once.
  std::set<std::string> enemies;
  for (int draw = 0; draw < kDraws; ++draw) {
    for (int story = 1; story <= kStoryCount; ++story) {
      enemies.insert(DrawWaveEnemyName(story, random));
    }
    for (int level = 1; level <= kCastleCount; ++level) {
      // The second argument grows with the draw, from 1 to 500, so that garrisons are met early
      // and late.
      enemies.insert(DrawEnemyName(GarrisonOf(level, 1 + draw).enemyType, random));
    }
  }
  for (const std::string& name : enemies) ExpectPooled(&ObjectPooling::GetCharacterObject, name);
  for (int level = 1; level <= kCastleCount; ++level) {
    // The castle's look is derived from the level, and the pool is asked for the look, not the
    // level.
    ExpectPooled(&ObjectPooling::GetCastleObject, fmt::format("Castle_{}", GateLook(level)));
  }
  for (int state = 1; state <= kPromotionStates; ++state) {
    ExpectTemplate(GeneralTemplate(state));
    ExpectSprite("face/" + GeneralTemplate(state));
  }
  for (int story = 1; story <= kStoryCount; ++story) {
    EXPECT_TRUE(Catalogue().Prose().contains(fmt::format("story/{}", story))) << story;
  }
  for (const HitLook& look : kHitLooks) {
    ExpectEffect(look.onProtagonist.name);
    // What strikes an opponent comes in numbered variants from 1, while the effect on the
    // protagonist is a single name.
    for (int variant = 1; variant <= kHitEffectVariants; ++variant) {
      ExpectEffect(fmt::format("{}{}", look.onOpponent.name, variant));
    }
  }
  for (const char* name : kStrikeEffects) ExpectTemplate(name);
  // Also builds the templates that no table or literal above has led to.
  for (const std::string& name : GetEngine().templates.Names()) ExpectTemplate(name);
}

}  // namespace
}  // namespace hasol
