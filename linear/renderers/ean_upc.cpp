/*
 * Draws and measures the EAN and UPC symbols and their add-ons. What differs between the four main
 * symbols is held in constant EanType records, and DrawSymbol runs each through the same steps:
 * prepare the digits, report the size, complete the number, lay out, paint the bars, then the
 * digits and the add-on. LayOut serves both drawing and measuring, so the reported bar height
 * follows the same family mode rules. AddOnBars is shared by the attached add-on and the one that
 * stands alone.
 */
#include "linear/renderers/ean_upc.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "core/canvas.h"
#include "linear/check_digits.h"
#include "linear/ean_tables.h"
#include "linear/human_readable.h"
#include "linear/renderers/bars.h"
#include "linear/renderers/ean_upc_digits.h"

namespace orva {
namespace {

// Element widths.
constexpr std::string_view kAddOnGuard = "112";
// Goes between two add-on digits. Nothing closes the add-on after its last digit.
constexpr std::string_view kAddOnSeparator = "11";

// In modules.
constexpr int kGuardExtension = 5;
// Height of the strip above an attached add-on's bars, where its digits stand.
constexpr int kAddOnDigitBand = 10;
constexpr int kAddOnDigitIndent = 6;

// In dots, for family mode 2.
constexpr int kFixedGuardExtension = 12;
constexpr int kFixedTextGap = 4;

/// Where a string of digits stands: aligned in a box, which is given in modules.
struct DigitBox {
    // Counted from the first bar; a negative value lies to the left of the symbol.
    int left = 0;
    int align = kReadableLeft;
    // Matters only when the digits are not aligned left.
    int width = 0;
};

/// Digits of the full number that are shown together.
struct DigitGroup {
    int first = 0;
    // A count of 0 marks the end of a symbol's groups.
    int count = 0;
    DigitBox box;
    DigitBox mode2Box;  ///< In family mode 2.
};

/// What sets the four symbols apart. The full number has the implied and check digits.
struct EanType {
    // The digits that the data must supply, without implied and check digits.
    size_t dataDigits;
    std::string (*fullNumber)(std::string_view digits);
    /// For each digit of the full number its number set, or a space if it has no bars.
    std::string (*numberSets)(std::string_view number);
    // Called in family mode 2 only; `count` includes the add-on's digits.
    std::string (*normalize)(std::string_view data, size_t count);
    // From the first guard to the last: EAN-13 has 3 + 42 + 5 + 42 + 3 = 95.
    int modules;
    int spareModules = 0;            ///< Reported, but blank.
    bool longOuterDigits = false;    ///< The first and last digit reach as deep as the guards.
    bool takesPrice = false;         ///< Family mode 3 fills in a price check digit.
    bool reportsTurnedBars = false;  ///< The size is the bars' as drawn, not the one asked for.
    std::array<DigitGroup, 4> groups;
};

std::string WithCheckDigit(std::string_view digits) {
    // "123456789012" becomes "1234567890128".
    return std::string(digits) + Gs1CheckDigit(digits);
}

std::string UpceNumber(std::string_view digits) {
    // The check digit belongs to the expanded number, not to the six digits. "123456" expands to
    // 01234500006, whose check digit is 5, so the result is "01234565".
    return std::string("0").append(digits) + Gs1CheckDigit(ExpandUpce(digits));
}

std::string Ean13NumberSets(std::string_view number) {
    // The first digit has no bars of its own: it is carried by the choice of number sets for the
    // next six.
    return std::string(" ").append(kEan13Parities[DigitValue(number.front())]).append("CCCCCC");
}

std::string UpceNumberSets(std::string_view number) {
    // Neither the leading 0 nor the check digit has bars; the check digit selects the number sets
    // of the six between them.
    return std::string(" ").append(kUpceParities[DigitValue(number.back())]).append(" ");
}

// The left six digits have their bars in modules 3 to 45, which is the 42-module box of family
// mode 2. The right six begin at module 50, after the centre guard.
constexpr EanType kEan13{
    .dataDigits = 12,
    .fullNumber = WithCheckDigit,
    .numberSets = Ean13NumberSets,
    .normalize = NormalizeEan13Digits,
    .modules = 95,
    .takesPrice = true,
    .reportsTurnedBars = true,
    .groups = {{{0, 1, {-7}, {-7}}, {1, 6, {3}, {3, kReadableRight, 42}}, {7, 6, {49}, {51}}}},
};

constexpr EanType kEan8{
    .dataDigits = 7,
    .fullNumber = WithCheckDigit,
    .numberSets = [](std::string_view) { return std::string("AAAACCCC"); },
    .normalize = NormalizeEan8Digits,
    .modules = 67,
    .groups = {{{0, 4, {3}, {3, kReadableRight, 28}}, {4, 4, {35}, {37}}}},
};

// The outer digits have bars but are printed beside the symbol, so the first text box inside
// starts at module 10, past the guard and the first digit, and spans 5 * 7 = 35 modules.
constexpr EanType kUpca{
    .dataDigits = 11,
    .fullNumber = WithCheckDigit,
    .numberSets = [](std::string_view) { return std::string("AAAAAACCCCCC"); },
    .normalize = NormalizeUpcaDigits,
    .modules = 95,
    .longOuterDigits = true,
    .takesPrice = true,
    .groups = {{{0, 1, {-7}, {-7}},
                {1, 5, {10}, {10, kReadableRight, 35}},
                {6, 5, {49}, {51}},
                {11, 1, {95}, {97}}}},
};

// The bars fill 51 modules, but 52 are reported.
constexpr EanType kUpce{
    .dataDigits = 6,
    .fullNumber = UpceNumber,
    .numberSets = UpceNumberSets,
    .normalize = NormalizeUpceDigits,
    .modules = 51,
    .spareModules = 1,
    .groups = {{{0, 1, {-7}, {-7}}, {1, 6, {3}, {3, kReadableCentred, 44}}, {7, 1, {51}, {51}}}},
};

/// What the family mode makes of the symbol, in dots from its upright top-left corner.
struct EanLayout {
    int left;  ///< Of the first bar.
    int barHeight;
    int extension;  ///< Of the guards, below the other bars.
    int textTop;
    int addOnTop;
};

// Family mode 1 fits the guards into the height asked for, while the others let them reach below
// it. With a narrow width of 2, a height of 100 and a readable line, mode 1 has bars of 90 dots
// and guards down to 100; mode 0 has 100 and 110. Mode 2 lengthens the guards by a fixed amount,
// with or without a line.
EanLayout LayOut(const BarcodeParams& params) {
    const int n = params.narrow;
    const bool readable = params.readable != kNoReadableLine;
    EanLayout layout{.left = 0,
                     .barHeight = params.height,
                     .extension = readable ? kGuardExtension * n : 0,
                     .textTop = params.height,
                     .addOnTop = kAddOnDigitBand * n};
    if (params.familyMode == FamilyMode::k1) {
        layout.left = kOutsideDigitModules * n;
        layout.barHeight = layout.textTop = params.height - kGuardExtension * n;
        if (!readable) layout.addOnTop = 0;
    } else if (params.familyMode == FamilyMode::k2) {
        layout.extension = kFixedGuardExtension;
        layout.textTop += kFixedTextGap;
    }
    return layout;
}

// The add-on.

size_t AddOnDigitCount(const BarcodeParams& params) {
    return params.variant == 2 || params.variant == 5 ? params.variant : 0;
}

std::string_view AddOnNumberSets(std::string_view digits) {
    // The number sets carry a checksum, as an add-on has no check digit of its own: "34" uses
    // entry 34 % 4 = 2. For five digits the weights alternate, so "52495" gives 3 * 14 + 9 * 11 =
    // 141 and entry 1.
    if (digits.size() == 2) return kAddOn2Parities[DecimalValue(digits) % 4];
    return kAddOn5Parities[AlternatingSum(digits, 3, 9) % 10];
}

BarSequence AddOnBars(std::string_view digits, int narrow) {
    const std::string_view sets = AddOnNumberSets(digits);
    // Sized for five digits, which leaves room to spare for two.
    BarSequence bars(kAddOn5Modules * narrow);
    for (size_t i = 0; i < digits.size(); ++i) {
        bars.AppendModules(i == 0 ? kAddOnGuard : kAddOnSeparator, narrow);
        bars.AppendModules(EanDigitWidths(digits[i], sets[i]), narrow);
    }
    return bars;
}

void DrawAttachedAddOn(const BarcodeParams& params, const EanType& type, const EanLayout& layout,
                       std::string_view digits) {
    const int n = params.narrow;
    const int left = layout.left + (type.modules + kAddOnGap) * n;
    // The add-on starts lower than the main bars by `addOnTop` and is shorter by as much, so both
    // end at the same depth, above the ends of any longer guards.
    AddOnBars(digits, n).Paint(params, {left, layout.addOnTop}, layout.barHeight - layout.addOnTop);
    if (params.readable != kNoReadableLine) {
        DrawReadableText(ReadableTextRequest(params, digits), {left + kAddOnDigitIndent * n, 0});
    }
}

void DrawDigitsAbove(BarcodeParams& params, std::string_view digits) {
    TextRequest line = ReadableTextRequest(params, digits);
    line.font = params.narrow == 1 ? "@0" : params.narrow == 2 ? "@1" : "@2";
    line.blitMode = BlitMode::kOr;
    MeasureText(line);
    params.textAbove = true;
    params.outTextWidth = line.outWidth;
    params.outTextHeight = line.outHeight + kReadableGap;
    params.outHeight += params.outTextHeight;
    // The text goes above the origin of the bars, at a negative offset. Centring needs the width
    // of the bars in `params`, so the add-on must have been measured before.
    DrawReadableText(line, {(params.outWidth - line.outWidth) / 2, -params.outTextHeight});
}

// The main symbol.

/// The main digits and then the add-on's, as far as the data has them.
std::string PreparedData(const BarcodeParams& params, const EanType& type) {
    const size_t wanted = type.dataDigits + AddOnDigitCount(params);
    if (params.familyMode == FamilyMode::k2) return type.normalize(params.data, wanted);

    std::string data(params.data.substr(0, wanted + 1));
    // One character too many is taken for the main symbol's check digit and removed, as it is
    // computed anew later. For EAN-13 with a two-digit add-on 14 are wanted: of "123456789012812"
    // the "8" at index 12 goes, and the add-on "12" moves up behind the main digits.
    if (params.familyMode == FamilyMode::k1 && data.size() > wanted) data.erase(type.dataDigits, 1);
    if (params.familyMode == FamilyMode::k3 && type.takesPrice) {
        return FillPriceCheckDigit(data, type.dataDigits);
    }
    return data;
}

/// Takes `count` digits from the front of `data`; an empty view if they are not there.
std::string_view TakeDigits(std::string_view& data, size_t count) {
    const std::string_view digits = data.substr(0, count);
    // The front is removed even when the digits turn out to be too few or not digits.
    data.remove_prefix(digits.size());
    return digits.size() == count && AllDigits(digits) ? digits : "";
}

enum class Bars { kAll, kLongOnly };

BarSequence MainBars(const EanType& type, std::string_view number, int narrow, Bars which) {
    const std::string sets = type.numberSets(number);
    // The centre guard goes before the first digit in set C. UPC-E has none, which also selects
    // its different end guard below.
    const size_t rightHalf = sets.find('C');
    BarSequence bars(type.modules * narrow);
    bars.AppendModules(kEanSideGuard, narrow);
    for (size_t i = 0; i < number.size(); ++i) {
        if (sets[i] == ' ') continue;
        if (i == rightHalf) bars.AppendModules(kEanCentreGuard, narrow);
        const bool isLong = type.longOuterDigits && (i == 0 || i == number.size() - 1);
        if (isLong || which == Bars::kAll) {
            bars.AppendModules(EanDigitWidths(number[i], sets[i]), narrow);
        } else {
            // Skipping keeps the position, so the long bars of the second pass line up with those
            // of the first.
            bars.SkipModules(EanDigitWidths(number[i], sets[i]), narrow);
        }
    }
    bars.AppendModules(rightHalf == sets.npos ? kUpceEndGuard : kEanSideGuard, narrow);
    return bars;
}

void DrawMainBars(const BarcodeParams& params, const EanType& type, const EanLayout& layout,
                  std::string_view number) {
    MainBars(type, number, params.narrow, Bars::kAll)
        .Paint(params, {layout.left, 0}, layout.barHeight);
    if (layout.extension == 0) return;
    // In family mode 1 a height under five modules makes `barHeight` negative. The extension then
    // starts at 0 and still ends at the height asked for: with height 6 and narrow width 2, -4 +
    // 10 - 0 = 6.
    const int top = std::max(layout.barHeight, 0);
    MainBars(type, number, params.narrow, Bars::kLongOnly)
        .Paint(params, {layout.left, top}, layout.barHeight + layout.extension - top);
}

void DrawMainDigits(const BarcodeParams& params, const EanType& type, const EanLayout& layout,
                    std::string_view number) {
    for (const DigitGroup& group : type.groups) {
        if (group.count == 0) break;
        const DigitBox& box = params.familyMode == FamilyMode::k2 ? group.mode2Box : group.box;
        TextRequest text = ReadableTextRequest(params, number.substr(group.first, group.count));
        int left = layout.left + box.left * params.narrow;
        if (box.align != kReadableLeft) {
            MeasureText(text);
            // A box of 42 modules at narrow width 2 has 84 dots. Text 70 dots wide leaves 14, so
            // it moves by 14 when aligned right and by 7 when centred. Text wider than its box
            // moves left instead.
            const int room = box.width * params.narrow - text.outWidth;
            left += box.align == kReadableRight ? room : room / 2;
        }
        DrawReadableText(text, {left, layout.textTop});
    }
}

int64_t ReportedWidth(const BarcodeParams& params, const EanType& type) {
    // Multiplied in 64 bits, so that a large narrow width cannot overflow before the size is
    // checked.
    return int64_t{type.modules + type.spareModules} * params.narrow;
}

bool MeasureSymbol(BarcodeParams& params, const EanType& type) {
    if (!ReportBars(params, ReportedWidth(params, type))) return false;
    // Replaces the height by that of the ordinary bars; the guards' extension is not counted.
    params.outHeight = LayOut(params).barHeight;
    return true;
}

bool ReportDrawnSymbol(BarcodeParams& params, const EanType& type) {
    if (!type.reportsTurnedBars) return ReportBars(params, ReportedWidth(params, type));
    if (!IsKnownRotation(params.rotation)) {
        // Only checks the size: the output fields keep what the caller had in them.
        return FitsCanvas(ReportedWidth(params, type), params.height);
    }
    if (!MeasureSymbol(params, type)) return false;
    // At a quarter turn, bars of 190 x 100 dots are reported as 100 x 190.
    if (IsQuarterTurn(params.rotation)) std::swap(params.outWidth, params.outHeight);
    return true;
}

bool DrawSymbol(BarcodeParams& params, const EanType& type) {
    const std::string data = PreparedData(params, type);
    // `rest`, `digits` and `addOn` are views into `data`, which therefore has to live until the
    // end of the drawing.
    std::string_view rest = data;
    const std::string_view digits = TakeDigits(rest, type.dataDigits);
    if (digits.empty() || !ReportDrawnSymbol(params, type)) return false;

    const std::string number = type.fullNumber(digits);
    const EanLayout layout = LayOut(params);
    DrawMainBars(params, type, layout, number);
    if (params.readable != kNoReadableLine) DrawMainDigits(params, type, layout, number);
    if (AddOnDigitCount(params) == 0) return true;

    const std::string_view addOn = TakeDigits(rest, AddOnDigitCount(params));
    // The main symbol is already painted at this point, so a false result does not mean an
    // untouched canvas.
    if (addOn.empty()) return false;
    DrawAttachedAddOn(params, type, layout, addOn);
    return true;
}

}  // namespace

bool DrawEan13(BarcodeParams& params) {
    return DrawSymbol(params, kEan13);
}

bool DrawEan8(BarcodeParams& params) {
    return DrawSymbol(params, kEan8);
}

bool DrawUpca(BarcodeParams& params) {
    return DrawSymbol(params, kUpca);
}

bool DrawUpce(BarcodeParams& params) {
    return DrawSymbol(params, kUpce);
}

bool MeasureEan13(BarcodeParams& params) {
    return MeasureSymbol(params, kEan13);
}

bool MeasureEan8(BarcodeParams& params) {
    return MeasureSymbol(params, kEan8);
}

bool MeasureUpca(BarcodeParams& params) {
    return MeasureSymbol(params, kUpca);
}

bool MeasureUpce(BarcodeParams& params) {
    return MeasureSymbol(params, kUpce);
}

bool DrawAddOn(BarcodeParams& params) {
    const size_t count = AddOnDigitCount(params);
    if (count == 0) return true;
    // The count asked for follows the length of the data, not the variant. A result shorter than
    // the variant needs is refused before anything is drawn.
    const std::string padded = NormalizeEan13Digits(params.data, params.data.size() <= 2 ? 2 : 5);
    if (padded.size() < count || !MeasureAddOn(params)) return false;

    const std::string_view digits = std::string_view(padded).substr(0, count);
    AddOnBars(digits, params.narrow).Paint(params, {}, params.height);
    // Comes after MeasureAddOn, because it adds the height of the text to the reported one.
    if (params.readable != kNoReadableLine) DrawDigitsAbove(params, digits);
    return true;
}

bool MeasureAddOn(BarcodeParams& params) {
    // Two digits take 4 + 7 + 2 + 7 = 20 modules and five take 4 + 5 * 7 + 4 * 2 = 47. Any variant
    // other than 5 is measured as two digits.
    const int64_t modules = params.variant == 5 ? kAddOn5Modules : kAddOn2Modules;
    return ReportBars(params, modules * params.narrow);
}

}  // namespace orva
