// Finds the widgets of a view that no screen filled in. A view is a structure of pointers, arrays
// and smaller structures; a manager that draws into a pointer that was never set would crash
// somewhere later, far from the screen that forgot it.
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <boost/pfr/detail/core17_generated.hpp>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace hasol {
namespace view_check {

/// Stands for any field when the fields of a structure are counted.
struct AnyField {
  template <class U>
  operator U&() const;
  template <class U>
  operator U&&() const;
};

template <class T, std::size_t... kIndex>
consteval bool TakesFields(std::index_sequence<kIndex...> /*fields*/) {
  return requires { T{((void)kIndex, AnyField{})...}; };
}

/// The number of fields of the structure, counted by initialising it with more and more.
/// (Boost's own count makes GCC 12 fail on an array of structures that hold a vector.)
template <class T, std::size_t kCount = 0>
consteval std::size_t FieldCount() {
  if constexpr (TakesFields<T>(std::make_index_sequence<kCount + 1>())) {
    return FieldCount<T, kCount + 1>();
  } else {
    return kCount;
  }
}

/// The structure's fields as a tuple of references.
template <class T>
constexpr auto Fields(T& value) {
  using Plain = std::remove_cv_t<T>;
  return boost::pfr::detail::tie_as_tuple(value,
                                          boost::pfr::detail::size_t_<FieldCount<Plain>()>{});
}

template <std::size_t kIndex, class T>
constexpr auto& Field(T& value) {
  return boost::pfr::detail::sequence_tuple::get<kIndex>(Fields(value));
}

template <class T>
struct Holder {
  T value;
};
/// Never defined: only the addresses of its fields are taken, while compiling.
template <class T>
extern const Holder<T> kSpecimen;

template <auto kField>
consteval std::string_view Signature() {
  return __PRETTY_FUNCTION__;
}

#if defined(__GNUC__) && !defined(__clang__)
inline constexpr bool kNamesFields = true;

/// The structure's field as the source names it, qualified by its structure: "ItemCell::name".
template <class T, std::size_t kIndex>
consteval std::string_view FieldName() {
  // "... [with auto kField = (& kSpecimen<V>.Holder<V>::value.hasol::V::name); ...]"
  constexpr std::string_view kSignature = Signature<&Field<kIndex>(kSpecimen<T>.value)>();
  constexpr std::string_view kValue = "::value.";
  constexpr std::size_t kStart = kSignature.find(kValue) + kValue.size();
  constexpr std::size_t kEnd = kSignature.find(')', kStart);
  constexpr std::string_view kName = kSignature.substr(kStart, kEnd - kStart);
  constexpr std::string_view kSpace = "hasol::", kUnnamed = "{anonymous}::";
  constexpr std::string_view kInSpace =
      kName.starts_with(kSpace) ? kName.substr(kSpace.size()) : kName;
  return kInSpace.starts_with(kUnnamed) ? kInSpace.substr(kUnnamed.size()) : kInSpace;
}
#else
// Other compilers spell the signature apart; the game is built with GCC.
inline constexpr bool kNamesFields = false;

template <class T, std::size_t kIndex>
consteval std::string_view FieldName() {
  return "?";
}
#endif

template <class T>
inline constexpr bool kIsArray = false;
template <class T, std::size_t kSize>
inline constexpr bool kIsArray<std::array<T, kSize>> = true;

struct Search {
  std::span<const std::string_view> optional;
  std::vector<std::string> unset;
};

template <class T>
void Collect(const T& value, const std::string& path, Search& search) {
  if constexpr (std::is_pointer_v<T>) {
    if (value == nullptr) {
      search.unset.push_back(path);
    } else if constexpr (requires { value->view; }) {
      // A widget with a view of its own.
      Collect(value->view, path + "->view", search);
    }
  } else if constexpr (kIsArray<T>) {
    for (std::size_t i = 0; i < value.size(); ++i) {
      Collect(value[i], fmt::format("{}[{}]", path, i), search);
    }
  } else if constexpr (std::is_class_v<T> && std::is_aggregate_v<T>) {
    [&]<std::size_t... kIndex>(std::index_sequence<kIndex...>) {
      const auto fields = Fields(value);
      const auto visit = [&](const auto& field, std::string_view name) {
        if (std::ranges::find(search.optional, name) != search.optional.end()) return;
        Collect(field, fmt::format("{}.{}", path, name.substr(name.rfind(':') + 1)), search);
      };
      (visit(boost::pfr::detail::sequence_tuple::get<kIndex>(fields), FieldName<T, kIndex>()), ...);
    }
    (std::make_index_sequence<FieldCount<T>()>());
  }
  // Anything else, a number or a list, is not a widget.
}

}  // namespace view_check

/// The paths of the pointers in `view` that are null, beginning with `name`, but for the fields
/// that are `optional` ("ItemCell::name"). Nothing where the compiler cannot name the fields.
template <class View>
std::vector<std::string> FindUnset(const View& view, std::string_view name,
                                   std::span<const std::string_view> optional) {
  view_check::Search search{optional, {}};
  if constexpr (view_check::kNamesFields) view_check::Collect(view, std::string(name), search);
  return search.unset;
}

/// Fails, naming them, if there are any.
inline void RequireWired(const std::vector<std::string>& unset) {
  if (unset.empty()) return;
  throw std::logic_error(fmt::format("the screens left {} unset", fmt::join(unset, ", ")));
}

}  // namespace hasol
