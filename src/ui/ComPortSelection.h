// The COM port combo box of the main window: the ports offered, the one chosen, and the small
// file that remembers the choice between runs.
#pragma once

#include <string>
#include <vector>

#include "link/LinkState.h"
#include "platform/Controls.h"
#include "platform/DebugOutput.h"
#include "platform/FileSystem.h"
#include "platform/SerialDevice.h"
#include "view/StatusView.h"

namespace oriel {

class ComPortSelection {
public:
    /// `configurationPath` is "COM Port Configuration.txt" in the Documents folder.
    ComPortSelection(Controls& controls, SerialDevice& serial, LinkState& link, FileSystem& files,
                     StatusView& status, DebugOutput& debug, std::string configurationPath);

    /// Takes the remembered port number; an unusable file is written afresh.
    void ReadConfiguration();
    /// Lists the ports present and fills the combo box: "no file" first, then each port as
    /// "%2d", the chosen port selected ("no file" when it is not present).
    void EnumeratePorts();
    /// The fitter chose an item: item 0 means no port, item i the port behind it. The choice is
    /// remembered in the configuration file.
    void SelectionChanged();

    /// The port numbers behind the combo box's items 1, 2, ...
    const std::vector<int>& comPortList() const { return comPortList_; }

private:
    Controls& controls_;
    SerialDevice& serial_;
    LinkState& link_;
    FileSystem& files_;
    StatusView& status_;
    DebugOutput& debug_;
    std::string configurationPath_;
    std::vector<int> comPortList_;
};

}  // namespace oriel
