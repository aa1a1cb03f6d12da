// Where the line interpreter hands each live data line for the test thread.
#pragma once

#include <string_view>

namespace oriel {

class LiveRecordSink {
public:
    virtual ~LiveRecordSink() = default;
    /// Called on the listening thread for every live line; may wait for the test thread.
    virtual void HandOver(std::string_view line) = 0;
};

}  // namespace oriel
