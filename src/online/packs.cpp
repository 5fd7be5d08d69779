/*
 * Answers what the shop asks about a pack, from the constant table `kPacks` and the player's
 * record, and changes neither. `OfferOf` lets `Obstacle` look for a reason against the sale and
 * uses either that reason or the price as the label. The texts get their terms through `TermsOf`,
 * which searches the table by family and number.
 */
#include "online/packs.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/numbers.h"
#include "platform/shared_tables.h"
#include "record/player_record.h"

namespace hasol {
namespace {

// In the order of `PackFamily`, whose values `KeyOf` uses as indices.
constexpr std::array kFamilyKeys{"normal", "once", "month", "special", "event"};

/// Empty if nothing stands in the way.
std::string Obstacle(const PlayerRecord& record, Pack pack) {
  constexpr char kBought[] = "구매 완료";
  if (pack.family == PackFamily::Normal) {
    const auto& owned = record.normalPackage;
    // Once the bundle is owned, its four parts are closed too, shown as already in effect.
    if (owned[kBundlePack] != 0) return pack.num == kBundlePack ? kBought : "적용 중";
    if (pack.num != kBundlePack) return owned.at(pack.num) > 0 ? kBought : "";
    // The bundle itself is not owned at this point, so a maximum above 0 means that a single pack
    // is, which rules the bundle out.
    return std::ranges::max(owned) > 0 ? "구매 불가" : "";
  }
  if (pack.family == PackFamily::Once) return record.GetOncePackage(pack.num) != 0 ? kBought : "";
  if (pack.family == PackFamily::Month) {
    const int count = record.GetMonthPackage(pack.num);
    // The pass counts down its days and is closed until none are left; the other month packs count
    // up to their limit.
    if (pack.num == kMonthPass) return count != 0 ? fmt::format("{}회 남음", count) : "";
    return count >= kMonthPackLimit ? kBought : "";
  }
  return "";
}

}  // namespace

// The service takes a purchase record only for a pack of the game.
static_assert(std::ranges::equal(kPacks, kPackRecordNames, {}, &PackTerms::recordName));

int RecordIndexOf(Pack pack) {
  // A pack that is not found gives 24, for which `TermsOf` throws.
  return static_cast<int>(std::ranges::find(kPacks, pack, &PackTerms::pack) - kPacks.begin());
}

PackOffer OfferOf(const PlayerRecord& record, Pack pack) {
  std::string obstacle = Obstacle(record, pack);
  if (obstacle.empty()) return {true, PriceText(pack)};
  return {false, std::move(obstacle)};
}

std::string PriceText(Pack pack) { return FormatNumber(TermsOf(pack).won) + "원"; }

std::string ContentsText(Pack pack) {
  const PackTerms& terms = TermsOf(pack);
  std::string text(terms.perk);
  const auto addLine = [&text](std::string_view what, const std::string& amount) {
    // The line break is left out while the text is empty, so a pack without a perk does not begin
    // with a blank line.
    text += fmt::format("{}{} <color=yellow>{}</color>", text.empty() ? "" : "\n", what, amount);
  };
  if (pack.family == PackFamily::Event) {
    addLine("무작위 인수", fmt::format("{}~{}개", FormatNumber(terms.special),
                                       FormatNumber(kEventPackMostSpecial)));
  } else if (terms.special > 0) {
    addLine("인수", FormatNumber(terms.special) + "개");
  }
  if (terms.tickets > 0) addLine("관문 돌파, 일기토 입장권", fmt::format("{}장씩", terms.tickets));
  return text;
}

std::string ConfirmationText(Pack pack) {
  std::string text = ContentsText(pack);
  if (pack != Pack{PackFamily::Normal, kBundlePack}) return text;
  std::string bundled;
  int count = 0;
  for (const PackTerms& terms : kPacks) {
    if (terms.pack.family != PackFamily::Normal || terms.pack == pack) continue;
    // Even counts start a new line and odd ones continue it, which sets the four titles in two
    // pairs.
    bundled += count++ % 2 == 0 ? "\n" : " · ";
    bundled += terms.title;
  }
  // The text begins with the perk, so the perk's length in bytes is the place right after it; the
  // titles land before the line on premium currency.
  return text.insert(TermsOf(pack).perk.size(), bundled);
}

std::string KeyOf(Pack pack) {
  return fmt::format("{}_{}", kFamilyKeys.at(static_cast<int>(pack.family)), pack.num);
}

}  // namespace hasol
