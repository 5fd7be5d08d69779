// The ten things that the shop sells for gold coins.
#pragma once

#include <array>
#include <string_view>

#include "items/odds.h"
#include "platform/random.h"

namespace hasol {

// The kind decides which branch of `ShopManager::Give` hands the goods over. `TicketOffer` looks
// up a ticket price by kind and takes the first match, so each ticket kind should stay a single
// entry of `kShopGoods`.
enum class GoodsKind { Gold, CastleTickets, PvpTickets, Item, Treasure };

// Goods are addressed by their position in `kShopGoods`. `Give` reads `category` and `grade` for
// `GoodsKind::Item` alone; other kinds keep the defaults.
struct ShopGoods {
  GoodsKind kind;
  int price;
  std::string_view title, description, sprite;
  // Of an item.
  DrawCategory category = DrawCategory::Hero;
  Grade grade = Grade::Common;
};

/// The gold on sale is that of this many coin rewards.
inline constexpr int kShopGoldFactor = 1000;
// The ticket titles below spell out this number, so both must change together.
inline constexpr int kShopTickets = 5;

// clang-format off
inline constexpr std::array<ShopGoods, 10> kShopGoods{{
  {GoodsKind::Gold,          1'000, "금화 주머니",          "",                     "icon/shop_0"},
  {GoodsKind::CastleTickets, 5'000, "관문 돌파 입장권 5장", "하루 한 번 구매 가능", "icon/castle_ticket"},
  {GoodsKind::PvpTickets,    5'000, "일기토 입장권 5장",    "하루 한 번 구매 가능", "icon/pvp_ticket"},
  {GoodsKind::Item,        100'000, "영웅 장수", "무작위 영웅 등급 장수 1명", "icon/shop_3", DrawCategory::Hero,       Grade::Heroic},
  {GoodsKind::Item,        100'000, "영웅 책사", "무작위 영웅 등급 책사 1명", "icon/shop_4", DrawCategory::Strategist, Grade::Heroic},
  {GoodsKind::Item,        100'000, "영웅 장비", "무작위 영웅 등급 장비 1개", "icon/shop_5", DrawCategory::Equipment,  Grade::Heroic},
  {GoodsKind::Item,      1'000'000, "전설 장수", "무작위 전설 등급 장수 1명", "icon/shop_6", DrawCategory::Hero,       Grade::Legendary},
  {GoodsKind::Item,      1'000'000, "전설 책사", "무작위 전설 등급 책사 1명", "icon/shop_7", DrawCategory::Strategist, Grade::Legendary},
  {GoodsKind::Item,      1'000'000, "전설 장비", "무작위 전설 등급 장비 1개", "icon/shop_8", DrawCategory::Equipment,  Grade::Legendary},
  {GoodsKind::Treasure,    300'000, "진귀한 보물", "맹덕신서, 책사의 관 중 하나 (90%)\n손자병법서, 사륜거 중 하나 (10%)", "icon/shop_9"},
}};
// clang-format on

inline int RollShopTreasure(Random& random) {
  // A roll of 9.5 picks from 8 and 9, a roll of 10 or 42 from 6 and 7. The description of the
  // treasure above states the same odds and must follow any change.
  constexpr float kRarerPercent = 10;
  return random.Float(0, 100) < kRarerPercent ? random.Int(8, 9) : random.Int(6, 7);
}

}  // namespace hasol
