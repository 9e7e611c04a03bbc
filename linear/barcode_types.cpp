/*
 * Maps a symbology keyword to the pair of functions that measure and draw it, and to the settings
 * they share. The element code looks a keyword up with FindBarcodeType, copies the row's variant
 * into the parameters, and then calls the row's functions through pointers. Several keywords can
 * therefore share one pair of functions and differ in the variant alone, as "MSI" and "MSIC" do.
 */
#include "linear/barcode_types.h"

#include <algorithm>
#include <array>

#include "linear/code49_barcode.h"
#include "linear/pattern_barcodes.h"
#include "linear/renderers/code128.h"
#include "linear/renderers/code128_encodation.h"
#include "linear/renderers/code39.h"
#include "linear/renderers/cpost.h"
#include "linear/renderers/ean_upc.h"
#include "linear/renderers/itf14.h"

namespace orva {
namespace {

// Fields are positional, and those left out keep the defaults of BarcodeTypeEntry. The size
// function comes before the draw function; both have the same type, so the compiler accepts them
// swapped. In EAN/UPC rows the variant must be 0, 2 or 5, as the element reserves add-on room for
// no other count. Each digit flag widens an element that has a readable line: "UPCA" sets both,
// while "UPCA+2" sets the left one alone.
constexpr auto kBarcodeTypes = std::to_array<BarcodeTypeEntry>({
    {"CODA", MeasureCodabar, DrawCodabar},
    {"11", MeasureCode11, DrawCode11},
    {"11C", MeasureCode11, DrawCode11, 2},
    {"128", MeasureCode128, DrawCode128},
    {"128M", MeasureCode128, DrawCode128, kCode128Manual},
    {"25", MeasureInterleaved2of5, DrawInterleaved2of5},
    {"25C", MeasureInterleaved2of5, DrawInterleaved2of5, 1},
    {"25I", MeasureIndustrial2of5, DrawIndustrial2of5},
    {"25S", MeasureIata2of5, DrawIata2of5},
    {"39", MeasureCode39, DrawCode39, kCode39PlainShifts},
    {"39C", MeasureCode39, DrawCode39, kCode39PlainShifts | kCode39WithCheck},
    {"93", MeasureCode93, DrawCode93},
    {"93C", MeasureCode93, DrawCode93, 1},
    {"CPOST", MeasureCpost, DrawCpost},
    {"DPI", MeasureIdentcode, DrawIdentcode},
    {"DPL", MeasureLeitcode, DrawLeitcode},
    {"EAN128", MeasureGs1_128, DrawGs1_128},
    {"EAN128M", MeasureGs1_128, DrawGs1_128, kCode128Manual},
    {"EAN13", MeasureEan13, DrawEan13, 0, "@0", true, true},
    {"EAN13+2", MeasureEan13, DrawEan13, 2, "@0", true, true},
    {"EAN13+5", MeasureEan13, DrawEan13, 5, "@0", true, true},
    {"EAN8", MeasureEan8, DrawEan8, 0, "@0", true},
    {"EAN8+2", MeasureEan8, DrawEan8, 2, "@0", true},
    {"EAN8+5", MeasureEan8, DrawEan8, 5, "@0", true},
    {"EAN14", MeasureEan14, DrawEan14, 1},
    {"ITF14", MeasureItf14, DrawItf14, 1},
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
    {"UPCA", MeasureUpca, DrawUpca, 0, "@0", true, true, true},
    {"UPCA+2", MeasureUpca, DrawUpca, 2, "@0", true, true},
    {"UPCA+5", MeasureUpca, DrawUpca, 5, "@0", true, true},
    {"UPCE", MeasureUpce, DrawUpce, 0, "@0", true, true, true},
    {"UPCE+2", MeasureUpce, DrawUpce, 2, "@0", true, true},
    {"UPCE+5", MeasureUpce, DrawUpce, 5, "@0", true, true},
    {"LOGMARS", MeasureCode39, DrawCode39, kCode39PlainShifts | kCode39WithCheck},
    {"CODE49", MeasureCode49, DrawCode49},
});

}  // namespace

std::span<const BarcodeTypeEntry> BarcodeTypes() {
    return kBarcodeTypes;
}

const BarcodeTypeEntry* FindBarcodeType(std::string_view name,
                                        std::span<const BarcodeTypeEntry> table) {
    // The comparison is exact and case-sensitive, so "25" does not find "25C". The first match
    // wins, so a repeated keyword would hide the later row.
    const auto row = std::ranges::find(table, name, &BarcodeTypeEntry::name);
    // The pointer leads into the table itself and lasts as long as the table's storage.
    return row == table.end() ? nullptr : &*row;
}

}  // namespace orva
