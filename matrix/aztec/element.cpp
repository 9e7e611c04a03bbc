/*
 * Builds an Aztec symbol from an element's settings, measures it in dots and paints it. ORVA_AZTEC
 * gathers its plain integer arguments into an AztecElement and hands RenderElement a callback that
 * runs DrawAztec. DrawAztec turns the element into options for BuildAztecSymbol, and writes the
 * size back only once the symbol is known to exist and to fit.
 */
#include "matrix/aztec/element.h"

#include "core/element.h"
#include "core/paint.h"
#include "matrix/aztec/symbol.h"
#include "orva.h"

namespace orva {
namespace {

void DrawAztecModules(const AztecElement& element, const AztecSymbol& modules) {
    PaintModuleRows({element.target, element.rotation, element.blitMode}, modules.View(),
                    element.moduleSize, element.moduleSize);
}

}  // namespace

bool DrawAztec(AztecElement& element, bool draw) {
    if (element.moduleSize < 1) return false;
    const AztecOptions options{.data = element.data,
                               .escapes = element.escapes,
                               .sizeSelector = element.sizeSelector,
                               .menu = element.menu,
                               .symbolCount = element.symbolCount,
                               .appendId = element.appendId,
                               .invert = element.invert};
    const std::optional<AztecSymbol> modules = BuildAztecSymbol(options, draw);
    if (!modules) return false;

    // Widened before multiplying: 100 modules of 30,000,000 dots make 3,000,000,000, more than an
    // int holds.
    const int64_t width = int64_t{modules->Width()} * element.moduleSize;
    const int64_t height = int64_t{modules->Height()} * element.moduleSize;
    // Refusing here leaves the element's earlier outWidth and outHeight as they were.
    if (!FitsCanvas(width, height)) return false;
    element.outWidth = static_cast<int>(width);
    element.outHeight = static_cast<int>(height);

    if (draw) DrawAztecModules(element, *modules);
    return true;
}

}  // namespace orva

int ORVA_AZTEC(uint8_t* buffer, uint32_t* width, uint32_t* height, int32_t moduleSize,
               int32_t sizeSelector, int32_t escapes, int32_t menu, int32_t symbolCount,
               int32_t invert, int32_t dataLength, const char* data) {
    using namespace orva;
    // Checked at full width, before the length becomes the view's unsigned size, where a negative
    // one would turn huge.
    if (dataLength < 0 || dataLength > INT16_MAX) return kElementFailed;
    // Rotation, blit mode and append ID keep their defaults: upright, kOr and empty.
    AztecElement element{.moduleSize = Low16(moduleSize),
                         .sizeSelector = Low16(sizeSelector),
                         .escapes = UnsignedLow8(escapes) != 0,
                         .menu = UnsignedLow8(menu) != 0,
                         .symbolCount = UnsignedLow8(symbolCount),
                         .invert = UnsignedLow8(invert) != 0,
                         .data = std::string_view(data, dataLength)};
    const auto draw = [](AztecElement& placed) { return DrawAztec(placed, true); };
    return RenderElement(element, draw, {buffer, width, height});
}
