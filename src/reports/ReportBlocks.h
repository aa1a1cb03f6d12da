// The CSV block and the TXT block of one report, built line by line side by side.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/Clock.h"

namespace oriel {

/// Both blocks are ASCII with CR LF line ends; each row's texts are given whole, "\r\n" included
/// where the row has one.
struct ReportBlocks {
    std::string csv;
    std::string txt;

    /// The title line and the date and time stamp, the time row left open: CSV
    /// "<title>\r\n# Date,YYYY-MM-DD\r\n# Time,hh:mm:ss", TXT the same with `txtTabs` in place
    /// of each comma.
    void stampHeader(std::string_view title, std::string_view txtTabs, const LocalDateTime& stamp);
    void add(std::string_view csvText, std::string_view txtText);
    void addToBoth(std::string_view text) { add(text, text); }
    /// Each label followed by the same value and "\r\n".
    void line(std::string_view csvLabel, std::string_view txtLabel, std::string_view value);
    /// Each value as ", %2.2f" in the CSV and as "\t%2.2f" in the TXT.
    void addValues(std::span<const float> values);
};

}  // namespace oriel
