/*
 * Builds a TLC39 symbol from two encoders: a four-column MicroPDF417 message on top, and below it
 * Code 39 bars with one further Code 39 character, taller than the bars, at their right. LayOut
 * checks the element, encodes the message and works out positions as in the upright symbol;
 * drawing and measuring both start from it. Drawing then measures the Code 39 part and settles the
 * out size before it puts down any ink, and PenAt turns the upright offsets about the target. The
 * exported function packs its arguments into an element and hands it to RenderElement.
 */
#include "stacked/tlc39.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "core/ascii.h"
#include "core/element.h"
#include "linear/bar_row.h"
#include "linear/code39_tables.h"
#include "linear/renderers/code39.h"
#include "orva.h"
#include "stacked/pdf417/micro_element.h"
#include "stacked/pdf417/record_encoders.h"

namespace orva {
namespace {

// Counts the digits and the comma too, which leaves 1023 bytes for the message.
constexpr size_t kMaxLength = 1030;
constexpr size_t kEciDigits = 6;
constexpr char kFieldSeparator = ',';
constexpr char kGroupSeparator = 29;
constexpr int kMessageColumns = 4;

constexpr size_t kLinkageFlag = kCode39Characters.find('T');

// `eci` is a view into the caller's data, which must outlive it. `message` is a copy, because its
// commas are replaced.
struct Tlc39Data {
    std::string_view eci;
    std::string message;
};

// "123456,AB,CD" gives the digits "123456" and the message "AB", byte 29, "CD". "123456," gives an
// empty message, and "12345,AB" is refused for the comma among its first six characters.
std::optional<Tlc39Data> SplitTlc39Data(std::string_view data) {
    const std::string_view eci = data.substr(0, kEciDigits);
    // The length is tested first, so that the character after the digits exists when it is read.
    if (data.size() <= kEciDigits || !AllDigits(eci) || data[kEciDigits] != kFieldSeparator) {
        return std::nullopt;
    }
    std::string message(data.substr(kEciDigits + 1));
    std::ranges::replace(message, kFieldSeparator, kGroupSeparator);
    return Tlc39Data{eci, std::move(message)};
}

/// The message stands one narrow width in from the left, and as far above the Code 39 bars.
struct Layout {
    std::string_view eci;
    SymbolRecord message;
    int messageRight;
    int linearTop;
    int characterWidth;  ///< Of Code 39, with the gap after it.
    int flagOverhang;    ///< Above and below the Code 39 bars.
    int height;
};

std::optional<Layout> LayOut(const Tlc39Element& element) {
    if (element.data.size() > kMaxLength ||
        std::min({element.rowHeight2d, element.narrow, element.linearHeight}) < 1 ||
        !IsReadableWide(WideRule::kWider, element.narrow, element.wide)) {
        return std::nullopt;
    }
    const std::optional<Tlc39Data> data = SplitTlc39Data(element.data);
    if (!data) return std::nullopt;

    // A Code 39 character has three wide and six narrow elements, and the gap adds a narrow one:
    // narrow 2 and wide 5 give 3 * 5 + 7 * 2 = 29.
    Layout layout{.eci = data->eci,
                  .message = CreateSymbol(Symbology::kTlc39, element.moduleWidth2d),
                  .characterWidth = 3 * element.wide + 7 * element.narrow,
                  .flagOverhang = element.linearHeight / 4};
    // The column count has to be in the record before the encoder runs, as the message's width and
    // rows are read from the result.
    layout.message.option2 = kMessageColumns;
    if (EncodeMicroPdf417(layout.message, data->message) != kEncoded) return std::nullopt;

    // With 10 message rows of height 4, narrow 2 and linear height 40, the bars start at 10 * 4 +
    // 2 = 42 and the symbol is 42 + 40 + 10 = 92 high.
    layout.messageRight = element.narrow + layout.message.width;
    layout.linearTop = layout.message.rows * element.rowHeight2d + element.narrow;
    layout.height = layout.linearTop + element.linearHeight + layout.flagOverhang;
    return layout;
}

// Stores the size even when the answer is that it does not fit the canvas.
bool SetOutSize(Tlc39Element& element, const Layout& layout, int linearWidth) {
    element.outWidth = std::max(linearWidth, layout.messageRight);
    element.outHeight = layout.height;
    return FitsCanvas(element.outWidth, element.outHeight);
}

/// The linkage flag stands half a character right of the Code 39 bars.
int FlagLeft(const BarcodeParams& linear, const Layout& layout) {
    return linear.outWidth + layout.characterWidth / 2;
}

/// `offset` is given as in the upright symbol.
Placement PenAt(const Tlc39Element& element, Point offset) {
    const Point at = TurnPoint(element.target.Origin(), offset, element.rotation);
    return {{element.target.dst, at.x, at.y}, element.rotation, element.blitMode};
}

}  // namespace

bool DrawTlc39(Tlc39Element& element) {
    const std::optional<Layout> layout = LayOut(element);
    if (!layout) return false;

    BarcodeParams linear{.target = PenAt(element, {0, layout->linearTop}).target,
                         .narrow = element.narrow,
                         .wide = element.wide,
                         .height = element.linearHeight,
                         .rotation = element.rotation,
                         .data = layout->eci,
                         .familyMode = element.textFamily,
                         .blitMode = element.blitMode};
    SymbolRecord flag = CreateSymbol(Symbology::kCode39, element.narrow, element.wide);
    // Expanded before anything is drawn, so that a failure here leaves no half symbol.
    if (ExpandPattern(flag, kCode39Patterns[kLinkageFlag]) != kEncoded) return false;

    // The whole symbol is known to fit before any of it is drawn.
    const auto fitsWith = [&](const BarcodeParams& bars) {
        return SetOutSize(element, *layout, FlagLeft(bars, *layout) + layout->characterWidth);
    };
    // Measures a copy, so that DrawCode39 gets `linear` as it was set up.
    if (BarcodeParams measured = linear; !MeasureCode39(measured) || !fitsWith(measured)) {
        return false;
    }
    // The out size is set again from the width that DrawCode39 itself reports.
    if (!DrawCode39(linear) || !fitsWith(linear)) return false;

    const int flagLeft = FlagLeft(linear, *layout);

    DrawMicroPdfRows(PenAt(element, {element.narrow, 0}), layout->message, element.rowHeight2d);
    // With the bars at 42 and linear height 40, the flag starts at 42 - 10 = 32 and is 60 high,
    // which ends it at 92, the bottom of the symbol.
    Placement flagPen = PenAt(element, {flagLeft, layout->linearTop - layout->flagOverhang});
    DrawBarRow(flagPen, SymbolRow(flag, 0), flag.width, 1, element.linearHeight * 3 / 2);
    return true;
}

bool MeasureTlc39(Tlc39Element& element) {
    constexpr int kHalfCharacters = 15;
    const std::optional<Layout> layout = LayOut(element);
    // Multiplying before halving keeps the half character: a width of 29 gives 15 * 29 / 2 = 217.
    return layout && SetOutSize(element, *layout, kHalfCharacters * layout->characterWidth / 2);
}

}  // namespace orva

int ORVA_TLC39(uint8_t* buffer, uint32_t* width, uint32_t* height, int32_t linearHeight,
               int32_t narrow, int32_t wide, int32_t moduleWidth2d, int32_t rowHeight2d,
               const char* data) {
    using namespace orva;
    // The fields are named because the parameters come in another order, with the linear height
    // first.
    Tlc39Element element{.moduleWidth2d = Low16(moduleWidth2d),
                         .rowHeight2d = Low16(rowHeight2d),
                         .narrow = Low16(narrow),
                         .wide = Low16(wide),
                         .linearHeight = Low16(linearHeight),
                         .data = data};
    return RenderElement(element, DrawTlc39, {buffer, width, height});
}
