// Arbitrary serial bytes through the listening thread's passes: text chunks to the line
// interpreter, binary blocks through the framing to the block handler, live lines decoded.
//
// Input: a sequence of bursts, each [control, length, advance, length bytes...]. The control
// byte picks `mode` from the values the link knows (low 6 bits) and block mode (bit 6); the
// advance moves the virtual clock on by that many 100 ms steps, so that heartbeat losses are
// reached too.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "fakes/FakePlatform.h"
#include "fakes/FakeSerialDevice.h"
#include "fakes/RecordingStatusView.h"
#include "link/BlockHandler.h"
#include "link/EcuCommands.h"
#include "link/LineInterpreter.h"
#include "link/ListeningSocketThread.h"
#include "link/RecordDecoding.h"
#include "link/SerialPort.h"

namespace {

using namespace oriel;

/// Decodes each live line at once, as the test thread's record would be, without a thread.
class DecodingSink final : public LiveRecordSink {
public:
    void HandOver(std::string_view line) override {
        record.rawLine.assign(line);
        (void)ParseUdsRecord(record);
        fuzz::require(record.rawLine.size() <= line.size());
    }
    UdsDataRecord record;
};

struct LinkBench {
    fakes::FakePlatform platform;
    fakes::FakeSerialDevice device;
    fakes::RecordingStatusView view;
    SessionState session;
    LinkState link;
    UdsDataRecord identity;
    ReceivedBlock block;
    DecodingSink sink;
    SerialPort port{device, platform.debug};
    EcuCommands commands{port, session, link, platform.clock, platform.debug};
    LineInterpreter interpreter{session, link, identity, sink, platform.clock};
    BlockHandler blocks{session, block, platform.dialogs, platform.debug};
    ListeningSocketThread listener{ListeningServices{device, session, link, interpreter, blocks, commands,
                                                     platform.dialogs, view, platform.clock, platform.debug}};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    LinkBench bench;
    (void)bench.device.open(1);
    bench.session.connected = true;
    bench.link.linkSupervised = true;
    bench.link.superviseHeartbeat = true;

    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::uint8_t control = data[at];
        const std::size_t length = std::min<std::size_t>(data[at + 1], size - at - 3);
        const std::uint8_t advance = data[at + 2];
        at += 3;
        bench.session.mode = control & 0x3f;
        if (control & 0x40) bench.link.binaryMode = true;
        bench.platform.clock.advanceMs(100 * static_cast<std::int64_t>(advance));
        bench.device.feedBurst(std::string(reinterpret_cast<const char*>(data + at), length));
        at += length;
        // Two passes: one reads the burst, one meets the pause after it; a heartbeat check
        // lies on every hundredth.
        for (int pass = 0; pass < 2; ++pass) bench.listener.RunPass();
        fuzz::require(bench.block.payloadLength <= 160000);
    }
    return 0;
}
