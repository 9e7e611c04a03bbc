#include "linear/barcode_types.h"

#include <algorithm>
#include <array>

#include "linear/code49_barcode.h"
#include "linear/pattern_barcodes.h"

namespace orva {
namespace {

constexpr auto kBarcodeTypes = std::to_array<BarcodeTypeEntry>({
    {"CODA", MeasureCodabar, DrawCodabar},
    {"11", MeasureCode11, DrawCode11},
    {"11C", MeasureCode11, DrawCode11, 2},
    {"25", MeasureInterleaved2of5, DrawInterleaved2of5},
    {"25C", MeasureInterleaved2of5, DrawInterleaved2of5, 1},
    {"25I", MeasureIndustrial2of5, DrawIndustrial2of5},
    {"25S", MeasureIata2of5, DrawIata2of5},
    {"93", MeasureCode93, DrawCode93},
    {"93C", MeasureCode93, DrawCode93, 1},
    {"DPI", MeasureIdentcode, DrawIdentcode},
    {"DPL", MeasureLeitcode, DrawLeitcode},
    {"EAN14", MeasureEan14, DrawEan14, 1},
    {"MSINC", MeasureMsi, DrawMsi},
    {"MSI", MeasureMsi, DrawMsi, 1},
    {"MSIC", MeasureMsi, DrawMsi, 2},
    {"MSICC", MeasureMsi, DrawMsi, 4},
    {"PLESSEY", MeasurePlessey, DrawPlessey},
    {"PLANET", MeasurePlanet, DrawPlanet},
    {"POST", MeasurePostnet, DrawPostnet},
    {"IMAIL", MeasureIntelligentMail, DrawIntelligentMail},
    {"FIM", MeasureFim, DrawFim},
    {"TELEPEN", MeasureTelepen, DrawTelepen},
    {"TELEPENN", MeasureTelepen, DrawTelepen, 1},
    {"CODE49", MeasureCode49, DrawCode49},
});

}  // namespace

std::span<const BarcodeTypeEntry> BarcodeTypes() {
    return kBarcodeTypes;
}

const BarcodeTypeEntry* FindBarcodeType(std::string_view name,
                                        std::span<const BarcodeTypeEntry> table) {
    const auto row = std::ranges::find(table, name, &BarcodeTypeEntry::name);
    return row == table.end() ? nullptr : &*row;
}

}  // namespace orva
