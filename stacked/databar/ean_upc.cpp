/*
 * Builds EAN-13, EAN-8 and UPC-E symbols with an optional composite component above. BuildEanUpc
 * brings each number to 13 digits, check digit included, and an EanUpcForm supplies the linear
 * encoder, the height and the component encoder. The linear encoder either returns a row with its
 * margins or refuses the number. With a component, the two are aligned by left padding and joined
 * by three separator rows before everything is printed.
 */
#include "stacked/databar/ean_upc.h"

#include <string>

#include "core/ascii.h"
#include "linear/check_digits.h"
#include "linear/ean_tables.h"
#include "stacked/databar/composite.h"
#include "stacked/databar/rows.h"

namespace orva {
namespace {

/// Every number is padded with zeros to this length, and then gets its check digit.
constexpr size_t kNumberLength = 12;

constexpr uint8_t kMargin = 7;

// Heights in modules.
constexpr int kHeight = 74;
constexpr int kEan8Height = 60;
constexpr int kSeparatorRowHeight = 2;

/// The component, with its own light module, ends this many modules before the right margin does.
constexpr int kCompositeRightPad = 5;

void AppendDigits(ElementWidths& elements, std::string_view digits, std::string_view numberSets) {
    for (size_t i = 0; i < digits.size(); ++i) {
        AppendWidthDigits(elements, EanDigitWidths(digits[i], numberSets[i]));
    }
}

/// A row whose digits stand in two halves.
ElementWidths EncodeHalves(std::string_view digits, std::string_view leftSets) {
    ElementWidths elements = {kMargin};
    AppendWidthDigits(elements, kEanSideGuard);
    // The length of `leftSets` fixes where the halves part: six digits for EAN-13, four for EAN-8.
    // The right half then takes as many of the six C sets as it has digits.
    AppendDigits(elements, digits.substr(0, leftSets.size()), leftSets);
    AppendWidthDigits(elements, kEanCentreGuard);
    AppendDigits(elements, digits.substr(leftSets.size()), "CCCCCC");
    AppendWidthDigits(elements, kEanSideGuard);
    elements.push_back(kMargin);
    return elements;
}

// The three encoders take 13 digits, and refuse a number that their symbol cannot show.

std::optional<ElementWidths> EncodeEan13Widths(std::string_view digits) {
    // The first digit is not drawn: it shows only in the choice of number sets for the six digits
    // after it.
    return EncodeHalves(digits.substr(1), kEan13Parities[DigitValue(digits[0])]);
}

std::optional<ElementWidths> EncodeEan8Widths(std::string_view digits) {
    constexpr std::string_view kUndrawn = "00000";
    if (!digits.starts_with(kUndrawn)) return std::nullopt;
    return EncodeHalves(digits.substr(kUndrawn.size()), "AAAA");
}

std::optional<ElementWidths> EncodeUpceWidths(std::string_view digits) {
    constexpr std::string_view kUndrawn = "00";
    const std::string_view ten = digits.substr(kUndrawn.size(), kNumberLength - kUndrawn.size());
    const std::string six = CompressUpce(ten);
    // Compressing and expanding again must return the same ten digits; otherwise the number has no
    // six-digit form and would be read back as another one.
    if (!digits.starts_with(kUndrawn) || ExpandUpce(six) != ten) return std::nullopt;

    ElementWidths elements = {kMargin};
    AppendWidthDigits(elements, kEanSideGuard);
    // The check digit is not drawn either, but selects the number sets of the six digits.
    AppendDigits(elements, six, kUpceParities[DigitValue(digits.back())]);
    AppendWidthDigits(elements, kUpceEndGuard);
    elements.push_back(kMargin);
    return elements;
}

/// A separator row with a narrow bar `inset` modules from either end of `row`.
RowSpec MakeGuardSeparator(const DataBarParams& params, const RowSpec& row, uint8_t inset) {
    // Keeps the separator as wide as the row. Over the 109 modules of an EAN-13 with margins, an
    // inset of 7 leaves 93 between the bars: 7 + 1 + 93 + 1 + 7.
    const auto between = static_cast<uint8_t>(CountRowModules(row) - 2 * (inset + 1));
    return {.elements = {inset, 1, between, 1, inset},
            .height = kSeparatorRowHeight * params.moduleWidth,
            .leftPad = row.leftPad};
}

struct EanUpcForm {
    std::optional<ElementWidths> (*encodeLinear)(std::string_view digits);
    int height;  ///< In modules.
    CcRowBuffer (*encodeComposite)(std::string_view data);
};

DataBarErrorFlag BuildEanUpc(DataBarParams& params, const EanUpcForm& form) {
    const auto [linear, composite] = SplitDataBarData(params.data);
    if (linear.size() > kNumberLength || !AllDigits(linear)) return DataBarErrorFlag::kFailure;
    std::string digits(kNumberLength - linear.size(), '0');
    // The check digit is weighted from the right, so leading zeros do not affect it and the
    // unpadded number will do. "1234567" becomes "0000012345670", of which EAN-8 draws the last
    // eight.
    digits.append(linear).push_back(Gs1CheckDigit(linear));
    const std::optional<ElementWidths> elements = form.encodeLinear(digits);
    if (!elements) return DataBarErrorFlag::kFailure;

    const int x = params.moduleWidth;
    RowSpec row{.elements = *elements, .height = form.height * x};
    RowSpecs rows;
    if (composite) {
        rows = MakeRowSpecs(form.encodeComposite(*composite), kCcRowHeight * x, 0);
        if (rows.empty()) return DataBarErrorFlag::kFailure;
        // Negative for CC-B over EAN-8, which sticks out on the left.
        const int indent = CountRowModules(row) - kCompositeRightPad - CountRowModules(rows[0]);
        // Only one of the two is padded. EAN-8 is 81 modules wide with margins: a CC-A of 74 gives
        // 81 - 5 - 74 = 2 and moves the component, while a CC-B of 84 gives -8 and moves the
        // linear row by 8.
        for (RowSpec& compositeRow : rows) compositeRow.leftPad = std::max(indent, 0);
        row.leftPad = std::max(-indent, 0);

        // The bars stand over the outermost guard bars, then one module further out, then over
        // them again. The row's padding must be final by now, because each separator copies it.
        rows.push_back(MakeGuardSeparator(params, row, kMargin));
        rows.push_back(MakeGuardSeparator(params, row, kMargin - 1));
        rows.push_back(MakeGuardSeparator(params, row, kMargin));
    }
    rows.push_back(std::move(row));
    return PrintDataBarRows(params, rows);
}

}  // namespace

DataBarErrorFlag BuildEan13Composite(DataBarParams& params) {
    return BuildEanUpc(params, {EncodeEan13Widths, kHeight, EncodeCompositeCc4});
}

DataBarErrorFlag BuildEan8Composite(DataBarParams& params) {
    // Three columns, as the four-column component of 101 modules would be wider than the whole
    // EAN-8 row.
    return BuildEanUpc(params, {EncodeEan8Widths, kEan8Height, EncodeCompositeCc3});
}

DataBarErrorFlag BuildUpceComposite(DataBarParams& params) {
    return BuildEanUpc(params, {EncodeUpceWidths, kHeight, EncodeCompositeCc2});
}

}  // namespace orva
