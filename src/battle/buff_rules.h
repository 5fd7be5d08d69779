// The three timed buffs, and the gold for the time away.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace hasol {

inline constexpr int kAttackBuff = 0, kMoveSpeedBuff = 1, kGoldBuff = 2;
inline constexpr int kBuffCount = 3;
inline constexpr float kBuffSeconds = 900;
inline constexpr float kBuffCooldownSeconds = 3;

/// Normal pack 0 makes every buff permanent, packs 1 to 3 one each.
bool IsPermanentBuff(int buff, std::span<const int> normalPackage);
std::string_view BuffExplanation(int buff);
/// Rounded minutes, "15분", down to the last one, then "60초".
std::string BuffTimeText(float secondsLeft);

/// Nothing for a beginner or a short absence. `coinReward` is that of the current battle.
std::optional<std::uint64_t> OfflineGold(int playerLevel, double minutesAway,
                                         std::uint64_t coinReward);

}  // namespace hasol
