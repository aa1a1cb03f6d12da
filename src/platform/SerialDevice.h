// The serial line to the ECU: opened by port number, read one byte at a time, written whole.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace oriel {

/// Why an open failed, so that the fitter can be told what to do about it.
enum class SerialOpenFailure { None, NotFound, AccessDenied, Busy, Other };

struct SerialOpenResult {
    bool opened = false;
    SerialOpenFailure failure = SerialOpenFailure::None;
    /// "Open COM Port Result: " and the system's own message, then " Port state not set" when
    /// the line settings were refused (the port still counts as open).
    std::string resultText;
};

enum class SerialReadStatus {
    Byte,     ///< one byte was read
    Silence,  ///< nothing came within the wait (also after a hang-up, which waits as well)
    NotOpen,  ///< no port is open; returns at once
};

/// One port at a time. open, close and write are called by the user-interface or test thread,
/// readByte by the listening thread alone; an implementation makes that safe.
class SerialDevice {
public:
    virtual ~SerialDevice() = default;
    /// Opens COM<portNumber> for exclusive use at 19200 baud, 8 data bits, no parity, 1 stop
    /// bit, with DTR and RTS raised. A second opener of the same port gets Busy.
    virtual SerialOpenResult open(int portNumber) = 0;
    virtual bool isOpen() const = 0;
    /// Reads one byte, waiting at most `silenceMs` for it. A line that hung up (cable pulled,
    /// peer gone) waits too, so that a reading loop never spins.
    virtual SerialReadStatus readByte(std::uint8_t& byte, int silenceMs) = 0;
    /// Writes the bytes; the count that went out (0 on failure or when no port is open).
    virtual std::size_t write(std::string_view bytes) = 0;
    virtual void close() = 0;
    /// The numbers (0 to 254) of the ports present, ascending.
    virtual std::vector<int> enumeratePorts() = 0;
};

}  // namespace oriel
