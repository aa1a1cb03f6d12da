// The values of `mode` that belong to the exchanges with the ECU.
#pragma once

#include <cstdint>

namespace oriel {

/// A sender sets a waiting value before it sends; the listening thread moves it on when the
/// ECU's answer arrives. 7 and 12 are the ELM runs that an acknowledgement starts.
enum LinkMode : std::int32_t {
    MODE_ELM_RUN = 7,
    MODE_UDS_OFF_ACKNOWLEDGED = 8,
    MODE_ELM_RUN_WAITING = 9,
    MODE_ELM_CHECK_WAITING = 10,
    MODE_STREAMING_STOPPED = 11,
    MODE_ELM_CHECK = 12,
    MODE_CONFIG_SENT = 16,
    MODE_CONFIG_REJECTED = 17,
    MODE_CONFIG_REQUESTED = 18,
    MODE_LOG_SENT = 19,
    MODE_LOG_REJECTED = 20,
    MODE_LOG_REQUESTED = 21,
    MODE_ERROR_LOG_REQUESTED = 23,
    MODE_VERSION_REQUESTED = 24,
    MODE_DOWNLOAD = 25,
    MODE_DOWNLOAD_READY = 26,
    MODE_FIRMWARE_HEADER_SENT = 27,
    MODE_FIRMWARE_BLOCK_SENT = 28,
    MODE_FIRMWARE_LAST_BLOCK_SENT = 29,
    MODE_FIRMWARE_RECEIVED = 30,
    MODE_FIRMWARE_REJECTED = 31,
    MODE_FIRMWARE_DONE = 32,
    MODE_IDENTIFIED = 35,
    MODE_CONFIG_RECEIVED = 36,
    MODE_LOG_RECEIVED = 37,
    MODE_ERROR_LOG_RECEIVED = 38,
    MODE_FETCH_FINISHED = 39,
    MODE_ELM_DATA_REQUESTED = 40,
    MODE_ELM_DATA_RECEIVED = 41,
};

/// While `mode` is 8 to 11 live lines are not handed to the test thread: the ELM exchange
/// waits for an acknowledgement that the listening thread must be free to read.
constexpr bool LiveRecordsSuspended(std::int32_t mode) {
    return mode >= MODE_UDS_OFF_ACKNOWLEDGED && mode <= MODE_STREAMING_STOPPED;
}

}  // namespace oriel
