// SPDX-FileCopyrightText: 2026 The Glyphora developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bus_messages.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <string_view>

namespace {

// A message in little-endian order, aligned as the wire format asks.
class Writer {
  public:
    void Align(std::size_t n) {
        while (bytes_.size() % n != 0) {
            bytes_.push_back('\0');
        }
    }
    void Byte(char b) { bytes_.push_back(b); }
    void Uint32(std::uint32_t v) {
        Align(4);
        for (int i = 0; i < 4; ++i) {
            bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        }
    }
    void String(std::string_view s) {
        Uint32(static_cast<std::uint32_t>(s.size()));
        bytes_.append(s);
        bytes_.push_back('\0');
    }
    void Signature(std::string_view s) {
        Byte(static_cast<char>(s.size()));
        bytes_.append(s);
        bytes_.push_back('\0');
    }
    std::string& Bytes() { return bytes_; }

  private:
    std::string bytes_;
};

enum Field : char { kPath = 1, kInterface = 2, kMember = 3, kDestination = 6, kSignature = 8 };

std::string MethodCall(std::uint32_t serial, const std::string& destination,
                       const std::string& path, const std::string& interface,
                       const std::string& member, const std::string* term) {
    Writer body;
    if (term != nullptr) {
        body.Uint32(0);  // the array's length, set below
        const std::size_t start = body.Bytes().size();
        body.String(*term);
        const auto length = static_cast<std::uint32_t>(body.Bytes().size() - start);
        std::memcpy(body.Bytes().data(), &length, 4);  // little-endian, as this machine
    }
    Writer m;
    m.Byte('l');
    m.Byte(1);  // a method call
    m.Byte(0);
    m.Byte(1);  // protocol version
    m.Uint32(static_cast<std::uint32_t>(body.Bytes().size()));
    m.Uint32(serial);
    m.Uint32(0);  // the header fields' length, set below
    const std::size_t fieldsStart = m.Bytes().size();
    const auto field = [&](Field code, char type, const std::string& value) {
        m.Align(8);
        m.Byte(code);
        m.Signature(std::string(1, type));
        if (type == 'g') {
            m.Signature(value);
        } else {
            m.String(value);
        }
    };
    field(kPath, 'o', path);
    field(kInterface, 's', interface);
    field(kMember, 's', member);
    field(kDestination, 's', destination);
    if (term != nullptr) {
        field(kSignature, 'g', "as");
    }
    const auto fieldsLength = static_cast<std::uint32_t>(m.Bytes().size() - fieldsStart);
    std::memcpy(m.Bytes().data() + 12, &fieldsLength, 4);
    m.Align(8);
    return m.Bytes() + body.Bytes();
}

bool SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

// Reads what the bus sends until it closes the connection or `done` says enough.
template <typename Done>
std::string ReadUntil(int fd, Done done) {
    std::string got;
    char chunk[4096];
    while (!done(got)) {
        const ssize_t n = recv(fd, chunk, sizeof chunk, 0);
        if (n <= 0) {
            break;
        }
        got.append(chunk, static_cast<std::size_t>(n));
    }
    return got;
}

// The type of each whole message in `bytes`, in order.
std::string MessageTypes(std::string_view bytes) {
    std::string types;
    while (bytes.size() >= 16) {
        std::uint32_t body = 0;
        std::uint32_t fields = 0;
        std::memcpy(&body, bytes.data() + 4, 4);
        std::memcpy(&fields, bytes.data() + 12, 4);
        const std::size_t header = (16 + fields + 7) / 8 * 8;
        if (bytes.size() < header + body) {
            break;
        }
        types.push_back(bytes[1]);
        bytes.remove_prefix(header + body);
    }
    return types;
}

int Connect(const std::string& address) {
    sockaddr_un where{};
    where.sun_family = AF_UNIX;
    socklen_t length = 0;
    for (const std::string_view key : {"unix:path=", "unix:abstract="}) {
        if (address.rfind(key, 0) != 0) {
            continue;
        }
        const std::string name = address.substr(key.size(), address.find(',') - key.size());
        const bool abstract = key == "unix:abstract=";
        if (name.size() + 1 >= sizeof where.sun_path) {
            return -1;
        }
        std::memcpy(where.sun_path + (abstract ? 1 : 0), name.data(), name.size());
        length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() +
                                        (abstract ? 1 : 0));
    }
    const int fd = length == 0 ? -1 : socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&where), length) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

std::optional<RawReply> CallWithRawTerm(const std::string& address, const std::string& service,
                                        const std::string& path, const std::string& interface,
                                        const std::string& method, const std::string& term) {
    const int fd = Connect(address);
    if (fd < 0) {
        return std::nullopt;
    }
    std::string uid;
    for (const char c : std::to_string(getuid())) {
        static constexpr char kHex[] = "0123456789abcdef";
        uid += kHex[static_cast<unsigned char>(c) >> 4];
        uid += kHex[static_cast<unsigned char>(c) & 0xF];
    }
    const bool authenticated =
        SendAll(fd, std::string(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n") &&
        ReadUntil(fd, [](const std::string& got) { return got.find("\r\n") != std::string::npos; })
                .rfind("OK ", 0) == 0 &&
        SendAll(fd, "BEGIN\r\n");
    std::optional<RawReply> reply;
    if (authenticated &&
        SendAll(fd, MethodCall(1, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                               "org.freedesktop.DBus", "Hello", nullptr)) &&
        SendAll(fd, MethodCall(2, service, path, interface, method, &term))) {
        // The hello's return and its NameAcquired signal come first; then the call's return
        // (2) or error (3), unless the bus drops the connection.
        const std::string got = ReadUntil(fd, [](const std::string& bytes) {
            const std::string types = MessageTypes(bytes);
            return types.size() >= 3;
        });
        const std::string types = MessageTypes(got);
        reply = RawReply{types.size() >= 3 && types[2] == 2};
    }
    close(fd);
    return reply;
}
