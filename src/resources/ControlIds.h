// The identifiers of the main dialog's controls and of its menu items, by name.
#pragma once

namespace oriel {

namespace control {
// Top row of buttons, left to right.
inline constexpr int VehicleDetails = 1111;
inline constexpr int SensorDetails = 1110;
inline constexpr int SensorWalkthrough = 1113;
inline constexpr int TriggersTest = 1173;
inline constexpr int CalibrateSystem = 1170;
inline constexpr int SensorClearance = 1112;
inline constexpr int Elm = 1177;
inline constexpr int TurnTest = 1172;
inline constexpr int ExportToEcu = 1175;

// Vehicle page.
inline constexpr int VehicleEnterHint = 1168;
inline constexpr int VehicleDimensionsGroup = 1117;
inline constexpr int LengthLabel = 1118;
inline constexpr int LengthEdit = 1002;
inline constexpr int LengthUnit = 1119;
inline constexpr int CabWidthLabel = 1120;
inline constexpr int CabWidthEdit = 1003;
inline constexpr int CabWidthUnit = 1121;
inline constexpr int TyreDiameterLabel = 1122;
inline constexpr int TyreDiameterEdit = 1009;
inline constexpr int TyreDiameterUnit = 1123;
inline constexpr int LeftSideRadio = 1165;
inline constexpr int RightSideRadio = 1166;
inline constexpr int AxlesGroup = 1124;
inline constexpr int AxleCountLabel = 1108;
inline constexpr int AxleCountCombo = 1043;
inline constexpr int AxleHeading = 1125;
inline constexpr int AxleDistanceHeading = 1126;
inline constexpr int AxleTypeHeading = 1127;

// Sensor page.
inline constexpr int SensorEnterHint = 1167;
inline constexpr int SensorDataGroup = 1128;
inline constexpr int SensorCountLabel = 1129;
inline constexpr int SensorCountCombo = 1093;
inline constexpr int SensorHeading = 1130;
inline constexpr int SensorDistanceHeading = 1131;
inline constexpr int SensorHeightHeading = 1132;
inline constexpr int SensorSleeveHeading = 1133;
inline constexpr int SensorTypeHeading = 1134;

// Both pages and the rest of the window.
inline constexpr int FilesGroup = 1164;
inline constexpr int Logo = 1001;
/// The edit inside a combo box reports this identifier when it has the focus.
inline constexpr int ComboBoxEdit = 1001;
inline constexpr int TitleText = 1115;
inline constexpr int Connect = 1156;
inline constexpr int Disconnect = 1114;
inline constexpr int ConnectionStateBox = 1116;
inline constexpr int ComPortLabel = 1158;
inline constexpr int ComPortCombo = 1153;
inline constexpr int RefreshComPorts = 1174;

// Hidden, without action.
inline constexpr int CommandEdit = 1005;
inline constexpr int SendButton = 1157;
inline constexpr int SendWithoutNewlineButton = 1162;
inline constexpr int OpenButton = 1155;
inline constexpr int ResetFormButton = 1154;
inline constexpr int SaveAsButton = 2002;
inline constexpr int LastConfigurationButton = 32776;
/// Hidden default button: the ENTER key arrives as its command.
inline constexpr int EditDefaultButton = 32777;
}  // namespace control

namespace menu_item {
inline constexpr int Open = 32837;
inline constexpr int SaveAs = 32838;
inline constexpr int ResetForm = 32839;
inline constexpr int LastConfiguration = 32840;
inline constexpr int Exit = 105;
inline constexpr int EditData = 32842;
inline constexpr int GetConfig = 32821;
inline constexpr int GetInstallationLog = 32810;
inline constexpr int GetErrorLog = 32803;
inline constexpr int SendFirmware = 32812;
inline constexpr int RunElm = 32845;
inline constexpr int CheckElm = 32844;
inline constexpr int DiagnosticMode = 32798;
inline constexpr int GetEcuDetails = 32808;
inline constexpr int About = 104;
}  // namespace menu_item

}  // namespace oriel
