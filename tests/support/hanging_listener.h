// A listener on loopback that lets no connection through, for attempts that hang.
#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QTest>
#include <cstdint>

namespace lexon::test {

// A listener whose accept queue is full and that never accepts: the kernel drops
// every further connection request, so an attempt to reach it hangs.
class HangingListener {
  public:
    HangingListener() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_EQ(::bind(listener_, reinterpret_cast<sockaddr*>(&address), size), 0);
        EXPECT_EQ(::listen(listener_, 0), 0);
        EXPECT_EQ(::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size), 0);
        port_ = ntohs(address.sin_port);
        filler_ = ::socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_EQ(::connect(filler_, reinterpret_cast<sockaddr*>(&address), size), 0);
        // The filler is queued once the listener has taken its last handshake step.
        EXPECT_TRUE(QTest::qWaitFor([this] { return Queued() >= 1; }, 5000));
    }
    ~HangingListener() {
        ::close(filler_);
        ::close(listener_);
    }
    std::uint16_t Port() const { return port_; }

  private:
    // For a listener, Linux gives the length of the accept queue as "unacked".
    unsigned Queued() const {
        tcp_info info{};
        socklen_t size = sizeof info;
        return ::getsockopt(listener_, IPPROTO_TCP, TCP_INFO, &info, &size) == 0 ? info.tcpi_unacked
                                                                                 : 0;
    }

    int listener_ = -1;
    int filler_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace lexon::test
