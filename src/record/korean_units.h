// Amounts in the Korean myriad units 만 (10^4), 억 (10^8), 조 (10^12), 경 (10^16) and 해 (10^20).
// Only the leading two or three groups are written, and they are cut off, not rounded.
#pragma once

#include <cstdint>
#include <string>

namespace hasol {

class BigInt;

std::string ChangeNumber(const BigInt& amount);
std::string ChangeNumber(std::uint64_t amount);
/// Shorter than the other two: from 100만 on it drops the ones.
std::string ChangeNumber(int amount);

}  // namespace hasol
