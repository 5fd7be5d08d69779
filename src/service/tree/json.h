// Tree values as JSON text, for the rows of a store, the wire and the operator. The order of an
// object's members is kept both ways, since an ordered read consists of nothing else.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/db_value.h"

namespace hasol {

/// Bytes that are not UTF-8 become the replacement character.
std::string ToJson(const DbValue& value);
void AppendJson(std::string& json, const DbValue& value);
void AppendJsonString(std::string& json, std::string_view text);

/// An array becomes the children "0", "1" and so on. An integer beyond 64 signed bits becomes its
/// text, which loses no digit. Nothing for a text that is not JSON, is nested too deeply or
/// holds more than `maxValues` leaves and branches.
std::optional<DbValue> ParseJson(std::string_view json, std::size_t maxValues = SIZE_MAX);

}  // namespace hasol
