// The coloured strips under the top buttons: which status each shows, where, in which colour.
#pragma once

#include <array>
#include <cstdint>

#include "installation/InstallationRecord.h"
#include "view/DiagramGeometry.h"
#include "view/ScreenMetrics.h"

namespace oriel {

inline constexpr int kStatusStripCount = 9;

/// The status under top button k: the two data statuses, the six tests in button order, and
/// the export (achieved once every test passed and the configuration was exported). Without
/// the ECU the tests and the export count as not done.
std::int32_t statusStripStatus(const InstallationRecord& record, bool connected, int k);

/// Yellow while in progress, green when achieved, red otherwise.
int statusStripImage(std::int32_t status);

/// The strip under top button k, as wide as the button.
RectF statusStripRect(const ScreenMetrics& metrics, int k);

std::array<PlacedImage, kStatusStripCount> statusStrips(const ScreenMetrics& metrics, const InstallationRecord& record,
                                                        bool connected);

}  // namespace oriel
