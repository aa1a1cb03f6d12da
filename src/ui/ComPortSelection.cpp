/*
 * Keeps the port combo box of the main window, the link's chosen port and the port configuration
 * file in step. EnumeratePorts stores the port numbers behind the list's items. SelectionChanged
 * maps the chosen item back through that stored list, so it relies on the latest enumeration.
 */
#include "ui/ComPortSelection.h"

#include "link/PortConfig.h"
#include "link/PortList.h"
#include "resources/ControlIds.h"

namespace oriel {

ComPortSelection::ComPortSelection(Controls& controls, SerialDevice& serial, LinkState& link, FileSystem& files,
                                   StatusView& status, DebugOutput& debug, std::string configurationPath)
    : controls_(controls),
      serial_(serial),
      link_(link),
      files_(files),
      status_(status),
      debug_(debug),
      configurationPath_(std::move(configurationPath)) {}

void ComPortSelection::ReadConfiguration() {
    // The current port is passed in, and whatever the file read returns replaces it.
    link_.comPort = ReadPortConfig(files_, configurationPath_, link_.comPort);
}

void ComPortSelection::EnumeratePorts() {
    comPortList_ = serial_.enumeratePorts();
    const PortListEntries entries = BuildPortList(comPortList_, link_.comPort);
    controls_.clearItems(control::ComPortCombo);
    for (const std::string& item : entries.items) controls_.addItem(control::ComPortCombo, item);
    controls_.selectItem(control::ComPortCombo, entries.selected);
}

void ComPortSelection::SelectionChanged() {
    const int item = controls_.selectedItem(control::ComPortCombo);
    // Example with a list of {3, 7}: item 2 gives port 7, while item 0, item 3 or a negative index
    // gives -1.
    const bool listed = item >= 1 && static_cast<std::size_t>(item) <= comPortList_.size();
    link_.comPort = listed ? comPortList_[static_cast<std::size_t>(item) - 1] : -1;
    // The choice holds for this run whatever happens to the file; the fitter learns that the
    // next run will not remember it.
    if (const FileResult saved = WritePortConfig(files_, configurationPath_, link_.comPort); !saved) {
        debug_.trace(TraceKind::Failure, saved.reason());
        status_.ShowStatusMessage(true, "The COM port choice could not be saved to " + configurationPath_ + ".");
    }
}

}  // namespace oriel
