// The partner's bonus-code service. No partner can be reached, so the codes that it would accept
// are the setting `partner_codes`.
#pragma once

#include <algorithm>
#include <string_view>

#include "platform/settings.h"

namespace hasol {

class PartnerBonusApi {
 public:
  explicit PartnerBonusApi(const Settings& settings) : settings(settings) {}

  bool isBonusEnabled(std::string_view code) const {
    return std::ranges::count(settings.partnerCodes, code) > 0;
  }

 private:
  const Settings& settings;
};

}  // namespace hasol
