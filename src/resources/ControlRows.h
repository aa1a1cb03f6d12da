// The controls of each axle row and sensor row of the main dialog: the only way the data
// editors reach a row.
#pragma once

#include <array>

namespace oriel {

struct AxleRowControls {
    int label;
    int distanceEdit;
    int typeCombo;
};

struct SensorRowControls {
    int label;
    int distanceEdit;
    int heightEdit;
    int sleeveText;
    int typeText;
};

/// Axles 1 to 7.
inline constexpr std::array<AxleRowControls, 7> kAxleRows{{
    {1107, 1004, 1047},
    {1106, 1007, 1048},
    {1023, 1008, 1049},
    {1024, 1010, 1050},
    {1026, 1020, 1051},
    {1031, 1032, 1052},
    {1037, 1038, 1053},
}};

/// Sensors 1 to 16.
inline constexpr std::array<SensorRowControls, 16> kSensorRows{{
    {1094, 1109, 1060, 1068, 1081},
    {1095, 1135, 1061, 1069, 1082},
    {1096, 1136, 1062, 1070, 1087},
    {1097, 1137, 1059, 1071, 1088},
    {1098, 1039, 1058, 1072, 1083},
    {1099, 1040, 1056, 1073, 1084},
    {1100, 1041, 1055, 1074, 1089},
    {1101, 1042, 1063, 1075, 1090},
    {1030, 1044, 1064, 1077, 1085},
    {1033, 1045, 1065, 1078, 1086},
    {1034, 1046, 1066, 1079, 1091},
    {1035, 1054, 1067, 1080, 1092},
    {1102, 1057, 1141, 1145, 1149},
    {1103, 1138, 1142, 1146, 1150},
    {1104, 1139, 1143, 1147, 1151},
    {1105, 1140, 1144, 1148, 1152},
}};

}  // namespace oriel
