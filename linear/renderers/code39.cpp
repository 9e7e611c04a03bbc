/*
 * Encodes bytes as Code 39 characters and then reports, paints and labels the symbol. Drawing and
 * measuring both go through EncodeValues first, because a byte may become two characters and the
 * width depends on how many come out. A refused byte or a failed size check ends the call before
 * anything is painted.
 */
#include "linear/renderers/code39.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "linear/code39_tables.h"
#include "linear/human_readable.h"
#include "linear/renderers/bars.h"

namespace orva {
namespace {

// A character's elements, with the gap that follows it.
constexpr int kNarrowPerCharacter = 7;
constexpr int kWidePerCharacter = 3;
// Four spaces lie inside the character, and the gap is the fifth.
constexpr int kSpacesPerCharacter = 5;
constexpr std::string_view kGap = "1";

constexpr std::string_view kShifts = "$%+/";
constexpr int kAlignmentBits = kCode39ShowsAsterisks - 1;

bool IsShift(char c) {
    return kShifts.find(c) != kShifts.npos;
}

/// Whether a reader must be in full-ASCII mode to give the data back. It then takes "$", "%", "+"
/// and "/" for the start of a pair, so they have to be written as pairs as well.
bool NeedsPairs(std::string_view data) {
    // The shift characters are left out of the test because their own full-ASCII form is a pair:
    // counting them would make plain shifts impossible.
    return std::ranges::any_of(
        data, [](char c) { return Byte(c) < 128 && !IsShift(c) && Code39FullAscii(c).size() > 1; });
}

/// The symbol's characters from start to stop, or nothing for a byte above 127.
std::optional<std::vector<uint8_t>> EncodeValues(std::string_view data, int variant) {
    std::vector<uint8_t> values = {kCode39StartStop};
    // A byte takes at most two characters; start, check and stop are the other three.
    values.reserve(2 * data.size() + 3);
    size_t sum = 0;
    const bool plainShifts = (variant & kCode39PlainShifts) && !NeedsPairs(data);
    for (const char& c : data) {
        if (Byte(c) > 127) return std::nullopt;
        const bool plain = plainShifts && IsShift(c);
        for (char character : plain ? std::string_view(&c, 1) : Code39FullAscii(c)) {
            values.push_back(kCode39Characters.find(character));
            sum += values.back();
        }
    }
    // Start and stop stay out of the sum. "AB" gives 10 + 11 = 21, the value of "L".
    if (variant & kCode39WithCheck) values.push_back(sum % kCode39Characters.size());
    values.push_back(kCode39StartStop);
    return values;
}

/// The dots by which every space is lengthened.
int SpaceGain(const BarcodeParams& params) {
    const bool thinAndSideways = params.narrow <= 2 && IsQuarterTurn(params.rotation);
    return thinAndSideways && params.familyMode == FamilyMode::k1 ? 1 : 0;
}

bool ReportCharacters(BarcodeParams& params, int64_t count) {
    return ReportBars(params, WideRule::kWider, count * kNarrowPerCharacter,
                      count * kWidePerCharacter);
}

void PaintCharacters(BarcodeParams& params, const std::vector<uint8_t>& values) {
    const int spaceGain = SpaceGain(params);
    // Adds to the width that ReportCharacters has left in `params`, so it must come after that
    // call and before the sequence is sized. With a gain of one dot, five characters grow by 5 * 5
    // = 25 dots.
    params.outWidth += static_cast<int>(values.size()) * kSpacesPerCharacter * spaceGain;

    BarSequence bars(params.outWidth);
    for (int value : values) {
        bars.AppendNarrowWide(kCode39Patterns[value], params.narrow, params.wide, spaceGain);
        bars.AppendNarrowWide(kGap, params.narrow, params.wide, spaceGain);
    }
    BarcodeParams placed = params;
    if (!IsKnownRotation(placed.rotation)) placed.rotation = Rotation::k0;
    bars.Paint(placed, {}, params.height);
}

void DrawLine(BarcodeParams& params, const std::vector<uint8_t>& values) {
    std::string text(params.data);
    // The check character is the last value before the stop. It is added ahead of the asterisks,
    // so that "AB" shows as "*ABL*".
    if (params.variant & kCode39WithCheck) text += kCode39Characters[values[values.size() - 2]];
    if (params.readable & kCode39ShowsAsterisks) text = '*' + text + '*';

    // DrawHumanReadable gets the alignment without the asterisk flag, and the caller's value is
    // put back afterwards.
    const int readable = params.readable;
    params.readable &= kAlignmentBits;
    DrawHumanReadable(params, text);
    params.readable = readable;
}

}  // namespace

bool DrawCode39(BarcodeParams& params) {
    const auto values = EncodeValues(params.data, params.variant);
    if (!values || !ReportCharacters(params, std::ssize(*values))) return false;
    PaintCharacters(params, *values);
    if (params.readable != kNoReadableLine) DrawLine(params, *values);
    return true;
}

bool MeasureCode39(BarcodeParams& params) {
    const auto values = EncodeValues(params.data, params.variant);
    if (!values || !ReportCharacters(params, std::ssize(*values))) return false;
    if (SizeIncludesReadableLine(params)) MeasureHumanReadable(params, params.data);
    return true;
}

}  // namespace orva
