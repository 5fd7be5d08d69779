// Servers' addresses as people write them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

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

}  // namespace hasol
