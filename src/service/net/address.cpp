/*
 * Checks and splits authorities and URLs, and turns IP addresses into the names that peers go by.
 * `ParseUrl` takes off the scheme and one final slash and leaves the rest to `ParseAuthority`;
 * `BlocksOf` widens what `PeerOf` returns. Text that does not fit gives an empty result, not an
 * exception.
 */
#include "service/net/address.h"

#include <algorithm>
#include <boost/asio/ip/address.hpp>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace hasol {
namespace {

// Refuses empty text, signs, anything above 65535 and, by comparing `end`, trailing characters as
// in "80a".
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

/// The address with all but its first `bits` set to zero, and "/bits".
std::string Prefix(boost::asio::ip::address_v6 address, std::size_t bits) {
  boost::asio::ip::address_v6::bytes_type bytes = address.to_bytes();
  // Clears whole bytes, so `bits` must be a multiple of 8: 56 clears from byte 7 on.
  std::fill(bytes.begin() + static_cast<std::ptrdiff_t>(bits / 8), bytes.end(), 0);
  return boost::asio::ip::address_v6(bytes).to_string() + "/" + std::to_string(bits);
}

}  // namespace

std::string Address::Authority() const {
  return (host.find(':') == std::string::npos ? host : '[' + host + ']') + ':' + port;
}

std::string Address::Url() const { return (tls ? "https://" : "http://") + Authority(); }

std::optional<Address> ParseAuthority(std::string_view text, std::string_view defaultPort) {
  // In "[::1]" the last colon belongs to the address, so the default port applies; in "[::1]:80"
  // it starts the port. A bare "::1" splits into ":" and "1", and `IsHost` refuses it.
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
  // Any path left after this is refused, since neither a host nor a port may hold a slash.
  if (url.ends_with('/')) url.remove_suffix(1);
  std::optional<Address> address = ParseAuthority(url, tls ? "443" : "80");
  if (address) address->tls = tls;
  return address;
}

std::string PeerOf(std::string_view ip) {
  boost::system::error_code error;
  const boost::asio::ip::address address = boost::asio::ip::make_address(ip, error);
  if (error) return {};
  if (address.is_v4()) return address.to_string();
  const boost::asio::ip::address_v6 v6 = address.to_v6();
  // Left as IPv6, all of these would share the one prefix "::/64".
  if (v6.is_v4_mapped()) {
    return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6).to_string();
  }
  return Prefix(v6, 64);
}

std::vector<std::string> BlocksOf(std::string_view peer) {
  if (!peer.ends_with("/64")) return {};
  boost::system::error_code error;
  const boost::asio::ip::address_v6 v6 =
      boost::asio::ip::make_address_v6(peer.substr(0, peer.size() - 3), error);
  if (error) return {};
  // "2001:db8:1:2ff::/64" gives "2001:db8:1:200::/56" and "2001:db8:1::/48".
  return {Prefix(v6, 56), Prefix(v6, 48)};
}

}  // namespace hasol
