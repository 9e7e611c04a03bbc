/*
 * Finds a font by name, opens it and works out its multipliers and character gap. LoadFont picks a
 * loader by family mode, and each mode has its own set of built-in names; a name outside that set
 * is opened as a file. In every loader the order is the same: InitFontObject copies the request,
 * opening fills in the type and the cell, and only then can the multipliers be adjusted and the
 * gap be derived from them. The steps share nothing but the FontObject, apart from the alternative
 * font that SetAltFont keeps for the whole library.
 */
#include "text/font_registry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/canvas.h"
#include "core/element.h"
#include "text/font_files.h"
#include "text/pen.h"

namespace orva {
namespace {

// A built-in font's gap rule.
constexpr int kGapGrowsFromNone = 1;
constexpr int kGapOfTwoDots = 2;

/// The flavour letters of fonts whose characters are spaced by xMul x gapRule.
constexpr std::string_view kScaledGapFlavours = "dez";

constexpr float kPointsPerInch = 72;
constexpr int kMaxFittedMultiplier = 10;

// The digit in the name picks the image, so "3" takes index 2. The type and flavour given here win
// over what the image's header says.
constexpr BuiltInFontEntry CodePageFont(std::string_view name, int gapRule) {
    return {name, FontType::kListedDoubleByte, &kNumberedFontImages[name[0] - '1'], gapRule,
            Flavour::kCodePages};
}

constexpr BuiltInFontEntry AsciiFont(std::string_view name) {
    return {name, FontType::kFixed, &kNumberedFontImages[name[0] - '1']};
}

constexpr BuiltInFontEntry DigitFont(std::string_view name) {
    return {name, FontType::kFixed, &kDigitFontImages[name[1] - '0']};
}

constexpr std::array kNumberedFonts = {CodePageFont("1", kGapOfTwoDots),
                                       CodePageFont("2", kGapOfTwoDots),
                                       CodePageFont("3", kGapGrowsFromNone),
                                       CodePageFont("4", kGapGrowsFromNone),
                                       CodePageFont("5", kGapGrowsFromNone),
                                       AsciiFont("6"),
                                       AsciiFont("7"),
                                       AsciiFont("8")};

constexpr std::array kDigitFonts = {
    DigitFont("@0"), DigitFont("@1"), DigitFont("@2"), DigitFont("@3"), DigitFont("@4"),
    DigitFont("@5"), DigitFont("@6"), DigitFont("@7"), DigitFont("@8"), DigitFont("@9")};

constexpr std::array kScalableFonts = {BuiltInFontEntry{"0", FontType::kTypeface},
                                       BuiltInFontEntry{"ROMAN.TTF", FontType::kTypeface}};

// Borrowed, not owned: the font has to live for as long as it is set here.
const FontObject* altFont = nullptr;

const BuiltInFontEntry* FindDigitOrScalableFont(std::string_view name) {
    const BuiltInFontEntry* row = FindFontRow(name, kDigitFonts);
    return row ? row : FindFontRow(name, kScalableFonts);
}

/// A full-cell image has no header; its first byte tells Japanese from Korean.
void OpenFullCellImage(const BuiltInFontEntry& row, FontObject& font) {
    constexpr int kSmallCellSize = 16;
    constexpr int kJapaneseTableGap = 256;
    const auto firstByte = font.source.ReadNumber(0, 1);
    if (firstByte == 'J') {
        // The row's name decides the cell: 24 dots when it starts with 'K', otherwise 16.
        SetFullCells(font, row.name.starts_with('K') ? kKoreanCellSize : kSmallCellSize,
                     Flavour::kShiftJis, std::ssize(*row.image) + kJapaneseTableGap);
    } else if (firstByte == 0) {
        SetFullCells(font, kKoreanCellSize, Flavour::kKorean, 0);
    }
}

/// Opens `row`, or for want of one the file that the request names.
bool OpenFont(const BuiltInFontEntry* row, FontObject& font, const TextRequest& request) {
    // Has to come before the opening: it resets the type, and ParseFontFile looks at the family
    // mode.
    InitFontObject(font, request);
    return row ? OpenBuiltInFont(*row, font) : OpenFontFile(request.font, font);
}

void SwapMultipliersForRotation(FontObject& font) {
    // The multipliers belong to the page's axes in the request but to the glyph's own axes in the
    // font, so a quarter turn exchanges them.
    if (IsQuarterTurn(font.rotation)) std::swap(font.xMul, font.yMul);
}

void SetCharGapByRule(FontObject& font) {
    // With an xMul of 3 the gap is 2 dots by the first rule, 6 by the second and 0 by any other.
    // An xMul of 0 would give -1 by the first rule, hence the lower limit.
    const int gap = font.gapRule == kGapGrowsFromNone ? font.xMul - 1
                    : font.gapRule == kGapOfTwoDots   ? 2 * font.xMul
                                                      : 0;
    font.gap = std::max(gap, 0);
}

void SetCharGapScaled(FontObject& font) {
    // With an xMul of 3 and a rule of 2 the gap is 6 dots. A font file sets no rule, so in a fresh
    // FontObject its gap is 0.
    font.gap = std::max(font.xMul * font.gapRule, 0);
}

bool HasScaledGap(Flavour flavour) {
    // The letters have no names in Flavour but can come from a file's header. A flavour of 0 is
    // not found, since the view leaves out the terminating zero.
    return kScaledGapFlavours.find(static_cast<char>(flavour)) != std::string_view::npos;
}

void SetScalablePixelSize(FontObject& font, const TextRequest& request) {
    const auto dpi = static_cast<float>(Resolution());
    // Takes the request's multipliers as points: at 300 dots per inch, 12 points are 300 * 12 / 72
    // = 50 dots. The fraction is cut off only after the conversion.
    font.xMul = WholeMultiplier(dpi * request.xMul / kPointsPerInch);
    font.yMul = WholeMultiplier(dpi * request.yMul / kPointsPerInch);
}

int NearestMultiplier(int dots, int cell) {
    // Half a cell is added to round to the nearest: for a cell of 12, 29 dots give 2 and 30 give
    // 3. The result stays within 1 to 10, even for 0 or negative dots. The cell must not be 0.
    return std::clamp((dots + cell / 2) / cell, 1, kMaxFittedMultiplier);
}

}  // namespace

const BuiltInFontEntry* FindFontRow(std::string_view name,
                                    std::span<const BuiltInFontEntry> table) {
    // The name must match exactly. The result points into the table, so it is valid only as long
    // as the table is.
    const auto row = std::ranges::find(table, name, &BuiltInFontEntry::name);
    return row == table.end() ? nullptr : &*row;
}

const BuiltInFontEntry* FindBuiltInFont(std::string_view name) {
    const BuiltInFontEntry* row = FindFontRow(name, kNumberedFonts);
    return row ? row : FindDigitOrScalableFont(name);
}

bool OpenBuiltInFont(const BuiltInFontEntry& row, FontObject& font) {
    // The type comes from the row and not from the header's flags, and it must be set first
    // because ParseBf1Bf2Header reads it.
    font.fontType = row.fontType;
    // A scalable row has no image to open, so its cell measures stay untouched.
    if (IsScalable(row.fontType)) return true;

    font.source = FontSource(*row.image);
    font.gapRule = row.gapRule;
    if (row.fontType == FontType::kVf1) return ParseBf1Bf2Header(font);
    if (row.fontType == FontType::kFullCell) {
        OpenFullCellImage(row, font);
        return true;
    }
    if (!ParseBitmapFontHeader(font)) return false;
    // Set after the header is parsed, which writes the header's own letter into this field; the
    // other way round the row's flavour would be lost.
    font.flavour = row.flavour;
    return true;
}

int WholeMultiplier(float value) {
    // std::clamp would pass NaN through, and converting NaN to int is undefined.
    if (std::isnan(value)) return 0;
    // Limited before the conversion, which then cuts towards zero: 2.9 becomes 2, -0.5 becomes 0
    // and 40000 becomes 32767.
    return static_cast<int>(std::clamp<float>(value, INT16_MIN, INT16_MAX));
}

// Leaves the source, cell measures, gap rule and glyph offsets alone, so a FontObject that is used
// again still holds those of its last font until opening replaces them.
void InitFontObject(FontObject& font, const TextRequest& request) {
    const auto degrees = [](Rotation rotation) {
        return static_cast<Rotation>(UnsignedLow16(static_cast<int>(rotation)));
    };
    font.dst = request.target.dst;
    font.pen = {LimitDots(request.target.x), LimitDots(request.target.y)};
    font.direction = degrees(request.direction);
    font.rotation = degrees(request.rotation);
    font.xMul = WholeMultiplier(request.xMul);
    font.yMul = WholeMultiplier(request.yMul);
    font.escapes = request.escapes;
    font.bold = request.bold;
    font.symbolSet = request.symbolSet;
    font.text = request.text;
    font.name = request.font;
    // An unknown mode counts as k0, in step with the default case of LoadFont.
    font.familyMode = IsKnownFamilyMode(request.familyMode) ? request.familyMode : FamilyMode::k0;
    font.blitMode = request.blitMode;
    font.clip = request.clip;
    // Chosen by the mode as corrected above, not by the request's. The font keeps a pointer to the
    // context, not a copy.
    font.context = &CurrentTextContext(font.familyMode);
    font.fontType = FontType::kUnknown;
}

bool LoadFontForMode0(FontObject& font, const TextRequest& request) {
    // This is the only mode that knows the built-in fonts "1" to "8"; the others look for a file
    // of that name.
    if (!OpenFont(FindBuiltInFont(request.font), font, request)) return false;
    SizeFontForMode0(font, request);
    return true;
}

bool LoadFontForMode1(FontObject& font, const TextRequest& request) {
    if (!OpenFont(FindDigitOrScalableFont(request.font), font, request)) return false;
    // A scalable font keeps its multipliers as they are here, as whole dots without a conversion
    // from points.
    if (!IsScalable(font.fontType)) SwapMultipliersForRotation(font);
    SetCharGapScaled(font);
    return true;
}

bool LoadFontForMode2(FontObject& font, const TextRequest& request) {
    if (!OpenFont(FindFontRow(request.font, kDigitFonts), font, request)) return false;
    // Here the multipliers arrive as sizes in dots. They must be fitted before the gap is set, or
    // the gap would be scaled by dots: 48 dots in a cell 12 wide make an xMul of 4, and the gap is
    // 4 times the rule.
    FitMultipliersToCell(font);
    SetCharGapScaled(font);
    return true;
}

bool LoadFontForMode3(FontObject& font, const TextRequest& request) {
    // Uses the multipliers just as InitFontObject has cut them, with no fitting and no exchange
    // for a rotation.
    if (!OpenFont(FindFontRow(request.font, kDigitFonts), font, request)) return false;
    SetCharGapScaled(font);
    return true;
}

bool LoadFont(FontObject& font, const TextRequest& request) {
    switch (request.familyMode) {
        case FamilyMode::k1: return LoadFontForMode1(font, request);
        case FamilyMode::k2: return LoadFontForMode2(font, request);
        case FamilyMode::k3: return LoadFontForMode3(font, request);
        default: return LoadFontForMode0(font, request);
    }
}

// Starts again from the request's multipliers rather than the font's, so calling it twice does not
// exchange them twice.
void SizeFontForMode0(FontObject& font, const TextRequest& request) {
    if (IsScalable(font.fontType)) return SetScalablePixelSize(font, request);

    font.xMul = WholeMultiplier(request.xMul);
    font.yMul = WholeMultiplier(request.yMul);
    // Comes before the gap, which is therefore derived from the exchanged xMul.
    SwapMultipliersForRotation(font);
    if (HasScaledGap(font.flavour)) {
        SetCharGapScaled(font);
    } else {
        SetCharGapByRule(font);
    }
}

// Turns sizes in dots into whole multiples of the cell. A measure of 0, as in a freshly loaded
// scalable font, is skipped, which avoids a division by zero and leaves the size in dots.
void FitMultipliersToCell(FontObject& font) {
    // The typeface stands in for a bitmap font of that cell, and takes its size in dots.
    constexpr double kTypefaceWidth = 0.92;
    constexpr double kTypefaceHeight = 0.85;
    constexpr int kWideCell = 21;
    const bool isTypeface = font.fontType == FontType::kTypeface;

    if (font.charWidth != 0) {
        font.xMul = NearestMultiplier(font.xMul, font.charWidth);
        // Matters only for the typeface. For a cell 22 wide and an xMul of 40, the multiplier is
        // 2, the width counts as 23, and 23 * 0.92 * 2 = 42.32 is cut to 42 dots.
        const int width = font.charWidth + (font.charWidth >= kWideCell ? 1 : 0);
        if (isTypeface) font.xMul = static_cast<int>(width * kTypefaceWidth * font.xMul);
    }
    if (font.cellHeight != 0) {
        font.yMul = NearestMultiplier(font.yMul, font.cellHeight);
        if (isTypeface) font.yMul = static_cast<int>(font.cellHeight * kTypefaceHeight * font.yMul);
    }
}

// The loaders do not call this, so a multiplier of 0 or less lasts until a caller does.
void ClampMultipliers(FontObject& font) {
    font.xMul = std::max(font.xMul, 1);
    font.yMul = std::max(font.yMul, 1);
}

// Loads the font in full just to read its cell, opening a file if the name is not built in. The
// size is that of the unscaled cell, and 0 by 0 for a scalable font.
std::optional<FontCellSize> GetFontCellSize(std::string_view name, FamilyMode familyMode) {
    FontObject font;
    if (!LoadFont(font, {.font = name, .familyMode = familyMode})) return std::nullopt;
    return FontCellSize{font.charWidth, font.cellHeight};
}

// Returns the font that was set before, so that a caller can put it back afterwards. A null
// pointer clears the setting.
const FontObject* SetAltFont(const FontObject* font) {
    return std::exchange(altFont, font);
}

}  // namespace orva
