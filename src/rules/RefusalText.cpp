/*
 * Builds the shared refusal prefix and writes numbers with std::to_chars in general format, so the
 * text does not depend on the desktop's locale.
 */
#include "rules/RefusalText.h"

#include <charconv>

namespace oriel {

namespace {

/// The "%.*g" form of a value, independent of the desktop's locale.
std::string generalForm(double value, int significantDigits) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, significantDigits);
    // The text ends at result.ptr, because to_chars writes no terminating null; two digits turn
    // 12.3 into "12", and six turn 5.2 into "5.2".
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string refusalMessage(std::string_view typed, std::string_view suffix) {
    std::string message = "Invalid input: \"";
    message += typed;
    message += suffix;
    return message;
}

std::string twoSignificantDigits(double value) { return generalForm(value, 2); }

std::string plainNumber(double value) { return generalForm(value, 6); }

}  // namespace oriel
