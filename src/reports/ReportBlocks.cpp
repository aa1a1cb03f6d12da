/*
 * Each method appends to the CSV and the TXT block in the same call, so the two blocks receive the
 * same rows in the same order.
 */
#include "reports/ReportBlocks.h"

#include "reports/ReportNumbers.h"

namespace oriel {

void ReportBlocks::stampHeader(std::string_view title, std::string_view txtTabs, const LocalDateTime& stamp) {
    const std::string date = dateText(stamp);
    const std::string time = timeText(stamp);
    // Ends without a line end; the caller closes the time row.
    csv.append(title).append("\r\n# Date,").append(date).append("\r\n# Time,").append(time);
    txt.append(title).append("\r\n# Date").append(txtTabs).append(date);
    txt.append("\r\n# Time").append(txtTabs).append(time);
}

void ReportBlocks::add(std::string_view csvText, std::string_view txtText) {
    csv.append(csvText);
    txt.append(txtText);
}

void ReportBlocks::line(std::string_view csvLabel, std::string_view txtLabel, std::string_view value) {
    csv.append(csvLabel).append(value).append("\r\n");
    txt.append(txtLabel).append(value).append("\r\n");
}

// Values {1.5, 2} append ", 1.50, 2.00" to the CSV and "\t1.50\t2.00" to the TXT; no line end is
// added.
void ReportBlocks::addValues(std::span<const float> values) {
    for (const float value : values) {
        const std::string text = fixed2(value);
        csv.append(", ").append(text);
        txt.append("\t").append(text);
    }
}

}  // namespace oriel
