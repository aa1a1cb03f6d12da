// The --help text: every option, scenario, failure mode and control command.
#include "ControlCommands.h"
#include "FailureModes.h"
#include "ScenarioCatalogue.h"
#include "SimulatorOptions.h"

namespace oriel::sim {

// Joins fixed text with the generated ScenarioHelp, FailureHelp and ControlCommands::Help parts,
// in that order. The option defaults and ranges written here are plain text; nothing in this
// function reads them from the option code, so changing a default means changing this text as
// well. Some numbers here mirror constants elsewhere: the 48-byte header and 4096-byte blocks
// match kFirmwareHeaderSize and kFirmwareBlockSize, and "stops for 2 s" matches
// IncomingLine::kTimeoutMs.
std::string HelpText() {
    // The raw string keeps its line breaks and quotes as written, so the source layout is the
    // printed layout. Wrapping the first piece in std::string makes each following + join strings.
    // The lengths sent back by getcfg and flget are the record plus its 4-byte check value: 520 +
    // 4 gives "524" and 228 + 4 gives "232".
    return std::string(R"(ecu-sim: a simulated algorithm ECU on a pseudo-terminal, for training, demos and tests
without hardware.

It opens a pseudo-terminal, links it as COM<n> in the tool's Ports folder
(<Documents>/Oriel Vantage/Ports/, Documents being the XDG documents folder) and answers
on it as the ECU does. Choose COM<n> in the tool's COM port list (press "Refresh COM Ports"
if it is not there yet) and press Connect. The link is removed when ecu-sim ends.

Usage: ecu-sim [options]
  Start it in a terminal of its own (or in the background) before the tool:
    ecu-sim --port 9 --scenario walkthrough &
    oriel-vantage

Options:
  --port N            link as COM<N>, 0 to 254 (default 9)
  --ports-folder DIR  link in DIR instead of <Documents>/Oriel Vantage/Ports
  --serial N          serial number in the identity line (default 1234)
  --firmware TEXT     firmware version in the identity line (default 1.06)
  --older-than IMAGE  report the firmware version of the image file IMAGE less 0.01, so
                      that the tool offers its update (e.g. Firmware/K417_FW beside it)
  --start-count N     start count in the identity line (default 57; 0 = never identified)
  --rate N            live records a second after UDSON, up to 1000 (default 10)
  --heartbeat-ms N    heartbeat period after HBON (default 1000)
  --scenario NAME     the live data scenario to start with (default idle; see below)
  --sensors N         fitted sensors, S1 to S<N>, 1 to 16 (default 6); the others read 253
  --mounting FACE     the face of the ECU's box that is up: upright, side, upside-down
                      (default upright; the calibration scenarios set it too)
  --elm-data WHAT     what GETELM answers: none (default, all 0xFF) or fitted (the fitted
                      sensors' positions); a whole run of the elm scenario stores them too
  --elm-counter-off-at R  the restart, 1 to 5, at which elm-counter-off is one off (default 3)
  --error-log N       the error log holds N made-up entries, 0 to 10000 (default 25;
                      entry 0 has error code 7, speed 12.5, triggers 3)
  --error-log-file F  the error log is the bytes of file F, as they are
  --download-mode     start in download mode: "ver" is answered "DL"
  --download-baud N   the line's rate in download mode, both ways (default 19200, so that
                      an upload takes as long as with the ECU; 0 = as fast as possible)
  --pace              send no faster than a 19200-baud line out of download mode too
                      (about 5 live records a second fit in it)
  --fail MODE[:N]     start with a failure mode (repeatable; see below)
  --slow-ms N         the delay of "slow" when no N is given with it (default 4000)
  -h, --help          this text

What it answers:
  ver                 SerialNo::<serial>,Version:<firmware>,StartCount:<count>  (or DL)
  DLMODE              enters download mode; the next "ver" is answered DL
  HBON / HBOFF        heartbeats ("HB") on / off
  UDSON / UDSOFF      live data on / off, each answered ACK
  DAQPAUSE / DAQUNPAUSE  live data paused / resumed
  DAQOFF              live data and heartbeats off
  cfg, flset          take a length line and a block (520- or 228-byte record and its
                      CRC-32/MPEG-2, little-endian); ACK and keep it when length and check
                      value are right, NACK otherwise (also when the block stops for 2 s)
  getcfg, flget       the block last kept (a factory default before the first export), with
                      its check value: "524" or "232", a line feed, the bytes
  logerr              the error log: its length, a line feed, 40 bytes an entry
  GETELM              32 bytes of ELM positions: first codes of S1..S16, then second codes

In download mode (after DLMODE, or --download-mode) it answers only these:
  ver                 DL
  FWDL                takes the 48-byte image header (HAK), the body in blocks of 4096
                      bytes (BAK each) up to the length in the header, the last shorter
                      block (FAK; FAK also follows the BAK of a last whole block, 250 ms
                      later), then checks the body against the header's CRC-32/MPEG-2:
                      VAK or VNAK 500 ms later. After VAK it leaves download mode with the
                      version at header offset 16 and a start count one higher.

Scenarios shape the live data for the installation tests. They are counted in records, not
seconds: record 0 is the first line after the scenario was chosen or restarted. Start the
test in the tool first (past its prompts), then choose or restart the scenario, so that the
test and the scenario start together. After its last step a scenario stays as it ended.
The system time (SysTime) of the live lines counts up by one per line sent.

)") + ScenarioHelp() +
           R"(
Failure modes (--fail MODE[:N] or "fail MODE[:N]" on the control channel):
)" + FailureHelp() +
           R"(
Control channel: one command a line on standard input; each is answered on standard output
with a line starting "ok: " or "error: ".
)" + ControlCommands::Help() +
           R"(
It prints "ready COM<n> <device>" once the link is in place, and ends on quit, SIGINT or SIGTERM.
)";
}

}  // namespace oriel::sim
