// The vehicle and sensor layout that the Qt workflow tests type in: a 9 m truck fitted on the
// right, two axles at 1.5 m (steering) and 7 m (fixed), six sensors 1.4 m apart from 0.4 m, all
// 1 m high and clear of the wheels.
#pragma once

#include <cstddef>

#include "QtWorkflowDriver.h"
#include "resources/ControlIds.h"
#include "resources/ControlRows.h"

namespace oriel {

/// Opens the vehicle page and types the truck in, field by field, as the focus moves on.
inline void typeDepotTruck(QtWorkflowDriver& driver) {
    driver.click(control::VehicleDetails);
    driver.typeAndEnter(control::LengthEdit, "9");
    driver.typeAndEnter(control::CabWidthEdit, "2.5");
    driver.typeAndEnter(control::TyreDiameterEdit, "1");
    ASSERT_EQ(driver.focused(), control::RightSideRadio);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    driver.chooseAndEnter(control::AxleCountCombo, 1);
    driver.typeAndEnter(kAxleRows[0].distanceEdit, "1.5");
    driver.chooseAndEnter(kAxleRows[0].typeCombo, 0);
    driver.typeAndEnter(kAxleRows[1].distanceEdit, "7");
    driver.chooseAndEnter(kAxleRows[1].typeCombo, 2);
}

/// Opens the sensor page and types the six sensors in.
inline void typeSixSensors(QtWorkflowDriver& driver) {
    driver.click(control::SensorDetails);
    driver.chooseAndEnter(control::SensorCountCombo, 2);
    const char* distances[] = {"0.4", "1.8", "3.2", "4.6", "6", "7.4"};
    for (std::size_t k = 0; k < 6; ++k) {
        driver.typeAndEnter(kSensorRows[k].distanceEdit, distances[k]);
        driver.typeAndEnter(kSensorRows[k].heightEdit, "1");
    }
}

}  // namespace oriel
