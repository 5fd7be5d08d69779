// The yardstick for small reads: Beast sending every message straight back, on one thread as in
// hasol-server, for as long as the object lives.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <string>
#include <thread>

namespace hasol::load {

class EchoServer {
 public:
  EchoServer();
  ~EchoServer() { io.stop(); }

  std::string Url() const;

 private:
  void Accept();

  boost::asio::io_context io{1};
  boost::asio::ip::tcp::acceptor acceptor{io, {boost::asio::ip::address_v4::loopback(), 0}};
  std::jthread thread;
};

}  // namespace hasol::load
