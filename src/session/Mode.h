// `mode`: the current operation of the program, and the state of every exchange with the ECU.
// One set of names for every value, and the ranges that the program asks about.
#pragma once

#include <cstdint>

namespace oriel {

/// The values of `mode`. The user-interface thread sets the pages and operations; a sender sets a
/// waiting value before it sends, and the listening thread moves it on when the ECU's answer
/// arrives; the test thread sets a test's running value back to idle at the test's end.
enum Mode : std::int32_t {
    MODE_INITIALISING = 0,
    MODE_IDLE = 1,  ///< connected and streaming, or no test running
    MODE_VEHICLE_PAGE = 2,
    MODE_SENSOR_PAGE = 3,

    // Installation tests: the test thread runs one step of the named test per live record.
    MODE_SENSOR_WALKTHROUGH = 4,
    MODE_TRIGGERS_TEST = 5,
    MODE_SYSTEM_CALIBRATION = 6,
    MODE_ELM_RUN = 7,
    MODE_UDS_OFF_ACKNOWLEDGED = 8,  ///< "UDSOFF" acknowledged (reached from 11)
    MODE_ELM_RUN_WAITING = 9,       ///< waiting for the acknowledgement that starts an ELM run
    MODE_ELM_CHECK_WAITING = 10,    ///< waiting for the acknowledgement that starts an ELM check
    MODE_STREAMING_STOPPED = 11,    ///< streaming stopped, waiting for "ACK"
    MODE_ELM_CHECK = 12,
    MODE_SENSOR_CLEARANCE = 13,
    MODE_TURN_TEST_STARTING = 14,   ///< the speed and turn test's set-up step, which moves on to 15
    MODE_TURN_TEST = 15,

    // Bulk transfers.
    MODE_CONFIG_SENT = 16,          ///< configuration block sent, waiting for "ACK"/"NACK"
    MODE_CONFIG_REJECTED = 17,
    MODE_CONFIG_REQUESTED = 18,
    MODE_LOG_SENT = 19,             ///< installation log block sent, waiting for "ACK"/"NACK"
    MODE_LOG_REJECTED = 20,
    MODE_LOG_REQUESTED = 21,
    MODE_DIAGNOSTIC = 22,
    MODE_ERROR_LOG_REQUESTED = 23,

    // Identity and firmware.
    MODE_VERSION_REQUESTED = 24,    ///< "ver" sent, waiting for the identity line or "DL"
    MODE_DOWNLOAD = 25,             ///< the ECU answered "DL": it is in download mode
    MODE_DOWNLOAD_READY = 26,       ///< download mode: ready for the next step, or step acknowledged
    MODE_FIRMWARE_HEADER_SENT = 27,
    MODE_FIRMWARE_BLOCK_SENT = 28,
    MODE_FIRMWARE_LAST_BLOCK_SENT = 29,
    MODE_FIRMWARE_RECEIVED = 30,    ///< the whole image is with the ECU, waiting for "VAK"/"VNAK"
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

/// While a UDS on/off exchange of ELM runs (8 to 11), live lines are not handed to the test
/// thread: the exchange waits for an acknowledgement that the listening thread must be free to read.
constexpr bool IsUdsExchange(std::int32_t mode) {
    return mode >= MODE_UDS_OFF_ACKNOWLEDGED && mode <= MODE_STREAMING_STOPPED;
}

/// A test, exchange or firmware step is running (4 to 30): the test buttons show only the
/// running test's "Stop Test".
constexpr bool IsOperationRunning(std::int32_t mode) {
    return mode >= MODE_SENSOR_WALKTHROUGH && mode <= MODE_FIRMWARE_RECEIVED;
}

/// A test, exchange or its pending result owns the page column (4 to 38).
constexpr bool IsTestColumnShown(std::int32_t mode) {
    return mode >= MODE_SENSOR_WALKTHROUGH && mode <= MODE_ERROR_LOG_RECEIVED;
}

/// Download mode and the firmware upload (25 to 29): the ECU sends no heartbeats then.
constexpr bool IsDownloadMode(std::int32_t mode) {
    return mode >= MODE_DOWNLOAD && mode <= MODE_FIRMWARE_LAST_BLOCK_SENT;
}

/// The firmware transfer from its first step to the verification's answer (26 to 31): the
/// ECU's heartbeats then do not count.
constexpr bool IsFirmwareTransfer(std::int32_t mode) {
    return mode >= MODE_DOWNLOAD_READY && mode <= MODE_FIRMWARE_REJECTED;
}

/// An exported block waits for its "ACK" or "NACK" (16 or 19): a heartbeat then does not count.
constexpr bool IsExportAwaitingAnswer(std::int32_t mode) {
    return mode == MODE_CONFIG_SENT || mode == MODE_LOG_SENT;
}

/// The error log being fetched or just received: a long log may hold heartbeats back.
constexpr bool IsErrorLogTransfer(std::int32_t mode) {
    return mode == MODE_ERROR_LOG_REQUESTED || mode == MODE_ERROR_LOG_RECEIVED;
}

/// A page or file command moved `mode` to a data page (2 or 3), or nothing ran yet (0).
constexpr bool IsDataEntryMode(std::int32_t mode) { return mode <= MODE_SENSOR_PAGE; }

}  // namespace oriel
