// The words of the editors' refusals: the common prefix with the text as typed, and the way
// numbers are written into the rules' messages.
#pragma once

#include <string>
#include <string_view>

namespace oriel {

/// "Invalid input: \"" + the field's text as typed + the rule's suffix (which opens with "\".").
std::string refusalMessage(std::string_view typed, std::string_view suffix);

/// The suffix of the refusal of a text that is not a number.
inline constexpr const char* kNotANumberSuffix = "\". Please enter a valid number.";

/// A measured value with two significant digits: 2.37 is "2.4", 12.3 is "12", 0.99 is "0.99".
std::string twoSignificantDigits(double value);

/// A rule's limit as a plain number: "0.5", "1", "2", "5.2".
std::string plainNumber(double value);

}  // namespace oriel
