// Throughput of decoding the ECU's live data lines: one line through ParseUdsRecord, and a
// received chunk of lines through the line interpreter.
#include <benchmark/benchmark.h>

#include <string>

#include "fakes/VirtualClock.h"
#include "link/LineInterpreter.h"
#include "link/RecordDecoding.h"

namespace {

using namespace oriel;

std::string liveLine(int n) {
    // std::to_string of a double prints six decimals, so n = 1 gives "Timestamp:0.100000". Sensors
    // S1..S16 take 201..216. There is no line feed.
    std::string line = "Timestamp:" + std::to_string(n * 0.1) +
                       ",System:1,USR:0,Left:0,Right:1,Reverse:0,Speed:13.250,Turn Rate:-0.750";
    for (int s = 1; s <= 16; ++s) line += ",S" + std::to_string(s) + ":" + std::to_string(200 + s);
    line += ",Pulse This Iteration:3,Raw Gyro:-12,IMU gX:4,IMU gY:-2,IMU gZ:1,IMU xlX:12,IMU xlY:-8,"
            "IMU xlZ:1002,Status:0,BigT:0.125,LittleT:0.063,Gyro Drift:-1";
    return line;
}

void BM_ParseUdsRecord(benchmark::State& state) {
    const std::string line = liveLine(1);
    UdsDataRecord record;
    // Reserving once lets each assign in the loop copy into the capacity already held, so the
    // timing is mostly the parse. The result goes to DoNotOptimize.
    record.rawLine.reserve(line.size());
    for (auto _ : state) {
        record.rawLine.assign(line);
        benchmark::DoNotOptimize(ParseUdsRecord(record));
    }
    state.SetItemsProcessed(state.iterations());
    // Each line is counted as one byte longer than its text, as for its line end.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size() + 1));
}
BENCHMARK(BM_ParseUdsRecord);

/// Decodes as the mailbox does, without a second thread.
class DecodingSink final : public LiveRecordSink {
public:
    void HandOver(std::string_view line) override {
        record.rawLine.assign(line);
        benchmark::DoNotOptimize(ParseUdsRecord(record));
    }
    UdsDataRecord record;
};

void BM_InterpretLines(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    std::string chunk;
    // The chunk holds lines live lines, each ending in a line feed, followed by "HB\n". Items
    // count only the live lines.
    for (int n = 0; n < lines; ++n) chunk += liveLine(n) + "\n";
    chunk += "HB\n";
    SessionState session;
    session.mode = MODE_IDLE;
    LinkState link;
    UdsDataRecord identity;
    DecodingSink sink;
    fakes::VirtualClock clock;
    LineInterpreter interpreter(session, link, identity, sink, clock);
    for (auto _ : state) interpreter.InterpretLines(chunk);
    state.SetItemsProcessed(state.iterations() * lines);
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(chunk.size()));
}
BENCHMARK(BM_InterpretLines)->Arg(1)->Arg(10);

}  // namespace

BENCHMARK_MAIN();
