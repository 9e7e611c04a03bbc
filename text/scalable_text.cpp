/*
 * Takes a string through the kit one character at a time, in a pass that measures, books or
 * paints. RenderString makes the font the kit's current one, puts the text into display order
 * where needed, and has RenderChars feed RenderChar, which sizes a glyph, adds to the font's out
 * sizes and moves its pen. Booking and painting share the font's ledger, so painting relies on a
 * booking of the same text from the same pen. The current font is state of the kit: a step that
 * changes it for one glyph has to put it back.
 */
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
    // A unit step along the text and one up from the line, with y negated for the kit. For k0 they
    // are (1, 0) and (0, -1), which gives {1, 0, 0, 1}.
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
    Rect area;           ///< Where the font may draw; not for measuring.
};

// Mode 0 rounds down, the others to the nearest dot: an escapement of 600 in an em of 1000 at xMul
// 11 is 6.6, so 6 or 7. The product can outgrow an int.
int64_t GetGlyphAdvance(const FontObject& font, const CharBitmap& bitmap) {
    const int rounding = font.familyMode == FamilyMode::k0 ? 0 : bitmap.unitsPerEm / 2;
    return (int64_t{bitmap.escapement} * font.xMul + rounding) / bitmap.unitsPerEm;
}

/// Measures the glyph of a code, or also sizes its dots when booking or painting.
KitStatus SizeChar(ScalableRun& run, int code, CharBitmap& bitmap, GlyphLedger::Entry*& glyph) {
    if (run.pass == TextPass::kMeasure) return MeasureKitChar(code, bitmap);
    return SizeKitChar(code, bitmap, run.font.ledger, run.budget, glyph);
}

/// Takes a step of the kit in the run's font made `factor` times as wide.
template <typename Step>
KitStatus InWidth(ScalableRun& run, int factor, Step step) {
    if (factor == 1) return step();
    FontContext widened = run.context;
    // StyleOutline scales before it turns, so this widens the glyph along its own x whatever its
    // rotation.
    widened.style.xSize *= factor;
    SetKitFont(widened);
    const KitStatus status = step();
    // Restored even after a failed step, for the next character relies on the run's font. A
    // failure here outranks the step's own status.
    const KitStatus restored = SetKitFont(run.context);
    return IsOk(restored) ? status : restored;
}

/// Where the glyph's dots go when its pen is at `pen`. The kit has already turned them.
Rect PlaceOf(const FontObject& font, const CharBitmap& bitmap, Point pen) {
    // Goes from the top of the line to the baseline. With yMul 40 that is 31 dots down, so an
    // unturned glyph with a yOrigin of 448, or 28 dots, starts 3 below the pen.
    const Point origin = MovedPen(pen, font.rotation, 0, ScalableBaseline(font));
    return {origin.x + bitmap.xOrigin / kKitOriginUnitsPerDot,
            origin.y - bitmap.yOrigin / kKitOriginUnitsPerDot, bitmap.dots.width,
            bitmap.dots.height};
}

bool Shows(const ScalableRun& run, const CharBitmap& bitmap, Point pen) {
    return !IsEmpty(Intersection(PlaceOf(run.font, bitmap, pen), run.area));
}

KitStatus RenderChar(ScalableRun& run, int code) {
    FontObject& font = run.font;
    const bool isLongHyphen =
        code == '-' && font.fontType == FontType::kTypeface && font.familyMode == FamilyMode::k2;
    int factor = isLongHyphen ? kLongHyphenFactor : 1;
    CharBitmap bitmap;
    GlyphLedger::Entry* glyph = nullptr;
    KitStatus status = InWidth(run, factor, [&] { return SizeChar(run, code, bitmap, glyph); });
    if (status == KitStatus::kInNoFont) {
        // The space stands in at its plain width, even for a long hyphen. If the font lacks that
        // too, kInNoFont goes back to RenderChars, which passes over the character without an
        // advance.
        factor = 1;
        status = SizeChar(run, ' ', bitmap, glyph);
    }
    if (!IsOk(status) && status != KitStatus::kNoPixels) return status;

    // Which way the pen goes, as the glyph sees it.
    const auto orientation = static_cast<Rotation>(
        (360 - static_cast<int>(font.rotation) + static_cast<int>(font.direction)) % 360);
    // Glyph and text both at 90 give 0, and widths add up. An unturned glyph in text running at 90
    // gives 90, so glyphs stack and each takes yMul.
    const bool sideBySide = orientation == Rotation::k0 || orientation == Rotation::k180;
    const int64_t advance = sideBySide ? factor * GetGlyphAdvance(font, bitmap) : font.yMul;
    font.outWidth = sideBySide ? LimitDots(font.outWidth + advance) : font.xMul;
    font.outHeight = sideBySide ? font.yMul : LimitDots(font.outHeight + advance);
    if (run.pass == TextPass::kMeasure) return KitStatus::kOk;

    const Point next = MovedPen(font.pen, font.direction, advance);
    // With an unturned glyph, a direction of 180, the pen at x 100 and an advance of 12, the
    // glyph's cell starts at 88 and ends where the pen was.
    const Point pen = IsBackwards(orientation) ? next : font.pen;
    font.pen = next;
    // Only the dots that show are made; those held already are drawn, or cut off, as they are.
    if (run.pass == TextPass::kBook) {
        // Drawing is booked for each character, even one outside the area; making is booked below,
        // once per glyph that shows.
        if (!run.budget.SpendOnBitmap(bitmap.dots.width, bitmap.dots.height)) {
            return KitStatus::kTooLarge;
        }
        // The status comes first, as `glyph` may be followed only after a sizing that succeeded.
        if (!IsOk(status) || font.ledger.IsBooked(*glyph) || !Shows(run, bitmap, pen)) {
            return KitStatus::kOk;
        }
        return font.ledger.Book(*glyph, run.budget) ? KitStatus::kOk : KitStatus::kTooLarge;
    }
    if (!IsOk(status)) return KitStatus::kOk;
    if (!bitmap.dots.bits) {
        if (!Shows(run, bitmap, pen)) return KitStatus::kOk;
        // Made at the width it was sized at. Shows is the test that booking used, so with the pen
        // where it was then, a glyph made here has been booked.
        status = InWidth(run, factor, [&] { return MakeKitChar(*glyph, bitmap, font.ledger); });
        if (!IsOk(status)) return status;
    }
    // What of the glyph lies left of the bitmap is cut off.
    const Rect place = PlaceOf(font, bitmap, pen);
    BlitWithin(*font.dst, run.area, bitmap.dots, place.x, place.y, Rotation::k0, font.blitMode);
    return KitStatus::kOk;
}

bool RenderChars(ScalableRun& run, const CharMapRow& row, std::string_view text) {
    const bool hasEscapes = run.font.familyMode == FamilyMode::k3 && run.font.escapes;
    while (!text.empty()) {
        if (hasEscapes && (text.starts_with(kBoldOn) || text.starts_with(kBoldOff))) {
            GlyphStyle& style = run.context.style;
            // Kept in run.context, so InWidth restores it too. It lasts until the next escape, and
            // switching off also clears the emboldening of a bold font.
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

/// What drawing a character's glyph will be booked at, once its sizing is booked; nothing for a
/// glyph that the font cannot give, or once the budget is overdrawn.
std::optional<int64_t> DrawingWork(FontObject& font, int code) {
    CharBitmap bitmap;
    GlyphLedger::Entry* glyph = nullptr;
    const KitStatus status = SizeKitChar(code, bitmap, font.ledger, font.budget, glyph);
    // A missing character counts as 0 although a space may be drawn for it, which keeps the sum a
    // lower bound.
    if (status == KitStatus::kInNoFont || status == KitStatus::kNoPixels) return 0;
    if (!IsOk(status)) return std::nullopt;
    return WorkBudget::BitmapWork(bitmap.dots.width, bitmap.dots.height);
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
    // Maps (1, 0), (3, 0), (3, 1) give (3, 1); without the last, (3, 0); with (1, 0) alone, (1,
    // 0).
    const auto windows = std::ranges::find(pairs, kWindowsPlatform, &CmapPair::platformId);
    return windows != pairs.end() ? *windows : pairs.front();
}

std::optional<FontContext> FillFontContext(const FontObject& font) {
    FontContext context;
    // A side effect on the kit: the mode must suit the font that SetKitFont takes next, so no
    // other font's context may be filled in between.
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
    // Joins the pieces back into the whole text, so they must be in order and point into one
    // buffer.
    const std::string_view text(chars.front().data(), chars.back().data() + chars.back().size());
    if (NeedsReordering(row, text)) return true;

    std::unordered_map<int, int64_t> works;
    int64_t total = 0;
    for (std::string_view c : chars) {
        if (c == " " || c == "\r" || c == "\n") continue;
        const int code = DecodeChar(row, c).code;
        // Sizing is paid for once per code, but drawing counts per occurrence: with A at 40 and B
        // at 30, "AAB" totals 110 after two sizings.
        auto [known, isNew] = works.try_emplace(code);
        if (isNew) {
            const auto work = DrawingWork(font, code);
            if (!work) return false;
            known->second = *work;
        }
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

    // Painting spends from an unbounded budget, so booked work is not charged twice or refused
    // halfway. It has to outlive `run`, which refers to it.
    WorkBudget booked = WorkBudget::Unbounded();
    ScalableRun run{font, *context, pass, pass == TextPass::kPaint ? booked : font.budget};
    if (pass != TextPass::kMeasure) run.area = DrawingArea(font);
    const CharMapRow row = SelectCharMap(font, *context);
    if (font.familyMode == FamilyMode::k2 || !NeedsReordering(row, font.text)) {
        return RenderChars(run, row, font.text);
    }
    const auto visual = ReorderForDisplay(row, font.text, run.budget);
    // The reordered text holds big-endian codes, so the font's own row no longer applies to it.
    return visual && RenderChars(run, {CharMapKind::kBigEndian}, *visual);
}

}  // namespace orva
