// How the text of a number field of the vehicle and sensor pages becomes a value: which
// notifications take it, when it counts as a number, and how a stored value is shown.
#pragma once

#include <string>
#include <string_view>

namespace oriel {

/// The code with which an Enter key press in a page field reaches the editors, beside the
/// controls' own notifications.
inline constexpr int kEnterCode = 291;

/// Below this a stored length counts as not entered, and a new value must differ from the
/// stored one by more than this to be taken while the fitter types.
inline constexpr double kChangeThreshold = 0.001;

/// Digits and at most one point, nothing else: no sign, no exponent, no blank, no comma.
/// The empty text passes and reads as 0.
bool isNumberText(std::string_view text);

/// The value of a text that isNumberText accepts ("." and "" read as 0).
double numberTextValue(std::string_view text);

/// What a notification does with a field's text.
enum class EntryOutcome {
    Ignored,         ///< nothing happens
    RewriteField,    ///< the field shows the stored value again (it lost the focus)
    Taken,           ///< the value is checked against the field's rules
    NotANumber,      ///< Enter on a text that is not a number: refused, nothing stored
};

struct EntryDecision {
    EntryOutcome outcome = EntryOutcome::Ignored;
    double value = 0;  ///< the value taken
};

/// Losing the focus rewrites the field; a change of text is taken only once it carries two
/// decimals and differs from `stored` (so 12.50 is taken as it is typed, 12.5 waits for Enter,
/// and the field's own rewrite is never taken again); Enter takes any number.
EntryDecision decideNumberEntry(int notification, std::string_view text, double stored);

/// A stored value as its field shows it: two decimals, or nothing when it is not entered.
std::string fieldText(double stored);

/// A value with two decimals, whatever the desktop's locale.
std::string twoDecimals(double value);

}  // namespace oriel
