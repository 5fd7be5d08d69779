#include "service/net/address.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace hasol {
namespace {

bool IsPort(std::string_view text) {
  std::uint16_t port = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
  return error == std::errc() && end == text.data() + text.size();
}

bool IsHost(std::string_view text, std::string_view punctuation) {
  return !text.empty() && std::ranges::all_of(text, [&](unsigned char c) {
    return std::isalnum(c) || punctuation.find(c) != std::string_view::npos;
  });
}

}  // namespace

std::string Address::Authority() const {
  return (host.find(':') == std::string::npos ? host : '[' + host + ']') + ':' + port;
}

std::string Address::Url() const { return (tls ? "https://" : "http://") + Authority(); }

std::optional<Address> ParseAuthority(std::string_view text, std::string_view defaultPort) {
  const std::size_t colon = text.ends_with(']') ? std::string_view::npos : text.rfind(':');
  const std::string_view port =
      colon == std::string_view::npos ? defaultPort : text.substr(colon + 1);
  std::string_view host = text.substr(0, colon);
  const bool bracketed = host.starts_with('[') && host.ends_with(']');
  if (bracketed) host = host.substr(1, host.size() - 2);
  if (!IsHost(host, bracketed ? ":." : ".-_") || !IsPort(port)) return std::nullopt;
  return Address{std::string(host), std::string(port)};
}

std::optional<Address> ParseUrl(std::string_view url) {
  const bool tls = url.starts_with("https://");
  if (!tls && !url.starts_with("http://")) return std::nullopt;
  url.remove_prefix(url.find('/') + 2);
  if (url.ends_with('/')) url.remove_suffix(1);
  std::optional<Address> address = ParseAuthority(url, tls ? "443" : "80");
  if (address) address->tls = tls;
  return address;
}

}  // namespace hasol
