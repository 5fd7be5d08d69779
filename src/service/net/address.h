// Servers' addresses as people write them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hasol {

struct Address {
  /// An IPv6 address without its brackets.
  std::string host;
  std::string port;
  bool tls = false;

  /// "HOST:PORT".
  std::string Authority() const;
  std::string Url() const;
};

/// "HOST:PORT", or "HOST" if there is a default port.
std::optional<Address> ParseAuthority(std::string_view text, std::string_view defaultPort = {});
/// "http://" or "https://", a host, perhaps a port, perhaps "/".
std::optional<Address> ParseUrl(std::string_view url);

/// How a server tells its peers apart: by their IPv4 address, or by the first 64 bits of an IPv6
/// one, written "PREFIX/64", since a single device is given that many. An IPv4 address written as
/// IPv6 is the IPv4 one. Empty for what is not an IP address.
std::string PeerOf(std::string_view ip);
/// The larger blocks that such a peer lies in, each of which is counted too, since a household is
/// often given a /56 and a site a /48: for IPv6 "PREFIX/56" and "PREFIX/48", for IPv4 none.
std::vector<std::string> BlocksOf(std::string_view peer);

}  // namespace hasol
