/*
 * Writes an element's settings as a command string, has the encoder carry it out in a fresh state,
 * and paints the resulting rows. DrawQrCode stores the size before it paints, because the anchor
 * offset and the turning are worked out from outWidth and outHeight. The exported function builds
 * an element from plain integers and passes it to RenderElement with a drawing callback.
 */
#include "matrix/qr/element.h"

#include <algorithm>
#include <cstdint>

#include "core/ascii.h"
#include "core/element.h"
#include "core/paint.h"
#include "matrix/qr/command.h"
#include "orva.h"

namespace orva {
namespace {

constexpr int kMaskNumberBits = 0x0F;
constexpr int kLastMaskDigit = 8;
constexpr int kDefaultMask = 7;

/// Whatever the element's letters are, the encoder takes no byte of the data for the header.
std::string CommandHeader(const QrElement& element) {
    std::string header;
    // The braces keep both zero bytes; assigning a string literal would stop at the first.
    if (element.mask & kQrAppendFlag) header = {kQrAppendLetter, '\0', '\0'};
    // A level of "D" would be read as the start of an append header, so it becomes M, which the
    // encoder takes for unknown levels anyway.
    header += ToUpper(element.eccLetter) == kQrAppendLetter ? 'M' : element.eccLetter;
    // 0x83 writes the append header and the digit 3; 0x0F writes no digit.
    if (const int mask = element.mask & kMaskNumberBits; mask <= kLastMaskDigit) {
        header += DigitChar(mask);
    }
    // With the optional comma written here, automatic data may begin with one of its own.
    header += ToUpper(element.modeLetter) == kQrManualLetter ? "M" : "A,";
    return header;
}

// The division rounds down: with a limit of 100 and 29 modules a cell is at most 3 dots, 87 in
// all. A limit below the module count still gives 1 dot and is exceeded.
int CellWidth(const QrElement& element, int modules) {
    int cell = element.cellWidth;
    if (element.maxWidth != 0) cell = std::min(cell, element.maxWidth / modules);
    return std::max(cell, 1);
}

/// The top-left corner of the turned symbol when its anchor is at the target.
Point AnchoredCorner(const QrElement& element) {
    // Anchor 5 becomes 4, so column 1 and row 1: unturned, the corner lies half a width left of
    // the target and half a height above it.
    const int anchor = std::clamp(element.anchor, 1, 9) - 1;
    const Rect inHalves = TurnRect({}, {-(anchor % 3), -(anchor / 3), 2, 2}, element.rotation);
    return {element.target.x + inHalves.x * element.outWidth / 2,
            element.target.y + inHalves.y * element.outHeight / 2};
}

void PaintSymbol(const QrElement& element, const Bitmap& modules, int cell) {
    const Point corner = AnchoredCorner(element);
    if (corner.x < 0 || corner.y < 0) return;
    // Turning about the origin shows where the corner ends up; subtracting that from the wanted
    // corner gives the pivot.
    const Rect turned = TurnRect({}, {0, 0, element.outWidth, element.outHeight}, element.rotation);
    const ElementTarget pivot{element.target.dst, corner.x - turned.x, corner.y - turned.y};
    PaintModuleRows({pivot, element.rotation, element.blitMode}, modules.View(), cell, cell);
}

}  // namespace

QrCommand BuildQrCommand(const QrElement& element) {
    QrCommand command(1, static_cast<char>(element.model));
    if (!element.headerOmitted) command += CommandHeader(element);
    command += element.data;
    return command;
}

bool DrawQrCode(QrElement& element, bool draw) {
    const std::string command = BuildQrCommand(element);
    QrEncoderState state;
    if (EncodeQrFromCommand(state, command) != QrStatus::kEncoded) return false;

    const int cell = CellWidth(element, state.size);
    element.outWidth = element.outHeight = state.size * cell;
    if (!draw) return true;
    if (!FitsCanvas(element.outWidth, element.outHeight)) return false;
    PaintSymbol(element, state.rows, cell);
    return true;
}

}  // namespace orva

int ORVA_QRCODE(uint8_t* buffer, uint32_t* width, uint32_t* height, int32_t eccLetter,
                int32_t cellWidth, int32_t modeLetter, int32_t model, int32_t mask,
                int32_t maxWidth, const char* data) {
    using namespace orva;
    // A mask outside the range becomes 7, so the encoder is not left to choose here.
    QrElement element{.cellWidth = Low16(cellWidth),
                      .maxWidth = maxWidth >= 1 && maxWidth <= INT16_MAX ? maxWidth : 0,
                      .model = model == 2 ? QrModel::k2 : QrModel::k1,
                      .mask = mask >= 0 && mask < kQrMaskPatterns ? mask : kDefaultMask,
                      .eccLetter = static_cast<char>(eccLetter),
                      .modeLetter = static_cast<char>(modeLetter),
                      .data = data};
    const auto draw = [](QrElement& drawn) { return DrawQrCode(drawn, true); };
    return RenderElement(element, draw, {buffer, width, height});
}
