#include "echo_server.h"

#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

namespace hasol::load {
namespace {

namespace beast = boost::beast;
using boost::asio::ip::tcp;
using Socket = tcp::socket::rebind_executor<boost::asio::io_context::executor_type>::other;

struct Peer {
  explicit Peer(Socket socket) : stream(std::move(socket)) {}

  beast::websocket::stream<Socket, false> stream;
  beast::flat_buffer buffer;
};

void Echo(const std::shared_ptr<Peer>& peer) {
  peer->buffer.clear();
  peer->stream.async_read(peer->buffer, [peer](beast::error_code readError, std::size_t) {
    if (readError) return;
    peer->stream.async_write(peer->buffer.data(), [peer](beast::error_code error, std::size_t) {
      if (!error) Echo(peer);
    });
  });
}

}  // namespace

EchoServer::EchoServer() {
  Accept();
  thread = std::jthread([this] { io.run(); });
}

std::string EchoServer::Url() const {
  return "http://127.0.0.1:" + std::to_string(acceptor.local_endpoint().port());
}

void EchoServer::Accept() {
  acceptor.async_accept(io, [this](beast::error_code acceptError, Socket socket) {
    if (acceptError) return;
    socket.set_option(tcp::no_delay(true));
    const auto peer = std::make_shared<Peer>(std::move(socket));
    peer->stream.async_accept([peer](beast::error_code error) {
      if (!error) Echo(peer);
    });
    Accept();
  });
}

}  // namespace hasol::load
