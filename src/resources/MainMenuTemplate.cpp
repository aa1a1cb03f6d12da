/*
 * Defines the main menu as one list built on the first call and kept in a function-local static.
 * Each item carries its identifier, its caption, the name of the menu it belongs to and a flag. In
 * this list, the flag is true only for "E&xit", "Send Firmware" and "&About ...".
 */
#include "resources/MainMenuTemplate.h"

#include "resources/ControlIds.h"

namespace oriel {

const std::vector<MenuItemDefinition>& mainMenuItems() {
    using namespace menu_item;
    // Items are grouped by menu name in list order; the menus themselves appear in the order their
    // first item does.
    static const std::vector<MenuItemDefinition> items = {
        {Open, "Open...", "File", false},
        {SaveAs, "Save As...", "File", false},
        {ResetForm, "Reset Form", "File", false},
        {LastConfiguration, "Last Configuration", "File", false},
        {Exit, "E&xit", "File", true},
        {EditData, "Edit Data", "Edit", false},
        {GetConfig, "Get Config", "Comms", false},
        {GetInstallationLog, "Get Installation Log", "Comms", false},
        {GetErrorLog, "Get Error Log", "Comms", false},
        {SendFirmware, "Send Firmware", "Comms", true},
        {RunElm, "Run ELM", "ELM", false},
        {CheckElm, "Check ELM", "ELM", false},
        {DiagnosticMode, "Diagnostic Mode...", "Help", false},
        {GetEcuDetails, "Get ECU Details...", "Help", false},
        {About, "&About ...", "Help", true},
    };
    return items;
}

}  // namespace oriel
