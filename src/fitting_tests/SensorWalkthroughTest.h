// The sensor walkthrough: the fitter holds a hand over each sensor from the front to the back,
// and the order in which the sensors first see it close must be ascending.
#pragma once

#include <cstdint>
#include <vector>

#include "fitting_tests/TestStep.h"

namespace oriel {

class SensorWalkthroughTest final : public TestStep {
public:
    /// The order emptied.
    void Reset() override { order_.clear(); }
    /// Shows every fitted sensor's reading, enters each sensor's first close detection, and
    /// evaluates once every fitted sensor has made one.
    void Step(const UdsDataRecord& record, RunningTest& test) override;

    const std::vector<std::int32_t>& order() const { return order_; }

private:
    void Evaluate(RunningTest& test);

    /// Sensor numbers (from 1) in the order of their first close detection.
    std::vector<std::int32_t> order_;
};

}  // namespace oriel
