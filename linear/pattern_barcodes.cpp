/*
 * Draws and measures the barcode types that are described by a PatternType constant. BuildSymbol
 * settles the wide width, creates a record, lets the type's encoder fill it and reports the size
 * of the bars. Draw then paints the record's rows and adds the readable line, while Measure only
 * adds the line's size, and under a narrower condition. The public functions pair one of these two
 * with a constant; the size of Intelligent Mail is instead worked out without encoding.
 */
#include "linear/pattern_barcodes.h"

#include <array>
#include <optional>

#include "core/canvas.h"
#include "linear/bar_row.h"
#include "linear/encoders/encoders.h"
#include "linear/human_readable.h"

namespace orva {
namespace {

/// What a symbol's readable line shows.
enum class Line { kNone, kData, kEncoderText, kEncoderTextInMode2, kCode93 };

/// What it makes of the given wide width.
enum class Wide {
    kWidthDigits,        ///< The width of wide elements, as WideRule::kWiderOrZero.
    kGap,                ///< The space between bars.
    kGapInMode0,         ///< The same, but in family modes 1 to 3 the gap is `narrow`.
    kAsGiven,            ///< The width of wide elements, whatever it is.
    kNone,               ///< Nothing: the encoder counts modules.
    kOneAndAHalfNarrow,  ///< Nothing: wide elements are 1.5 x narrow.
};

/// How its rows share the bar height.
enum class Rows { kOne, kLongAndShort, kFourState };

// All that sets one type apart from another. A new type normally needs a constant of this kind and
// a pair of public functions, with no change to Draw or Measure.
struct PatternType {
    Symbology symbology;
    // Takes the whole parameters, not just the data, because some types choose their encoder or
    // decode the data by family mode or variant.
    int (*encode)(SymbolRecord& record, const BarcodeParams& params);
    Line line = Line::kEncoderText;
    Wide wide = Wide::kWidthDigits;
    Rows rows = Rows::kOne;
};

// Gives a plain encoder the signature that PatternType::encode wants. The encoder is a template
// argument, so each instance is an ordinary function whose address can stand in a constexpr
// constant.
template <SymbolEncoder kEncode>
int Encode(SymbolRecord& record, const BarcodeParams& params) {
    return kEncode(record, params.data);
}

int EncodeCode93Dialect(SymbolRecord& record, const BarcodeParams& params) {
    if (params.familyMode != FamilyMode::k2) return EncodeCode93(record, params.data);
    // The decoded data is a temporary that lives until the call returns.
    return EncodeCode93(record, DecodeCode93ShiftPairs(params.data));
}

int EncodeTelepenVariant(SymbolRecord& record, const BarcodeParams& params) {
    // Any variant but 1 means full ASCII Telepen; no value is refused here.
    return (params.variant == 1 ? EncodeTelepenNumeric : EncodeTelepen)(record, params.data);
}

// A constant that names only a symbology and an encoder takes the defaults: the encoder's text in
// the line, a wide width checked as kWiderOrZero, and one row of full height.
constexpr PatternType kCodabar{Symbology::kCodabar, Encode<EncodeCodabar>};
constexpr PatternType kCode11{Symbology::kCode11, Encode<EncodeCode11>, Line::kEncoderTextInMode2};
constexpr PatternType kInterleaved2of5{Symbology::kInterleaved2of5, Encode<EncodeInterleaved2of5>};
constexpr PatternType kIndustrial2of5{Symbology::kIndustrial2of5, Encode<EncodeIndustrial2of5>};
constexpr PatternType kIata2of5{Symbology::kIata2of5, Encode<EncodeIata2of5>};
constexpr PatternType kCode93{Symbology::kCode93, EncodeCode93Dialect, Line::kCode93, Wide::kNone};
constexpr PatternType kIdentcode{Symbology::kIdentcode, Encode<EncodeIdentcode>};
constexpr PatternType kLeitcode{Symbology::kLeitcode, Encode<EncodeLeitcode>};
constexpr PatternType kEan14{Symbology::kEan14, Encode<EncodeEan14>, Line::kEncoderText,
                             Wide::kNone};
constexpr PatternType kMsi{Symbology::kMsi, Encode<EncodeMsi>, Line::kData};
constexpr PatternType kPlessey{Symbology::kPlessey, Encode<EncodePlessey>};
constexpr PatternType kTelepen{Symbology::kTelepen, EncodeTelepenVariant, Line::kData};
// The wide width serves as the space between bars here, since height, not width, tells the bars
// apart.
constexpr PatternType kPostnet{Symbology::kPostnet, Encode<EncodePostnet>, Line::kData, Wide::kGap,
                               Rows::kLongAndShort};
constexpr PatternType kPlanet{Symbology::kPlanet, Encode<EncodePlanet>, Line::kData,
                              Wide::kGapInMode0, Rows::kLongAndShort};
constexpr PatternType kIntelligentMail{Symbology::kIntelligentMail, Encode<EncodeIntelligentMail>,
                                       Line::kData, Wide::kOneAndAHalfNarrow, Rows::kFourState};
constexpr PatternType kFim{Symbology::kFim, Encode<EncodeFim>, Line::kNone, Wide::kAsGiven};

// Passes on the caller's wide width only if it agrees with `rule` in view of the narrow width.
std::optional<int> GivenWide(WideRule rule, const BarcodeParams& params) {
    if (!IsReadableWide(rule, params.narrow, params.wide)) return std::nullopt;
    return params.wide;
}

/// The record's wide width, or nothing for a given one that the type refuses.
std::optional<int> WideWidth(Wide rule, const BarcodeParams& params) {
    const FamilyMode mode = params.familyMode;
    switch (rule) {
        // Zero is still a width and lets the symbol go ahead; only an empty optional makes
        // BuildSymbol refuse.
        case Wide::kNone: return 0;
        // Rounded down: a narrow width of 3 gives 9 / 2 = 4.
        case Wide::kOneAndAHalfNarrow: return params.narrow * 3 / 2;
        case Wide::kAsGiven: return params.wide;
        case Wide::kGap: return GivenWide(WideRule::kGap, params);
        case Wide::kGapInMode0:
            if (mode >= FamilyMode::k1 && mode <= FamilyMode::k3) return params.narrow;
            return GivenWide(WideRule::kGap, params);
        default: return GivenWide(WideRule::kWiderOrZero, params);
    }
}

// The result is a view into the record or into the caller's data, so both must outlive its use.
std::string_view LineText(Line rule, const SymbolRecord& record, const BarcodeParams& params) {
    const std::string_view text = record.text;
    const bool mode2 = params.familyMode == FamilyMode::k2;
    switch (rule) {
        case Line::kEncoderText: return text;
        case Line::kEncoderTextInMode2: return mode2 ? text : params.data;
        case Line::kCode93:
            // The encoder's text ends in its check characters, which are cut off unless family
            // mode 2 and variant 1 ask for them. The subtraction relies on the text being at least
            // that long.
            return mode2 && params.variant == 1 ? text
                                                : text.substr(0, text.size() - kCode93Checks);
        // Covers kData. kNone would land here too, but Draw and Measure rule it out before they
        // ask for a text.
        default: return params.data;
    }
}

/// From the top row down. Short bars are 28% of long ones, and a tracker is 2/8 of a full bar.
std::array<int, 3> RowHeights(Rows rule, int height) {
    // The lower row takes what is left, so rounding never changes the total: a height of 50 splits
    // into 36 and 14.
    const int aboveShortBars = height * 72 / 100;
    // The tracker in the middle absorbs the rounding: a height of 100 gives 37, 26 and 37.
    const int extender = height * 3 / 8;
    switch (rule) {
        // Entries not named are zero; the array has room for the three rows of the four-state
        // code.
        case Rows::kLongAndShort: return {aboveShortBars, height - aboveShortBars};
        case Rows::kFourState: return {extender, height - 2 * extender, extender};
        default: return {height};
    }
}

/// Encodes the data and reports the size of its bars.
std::optional<SymbolRecord> BuildSymbol(const PatternType& type, BarcodeParams& params) {
    const std::optional<int> wide = WideWidth(type.wide, params);
    // The full width is known only after encoding, so this early test takes one narrow element by
    // the bar height.
    if (!wide || !FitsCanvas(params.narrow, params.height)) return std::nullopt;
    SymbolRecord record = CreateSymbol(type.symbology, params.narrow, *wide);
    // Has to be set before the encoder runs, as encoders read their check options from the record.
    record.option2 = params.variant;
    if (type.encode(record, params) != kEncoded) return std::nullopt;
    // The out fields are written only once encoding has succeeded, so a refused symbol leaves them
    // as they were.
    params.outWidth = record.width;
    params.outHeight = params.height;
    return record;
}

bool Draw(const PatternType& type, BarcodeParams& params) {
    const std::optional<SymbolRecord> record = BuildSymbol(type, params);
    if (!record) return false;

    const std::array heights = RowHeights(type.rows, params.height);
    Placement pen = PlacementOf(params);
    // The encoder decides the number of rows, which has to match the heights that `type.rows`
    // yields.
    for (int row = 0; row < record->rows; ++row) {
        DrawBarRow(pen, SymbolRow(*record, row), record->width, 1, heights[row]);
    }
    if (type.line != Line::kNone && params.readable != kNoReadableLine) {
        // Comes after BuildSymbol has set the out fields, from which the line takes its position.
        DrawHumanReadable(params, LineText(type.line, *record, params));
    }
    return true;
}

bool Measure(const PatternType& type, BarcodeParams& params) {
    // Encodes the data in full, so it refuses exactly what Draw does and finds the same width.
    const std::optional<SymbolRecord> record = BuildSymbol(type, params);
    if (!record) return false;

    if (type.line != Line::kNone && SizeIncludesReadableLine(params)) {
        MeasureHumanReadable(params, LineText(type.line, *record, params));
    }
    return true;
}

}  // namespace

// clang-format off
bool DrawCodabar(BarcodeParams& params)         { return Draw(kCodabar, params); }
bool DrawCode11(BarcodeParams& params)          { return Draw(kCode11, params); }
bool DrawInterleaved2of5(BarcodeParams& params) { return Draw(kInterleaved2of5, params); }
bool DrawIndustrial2of5(BarcodeParams& params)  { return Draw(kIndustrial2of5, params); }
bool DrawIata2of5(BarcodeParams& params)        { return Draw(kIata2of5, params); }
bool DrawCode93(BarcodeParams& params)          { return Draw(kCode93, params); }
bool DrawIdentcode(BarcodeParams& params)       { return Draw(kIdentcode, params); }
bool DrawLeitcode(BarcodeParams& params)        { return Draw(kLeitcode, params); }
bool DrawEan14(BarcodeParams& params)           { return Draw(kEan14, params); }
bool DrawMsi(BarcodeParams& params)             { return Draw(kMsi, params); }
bool DrawPlessey(BarcodeParams& params)         { return Draw(kPlessey, params); }
bool DrawTelepen(BarcodeParams& params)         { return Draw(kTelepen, params); }
bool DrawPostnet(BarcodeParams& params)         { return Draw(kPostnet, params); }
bool DrawPlanet(BarcodeParams& params)          { return Draw(kPlanet, params); }
bool DrawIntelligentMail(BarcodeParams& params) { return Draw(kIntelligentMail, params); }
bool DrawFim(BarcodeParams& params)             { return Draw(kFim, params); }

// Each size function that goes through Measure must name the same constant as its draw function,
// or the reported and drawn sizes part ways.
bool MeasureCodabar(BarcodeParams& params)         { return Measure(kCodabar, params); }
bool MeasureCode11(BarcodeParams& params)          { return Measure(kCode11, params); }
bool MeasureInterleaved2of5(BarcodeParams& params) { return Measure(kInterleaved2of5, params); }
bool MeasureIndustrial2of5(BarcodeParams& params)  { return Measure(kIndustrial2of5, params); }
bool MeasureIata2of5(BarcodeParams& params)        { return Measure(kIata2of5, params); }
bool MeasureCode93(BarcodeParams& params)          { return Measure(kCode93, params); }
bool MeasureIdentcode(BarcodeParams& params)       { return Measure(kIdentcode, params); }
bool MeasureLeitcode(BarcodeParams& params)        { return Measure(kLeitcode, params); }
bool MeasureEan14(BarcodeParams& params)           { return Measure(kEan14, params); }
bool MeasureMsi(BarcodeParams& params)             { return Measure(kMsi, params); }
bool MeasurePlessey(BarcodeParams& params)         { return Measure(kPlessey, params); }
bool MeasureTelepen(BarcodeParams& params)         { return Measure(kTelepen, params); }
bool MeasurePostnet(BarcodeParams& params)         { return Measure(kPostnet, params); }
bool MeasurePlanet(BarcodeParams& params)          { return Measure(kPlanet, params); }
bool MeasureFim(BarcodeParams& params)             { return Measure(kFim, params); }
// clang-format on

bool MeasureIntelligentMail(BarcodeParams& params) {
    // A bar and its space take narrow + 1.5 * narrow, rounded down for each bar before
    // multiplying: a narrow width of 3 gives 7 dots, as 3 + 4 does when drawing, and 65 bars give
    // 455. The 64-bit type keeps a large width from overflowing ahead of the canvas test.
    const int64_t width = int64_t{params.narrow} * 5 / 2 * kIntelligentMailBars;
    if (!FitsCanvas(width, params.height)) return false;
    params.outWidth = static_cast<int>(width);
    params.outHeight = params.height;
    return true;
}

}  // namespace orva
