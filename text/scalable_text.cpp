#include "text/scalable_text.h"

#include <algorithm>
#include <array>
#include <exception>
#include <span>
#include <string>
#include <unordered_map>
#include <utility>

#include "core/blit.h"
#include "text/bidi.h"
#include "text/char_map.h"
#include "text/data/font_images.h"
#include "text/kit/kit.h"
#include "text/pen.h"

namespace orva {
namespace {

constexpr KitConfig kKitConfig{.rowAlignment = 1, .maxOpenFiles = 2, .cacheLimit = 16384};
constexpr auto kPoolSizes =
    std::to_array<std::pair<KitPool, size_t>>({{KitPool::kCharCache, 256 << 10},
                                               {KitPool::kFonts, 1 << 20},
                                               {KitPool::kWorkArea, 256 << 10}});

constexpr int kEmboldening = 384;
constexpr std::string_view kBoldOn = "\\<FB+>";
constexpr std::string_view kBoldOff = "\\<FB->";

/// In family mode 2 the built-in typeface's hyphen is this many times as wide.
constexpr int kLongHyphenFactor = 3;

constinit int typefaceCollection = 0;

constexpr bool IsOk(KitStatus status) {
    return status == KitStatus::kOk;
}

bool FundPools() {
    return std::ranges::all_of(kPoolSizes, [](const auto& poolAndSize) {
        KitPoolEntry entry{.pool = poolAndSize.first, .size = poolAndSize.second};
        entry.memory = std::make_unique_for_overwrite<std::byte[]>(entry.size);
        return IsOk(FundKitPool(std::move(entry)));
    });
}

/// The kit's y runs upwards. An unknown rotation flattens every glyph to nothing.
std::array<int, 4> MatrixOf(Rotation rotation) {
    const Point right = MovedPen({}, rotation, 1);
    const Point up = MovedPen({}, rotation, 0, -1);
    return {right.x, -right.y, up.x, -up.y};
}

/// One string on its way through the kit.
struct ScalableRun {
    FontObject& font;
    FontContext context;
    TextPass pass;
    WorkBudget& budget;  ///< The font's, unless the work was booked already.
};

int64_t GetGlyphAdvance(const FontObject& font, const CharBitmap& bitmap) {
    const int rounding = font.familyMode == FamilyMode::k0 ? 0 : bitmap.unitsPerEm / 2;
    return (int64_t{bitmap.escapement} * font.xMul + rounding) / bitmap.unitsPerEm;
}

/// A glyph of the run's font: its escapement only when measuring, else its dots, unless `dots` is
/// false and they are too large to be cached. Then only their size is known.
KitStatus MakeChar(ScalableRun& run, int code, CharBitmap& bitmap, bool dots) {
    if (run.pass == TextPass::kMeasure) return MeasureKitChar(code, bitmap);
    return dots ? MakeKitChar(code, bitmap, run.budget) : BookKitChar(code, bitmap, run.budget);
}

KitStatus MakeWidenedChar(ScalableRun& run, int code, int factor, CharBitmap& bitmap,
                          bool dots = false) {
    if (factor == 1) return MakeChar(run, code, bitmap, dots);
    FontContext widened = run.context;
    widened.style.xSize *= factor;
    SetKitFont(widened);
    MakeChar(run, code, bitmap, dots);
    return SetKitFont(run.context);
}

/// Where the glyph's dots go when its pen is at `pen`. The kit has already turned them.
Rect PlaceOf(const FontObject& font, const CharBitmap& bitmap, Point pen) {
    const Point origin = MovedPen(pen, font.rotation, 0, ScalableBaseline(font));
    return {origin.x + bitmap.xOrigin / kKitOriginUnitsPerDot,
            origin.y - bitmap.yOrigin / kKitOriginUnitsPerDot, bitmap.dots.width,
            bitmap.dots.height};
}

/// What of the glyph lies left of the bitmap is cut off.
void BlitChar(const FontObject& font, const CharBitmap& bitmap, Point pen) {
    const Rect place = PlaceOf(font, bitmap, pen);
    BlitWithin(*font.dst, DrawingArea(font), bitmap.dots, place.x, place.y, Rotation::k0,
               font.blitMode);
}

KitStatus RenderChar(ScalableRun& run, int code) {
    FontObject& font = run.font;
    const bool isLongHyphen =
        code == '-' && font.fontType == FontType::kTypeface && font.familyMode == FamilyMode::k2;
    int factor = isLongHyphen ? kLongHyphenFactor : 1;
    CharBitmap bitmap;
    KitStatus status = MakeWidenedChar(run, code, factor, bitmap);
    if (status == KitStatus::kInNoFont) {
        code = ' ';
        factor = 1;
        status = MakeChar(run, code, bitmap, false);
    }
    if (!IsOk(status) && status != KitStatus::kNoPixels) return status;

    // Which way the pen goes, as the glyph sees it.
    const auto orientation = static_cast<Rotation>(
        (360 - static_cast<int>(font.rotation) + static_cast<int>(font.direction)) % 360);
    const bool sideBySide = orientation == Rotation::k0 || orientation == Rotation::k180;
    const int64_t advance = sideBySide ? factor * GetGlyphAdvance(font, bitmap) : font.yMul;
    font.outWidth = sideBySide ? LimitDots(font.outWidth + advance) : font.xMul;
    font.outHeight = sideBySide ? font.yMul : LimitDots(font.outHeight + advance);
    if (run.pass == TextPass::kMeasure) return KitStatus::kOk;
    if (run.pass == TextPass::kBook) {
        const bool affordable = run.budget.SpendOnBitmap(bitmap.dots.width, bitmap.dots.height);
        return affordable ? KitStatus::kOk : KitStatus::kTooLarge;
    }

    // A glyph too large to be cached is made only if it shows.
    const Point next = MovedPen(font.pen, font.direction, advance);
    const Point pen = IsBackwards(orientation) ? next : font.pen;
    font.pen = next;
    if (!bitmap.dots.bits) {
        if (IsEmpty(Intersection(PlaceOf(font, bitmap, pen), DrawingArea(font)))) {
            return KitStatus::kOk;
        }
        status = MakeWidenedChar(run, code, factor, bitmap, true);
        if (!IsOk(status) && status != KitStatus::kNoPixels) return status;
    }
    BlitChar(font, bitmap, pen);
    return KitStatus::kOk;
}

bool RenderChars(ScalableRun& run, const CharMapRow& row, std::string_view text) {
    const bool hasEscapes = run.font.familyMode == FamilyMode::k3 && run.font.escapes;
    while (!text.empty()) {
        if (hasEscapes && (text.starts_with(kBoldOn) || text.starts_with(kBoldOff))) {
            GlyphStyle& style = run.context.style;
            style.emboldenX = style.emboldenY = text.starts_with(kBoldOn) ? kEmboldening : 0;
            if (!IsOk(SetKitFont(run.context))) return false;
            text.remove_prefix(kBoldOn.size());
            continue;
        }
        const auto [code, length] = DecodeChar(row, text);
        const KitStatus status = RenderChar(run, code);
        if (!IsOk(status) && status != KitStatus::kInNoFont) return false;
        text.remove_prefix(length);
    }
    return true;
}

/// What drawing a character's glyph will be booked at; 0 where that is not known.
int64_t DrawingWork(int code) {
    int width = 0;
    int height = 0;
    if (!IsOk(SizeKitChar(code, width, height))) return 0;
    return WorkBudget::BitmapWork(width, height);
}

}  // namespace

bool StartFontKit() noexcept {
    try {
        int plugIn = 0;
        return IsOk(InitKit()) && IsOk(ConfigureKit(kKitConfig)) && FundPools() &&
               IsOk(SetKitSymbolSetTables({})) && IsOk(EnterKit()) &&
               IsOk(OpenKitCollection(kTypefaceImage, typefaceCollection)) &&
               IsOk(OpenKitCollection(kPlugInImage, plugIn)) &&
               IsOk(SetKitPlugInCollection(plugIn));
    } catch (const std::exception&) {  // A shortage of memory.
        return false;
    }
}

CmapPair ChooseCmap(std::string_view filePath) {
    CmapList list;
    if (!IsOk(QueryKitCmap(filePath, list)) || list.count == 0) return {};
    const auto pairs = std::span(list.pairs).first(list.count);
    if (std::ranges::count(pairs, kWindowsUnicode) > 0) return kWindowsUnicode;
    const auto windows = std::ranges::find(pairs, kWindowsPlatform, &CmapPair::platformId);
    return windows != pairs.end() ? *windows : pairs.front();
}

std::optional<FontContext> FillFontContext(const FontObject& font) {
    FontContext context;
    SetKitMemoryMode(font.fontType != FontType::kTrueType);
    if (font.fontType == FontType::kTrueType) {
        context.format = KitFormat::kTrueTypeFile;
        context.filePath = font.name;
        context.cmap = ChooseCmap(font.name);
        if (context.cmap == CmapPair{}) return std::nullopt;
        if (context.cmap != kWindowsUnicode) context.symbolSet = kSymbolSetOfCmap;
    } else {
        context.fontNumber = typefaceCollection << kCollectionIdShift;
    }

    // A dot narrower makes up for the advances, which family mode 0 rounds down.
    const int xDots = font.familyMode == FamilyMode::k0 ? font.xMul - 1 : font.xMul;
    context.style = {.xSize = xDots * kKitSizeUnitsPerDot,
                     .ySize = font.yMul * kKitSizeUnitsPerDot,
                     .matrix = MatrixOf(font.rotation)};
    if (font.familyMode == FamilyMode::k3) {
        if (font.bold) context.style.emboldenX = context.style.emboldenY = kEmboldening;
        context.symbolSet = font.symbolSet;
    }
    return context;
}

bool CanAffordEachChar(FontObject& font, std::span<const std::string_view> chars) {
    const auto context = FillFontContext(font);
    if (chars.empty() || font.familyMode != FamilyMode::k0 || !context ||
        !IsOk(SetKitFont(*context))) {
        return true;
    }
    const CharMapRow row = SelectCharMap(font, *context);
    const std::string_view text(chars.front().data(), chars.back().data() + chars.back().size());
    if (NeedsReordering(row, text)) return true;

    std::unordered_map<int, int64_t> works;
    int64_t total = 0;
    for (std::string_view c : chars) {
        if (c == " " || c == "\r" || c == "\n") continue;
        const int code = DecodeChar(row, c).code;
        auto [known, isNew] = works.try_emplace(code);
        if (isNew) known->second = DrawingWork(code);
        total += known->second;
        if (!font.budget.Allows(total)) return false;
    }
    return true;
}

bool RenderString(FontObject& font, TextPass pass) {
    font.outWidth = font.outHeight = 0;
    const auto context = FillFontContext(font);
    if (!context) return false;
    if (const KitStatus status = SetKitFont(*context); !IsOk(status)) {
        return status == KitStatus::kNoSize;
    }

    WorkBudget booked = WorkBudget::Unbounded();
    ScalableRun run{font, *context, pass, pass == TextPass::kPaint ? booked : font.budget};
    const CharMapRow row = SelectCharMap(font, *context);
    if (font.familyMode == FamilyMode::k2 || !NeedsReordering(row, font.text)) {
        return RenderChars(run, row, font.text);
    }
    const auto visual = ReorderForDisplay(row, font.text, run.budget);
    return visual && RenderChars(run, {CharMapKind::kBigEndian}, *visual);
}

}  // namespace orva
