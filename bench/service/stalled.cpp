#include "stalled.h"

#include <fmt/core.h>
#include <poll.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read_until.hpp>
#include <boost/asio/write.hpp>
#include <deque>
#include <fstream>
#include <thread>

#include "service/net/address.h"
#include "service/net/wire.h"

namespace hasol::load {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;

/// A masked text frame, with a mask of zeros, as a game sends it.
std::string Frame(const std::string& payload) {
  std::string frame = "\x81";
  if (payload.size() < 126) {
    frame += static_cast<char>(0x80 | payload.size());
  } else {
    frame += static_cast<char>(0x80 | 126);
    frame += static_cast<char>(payload.size() >> 8);
    frame += static_cast<char>(payload.size() & 0xff);
  }
  return frame + std::string(4, '\0') + payload;
}

/// Whether the server has ended the connection, whatever it left unread.
bool HasEnded(tcp::socket& socket) {
  pollfd look{socket.native_handle(), POLLRDHUP, 0};
  return poll(&look, 1, 0) > 0 && (look.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0;
}

/// In MB, from the system's count of pages of 4 KiB.
double TcpMegabytes() {
  std::ifstream sockets("/proc/net/sockstat");
  std::string word;
  double pages = 0;
  while (sockets >> word) {
    if (word == "TCP:") {
      while (sockets >> word && word != "mem") continue;
      sockets >> pages;
    }
  }
  return pages * 4096 / 1e6;
}

}  // namespace

StalledCount HoldStalledReaders(const std::string& url, const std::vector<Resident>& residents,
                                int perAddress, int reads, std::chrono::seconds hold) {
  const Address server = *ParseUrl(url);
  const tcp::endpoint to(asio::ip::make_address(server.host),
                         static_cast<unsigned short>(std::stoi(server.port)));
  const std::string upgrade =
      "GET / HTTP/1.1\r\nHost: a\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
      "Sec-WebSocket-Version: 13\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\n\r\n";
  asio::io_context io;
  std::deque<tcp::socket> sockets;
  StalledCount count;
  for (std::size_t i = 0; i < residents.size(); ++i) {
    const auto address = static_cast<unsigned>(i / static_cast<std::size_t>(perAddress) + 1);
    const std::string from = fmt::format("127.1.{}.{}", address / 256, address % 256);
    tcp::socket& socket = sockets.emplace_back(io);
    boost::system::error_code error;
    socket.open(tcp::v4(), error);
    socket.set_option(asio::socket_base::receive_buffer_size(4096), error);
    socket.bind({asio::ip::make_address(from), 0}, error);
    socket.connect(to, error);
    if (!error) asio::write(socket, asio::buffer(upgrade), error);
    std::string reply;
    if (!error) asio::read_until(socket, asio::dynamic_buffer(reply), "\r\n\r\n", error);
    if (error || reply.find(" 101 ") == std::string::npos) {
      sockets.pop_back();
      continue;
    }
    Batch batch{1, {{Request::Kind::SignIn, residents[i].key}}};
    for (int read = 0; read < reads; ++read)
      batch.requests.push_back({Request::Kind::Read, "users"});
    asio::write(socket, asio::buffer(Frame(EncodeBatch(batch))), error);
    if (!error) ++count.opened;
  }
  std::this_thread::sleep_for(hold);
  for (tcp::socket& socket : sockets) count.ended += HasEnded(socket);
  count.tcpMegabytes = TcpMegabytes();
  return count;
}

}  // namespace hasol::load
