#pragma once
// Numbers as a person sees and types them, the Indonesian way: "." groups the
// thousands and "," marks the decimals ("1.250.000,50"). Every grid, box,
// report and print shows numbers through formatNumber, and every box or grid
// cell a person types into is read by readNumber, so a text written for the
// user reads back as the same value. Hidden twins that only code reads keep
// their plain texts and do not come here.
#include <QString>
#include <optional>

class QLineEdit;

namespace ui {

// What a box or cell takes: how many decimals after the ",", and whether a
// leading "-" is allowed.
struct NumberRule {
    int decimals = 2;
    bool negative = false;
};

// Money: whole rupiah and cents.
inline constexpr NumberRule kMoney{2, false};
inline constexpr NumberRule kSignedMoney{2, true};
// Quantities and unit factors: down to a gram of a kilogram.
inline constexpr NumberRule kQuantity{3, false};
// Percentages.
inline constexpr NumberRule kPercent{2, false};
// Counts, days and years.
inline constexpr NumberRule kWhole{0, false};

// The value of a typed text, or nothing when the text fits no number of the
// rule. Blanks around are ignored and a blank text reads 0. Accepted: digits
// alone ("1500"), or digits in "." groups of exactly three after the first
// ("1.500", "12.345.678"), then optionally "," and 1 to rule.decimals digits
// ("1.500,5", "1000,25"); a leading "-" only where the rule allows it.
// Refused, among others: "2.5", "1.00", "12.3456", "1,2,3", "1.000,", "-5"
// for a rule without negatives, and more decimals than the rule takes.
std::optional<double> readNumber(const QString &text, NumberRule rule = kMoney);

// The refusal of a text readNumber refused, naming the box or column as the
// user sees it.
QString numberRefusal(const QString &name, NumberRule rule = kMoney);

// Whether a text (blanks around aside) holds only the keys a number of the rule is typed with.
// A window whose own message refuses a text that is no number at all keeps it
// for such texts, and names the Indonesian way (numberRefusal) for a text
// typed with number keys that still fits no number.
bool onlyNumberKeys(const QString &text, NumberRule rule = kMoney);

// Reads a typed text; throws db::Error with numberRefusal when it fits none.
double requireNumber(const QString &text, const QString &name, NumberRule rule = kMoney);

// "1.250.000,50": grouped, with exactly `decimals` decimals (rounded half to
// even), no sign on a zero.
QString formatNumber(double value, int decimals = 2);

// The text written into a box for the user to edit: as formatNumber, with
// the decimals that are 0 dropped ("1.250.000", "1.500,5").
QString numberBoxText(double value, int decimals = 2);

// A number nobody gave a format: a whole number as its digits, ungrouped (ids
// and years read as they are), others with their decimals after a ",".
QString plainNumberText(double value);

// Lets a box take the keys a number of the rule is typed with (digits, "."
// and ",", and "-" where allowed); readNumber judges the text when it is used.
void acceptNumberKeys(QLineEdit *box, NumberRule rule = kMoney);

}  // namespace ui
