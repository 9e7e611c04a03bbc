/*
 * Turns a symbol request into a size or a drawn bitmap by way of one table that pairs each type
 * with its builder. The C entry point looks up the type by name and hands an element to
 * DrawDataBar. Drawing and measuring both go through BuildElement, which converts the element to
 * builder parameters, and differ there only in whether a bitmap is passed. Range checks run before
 * a builder is called, and the target is touched only after the build has succeeded.
 */
#include "stacked/databar/element.h"

#include <algorithm>
#include <array>

#include "core/blit.h"
#include "core/element.h"
#include "orva.h"
#include "stacked/databar/databar14.h"
#include "stacked/databar/ean_upc.h"
#include "stacked/databar/expanded.h"
#include "stacked/databar/limited.h"
#include "stacked/databar/ucc128.h"

namespace orva {
namespace {

constexpr size_t kMaxDataBarDataLength = 2436;
constexpr int kMaxModuleWidth = 10;
constexpr int kMaxSegmentsPerRow = 22;
constexpr int kMaxLinearHeight = 500;

struct DataBarTypeEntry {
    std::string_view name;
    DataBarType type;
    DataBarErrorFlag (*build)(DataBarParams&);
};

// Searched by name in ORVA_RSS and by type in ValidateAndBuildDataBar, so both must stay unique:
// the first match wins. Where two types share a builder, only params.type tells them apart.
constexpr std::array<DataBarTypeEntry, 12> kDataBarTypes = {{
    {"RSS14", DataBarType::kDataBar14, BuildDataBar14},
    {"RSS14T", DataBarType::kTruncated, BuildDataBar14},
    {"RSS14S", DataBarType::kStacked, BuildDataBar14Stacked},
    {"RSS14SO", DataBarType::kStackedOmni, BuildDataBar14StackedOmni},
    {"RSSLIM", DataBarType::kLimited, BuildDataBarLimited},
    {"RSSEXP", DataBarType::kExpanded, BuildDataBarExpanded},
    {"UPCA", DataBarType::kUpca, BuildEan13Composite},
    {"UPCE", DataBarType::kUpce, BuildUpceComposite},
    {"EAN13", DataBarType::kEan13, BuildEan13Composite},
    {"EAN8", DataBarType::kEan8, BuildEan8Composite},
    {"UCC128CCA", DataBarType::kUcc128Cca, BuildUcc128Cca},
    {"UCC128CCC", DataBarType::kUcc128Ccc, BuildUcc128Ccc},
}};

bool ParamsAreInRange(const DataBarParams& params) {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    const int x = params.moduleWidth;
    // With x = 3, an undercut may be 0 to 2 dots and a separator 3 to 6; with x = 1, both
    // undercuts must be 0. A segmentsPerRow of 0, the default in DataBarElement, fails even for an
    // EAN symbol.
    return within(x, 1, kMaxModuleWidth) && within(params.xUndercut, 0, x - 1) &&
           within(params.yUndercut, 0, x - 1) && within(params.separatorHeight, x, 2 * x) &&
           within(params.segmentsPerRow, 2, kMaxSegmentsPerRow) && params.segmentsPerRow % 2 == 0 &&
           within(params.linearHeight, 1, kMaxLinearHeight);
}

/// Sets the element's size, and builds its symbol unless `symbol` is null.
bool BuildElement(DataBarElement& element, Bitmap* symbol) {
    if (element.data.size() > kMaxDataBarDataLength) return false;
    // The separator changes from modules to dots here, so the range check admits just 1 or 2
    // modules: at a width of 3, 2 modules give 6 dots, but 3 give 9 and fail.
    DataBarParams params{.type = element.type,
                         .moduleWidth = element.moduleWidth,
                         .separatorHeight = element.moduleWidth * element.separatorModules,
                         .segmentsPerRow = element.segmentsPerRow,
                         .linearHeight = element.linearHeight,
                         .data = element.data,
                         .bitmap = symbol};
    if (ValidateAndBuildDataBar(params) == DataBarErrorFlag::kFailure) return false;
    // Copied only after success, so a refused element keeps its former size.
    element.outWidth = params.outWidth;
    element.outHeight = params.outHeight;
    return true;
}

}  // namespace

DataBarErrorFlag ValidateAndBuildDataBar(DataBarParams& params) {
    const auto entry = std::ranges::find(kDataBarTypes, params.type, &DataBarTypeEntry::type);
    if (entry == kDataBarTypes.end() || !ParamsAreInRange(params)) {
        return DataBarErrorFlag::kFailure;
    }
    return entry->build(params);
}

bool MeasureDataBar(DataBarElement& element) {
    return BuildElement(element, nullptr);
}

bool DrawDataBar(DataBarElement& element) {
    Bitmap symbol;
    if (!BuildElement(element, &symbol)) return false;
    // The size passed is that of the upright bitmap; the turned rectangle supplies the corner at
    // which the blit starts.
    const Rect at = TurnRect(element.target.Origin(), {0, 0, symbol.Width(), symbol.Height()},
                             element.rotation);
    BlitBitmap(*element.target.dst, symbol.View(), at.x, at.y, element.rotation, element.blitMode);
    return true;
}

}  // namespace orva

int ORVA_RSS(uint8_t* buffer, uint32_t* width, uint32_t* height, const char* typeName,
             int32_t moduleWidth, int32_t separatorHeight, int32_t segmentsPerRow,
             int32_t linearHeight, const char* data) {
    using namespace orva;
    // The projected name is a string_view, so this compares text, not pointers. The match is
    // exact: "rss14" is not found.
    const auto entry = std::ranges::find(kDataBarTypes, typeName, &DataBarTypeEntry::name);
    if (entry == kDataBarTypes.end()) return kElementFailed;
    // The separatorHeight argument counts modules, not dots. Fields not named here keep their
    // defaults, so the symbol is not rotated and is combined with kOr.
    DataBarElement element{.type = entry->type,
                           .moduleWidth = Low16(moduleWidth),
                           .separatorModules = Low16(separatorHeight),
                           .segmentsPerRow = Low16(segmentsPerRow),
                           .linearHeight = Low16(linearHeight),
                           .data = data};
    return RenderElement(element, DrawDataBar, {buffer, width, height});
}
