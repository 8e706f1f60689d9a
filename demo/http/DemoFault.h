#pragma once

#include <QByteArray>

#include <cstdint>
#include <utility>

namespace korvessa {

/// What the demo server does to a request in place of answering it properly.
struct DemoFault {
    enum class Kind : std::uint8_t { Answer, Drop, Stall, Truncate };

    /// Answers with this status and a short text.
    static DemoFault status(int code) { return answer("The demo server was told to fail.", code); }
    /// Answers with exactly this body.
    static DemoFault answer(QByteArray body, int code = 200) { return {Kind::Answer, code, std::move(body)}; }
    /// Answers 200 with bytes that are no JSON, XML, UTF-8 or picture.
    static DemoFault garbage() { return answer("\xff\xfe<{[\x01 not what you asked for \xc3("); }
    /// Closes the connection without a word. Clients may quietly try again, so the request can arrive
    /// repeatedly.
    static DemoFault drop() { return {Kind::Drop, 0, {}}; }
    /// Says nothing until the client gives up or `DemoServer::releaseStalled` is called.
    static DemoFault stall() { return {Kind::Stall, 0, {}}; }
    /// Announces the whole of the usual answer, sends half of its body and closes the connection.
    static DemoFault truncate() { return {Kind::Truncate, 0, {}}; }

    Kind kind = Kind::Drop;
    int code = 0;
    QByteArray body;
};

} // namespace korvessa
