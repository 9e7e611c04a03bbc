/*
 * Walks the bytes once and gives out glyph codes, while ThaiShaper keeps a state that says what
 * the last character still leaves room for. A base character starts that state afresh, and marks
 * add to it. Variant looks up a mark's form by whether something is in its way and whether a vowel
 * is there already. Sara am can give two or three glyphs.
 */
#include "text/thai.h"

#include <array>
#include <cstdint>

#include "core/ascii.h"

namespace orva {
namespace {

// TIS-620.
constexpr uint8_t kYoYing = 0xAD;
constexpr uint8_t kThoThan = 0xB0;
constexpr uint8_t kFirstVowel = 0xD0;
constexpr uint8_t kSaraAa = 0xD2;
constexpr uint8_t kSaraAm = 0xD3;
constexpr uint8_t kNikhahit = 0xED;

// Glyphs that only the font has.
constexpr uint8_t kEmptyGlyph = 0x01;
constexpr uint8_t kYoYingWithoutFoot = 27;
constexpr uint8_t kThoThanWithoutFoot = 28;

// What a character, together with the marks on it so far, leaves for the next mark.
constexpr int kHasVowel = 0x04;
constexpr int kDescends = 0x08;
constexpr int kAscends = 0x10;
constexpr int kHasUpperVowel = 0x40;
constexpr int kTakesNoMark = 0x80;
constexpr int kClosed = 0xFC;  // All of them.

/// The forms of the bytes from 0xD0 on: plain, beside an ascender or under a descender, with a
/// vowel already there, and with both.
// clang-format off
constexpr std::array<std::array<uint8_t, 32>, 4> kVariants = {{
    {0xD0, 0xD1, 0xD2, 0xD3, 0xD4, 0xD5, 0xD6, 0xD7, 0xD8, 0xD9, 0xDA, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF,
     0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0xE7, 0x11, 0x12, 0x13, 0x14, 0x15, 0xED, 0xEE, 0xEF},
    {0xD0, 0x02, 0xD2, 0xD3, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF,
     0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F, 0x10, 0xEE, 0xEF},
    {0xD0, 0x01, 0xD2, 0xD3, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF,
     0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0x01, 0xE8, 0xE9, 0xEA, 0xEB, 0xEC, 0x01, 0x01, 0xEF},
    {0xD0, 0x01, 0xD2, 0xD3, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF,
     0xE0, 0xE1, 0xE2, 0xE3, 0xE4, 0xE5, 0xE6, 0x01, 0x16, 0x17, 0x18, 0x19, 0x1A, 0x01, 0x01, 0xEF},
}};
// clang-format on

constexpr bool IsLowerVowel(int c) {
    return c >= 0xD8 && c <= 0xDA;
}

constexpr bool IsUpperVowel(int c) {
    return c == 0xD1 || (c >= 0xD4 && c <= 0xD7) || c == 0xED || c == 0xEE;
}

constexpr bool IsToneMark(int c) {
    return c >= 0xE8 && c <= 0xEC;
}

constexpr bool IsUpperMark(int c) {
    return IsUpperVowel(c) || IsToneMark(c) || c == 0xE7;
}

// Tone marks and 0xE7 lie within 0xE0 to 0xEC, so they close the character and a second mark finds
// no place on it.
constexpr int ClassOf(int c) {
    if (IsLowerVowel(c)) return kHasVowel | kDescends;
    if (IsUpperVowel(c)) return kHasVowel | kDescends | kHasUpperVowel;
    if (c == 0xAE || c == 0xAF || c == 0xC4 || c == 0xC6) return kDescends;
    if (c == 0xBB || c == 0xBD || c == 0xBF) return kAscends;
    const bool closes = c == 0xD0 || c == kSaraAa || c == kSaraAm || (c >= 0xE0 && c <= 0xEC) ||
                        c == 0xEF || c == 0xFA || c == 0xFB;
    return closes ? kClosed : 0;
}

/// The glyphs so far, and the state of the last character among them.
class ThaiShaper {
public:
    /// Sara am is a nikhahit over the consonant and a sara aa after it. A `tone` goes between.
    void AddSaraAm(uint8_t tone) {
        // Tone and sara am share one empty glyph here. Without this line the tone would still be
        // drawn on a closed character.
        if (tone != 0 && Has(kTakesNoMark)) return Put(kEmptyGlyph, kClosed);
        const bool hasRoom = !Has(kHasUpperVowel);
        // The state is passed on unchanged so that the tone still sees an ascender. 0xA1 0xE8 0xD3
        // becomes 0xA1 0xED 0xE8 0xD2, and after 0xBB the marks are 0x10 0x16.
        if (hasRoom) Put(Variant(kNikhahit, Has(kAscends), false), state_);
        if (tone != 0) Put(Variant(tone, Has(kAscends), true), state_);
        Put(hasRoom ? kSaraAa : kEmptyGlyph, kClosed);
    }

    void AddLowerVowel(uint8_t c) {
        // 0xD8 stays as it is after 0xA1, becomes 0x07 under the descender of 0xAE, and becomes
        // 0x01 if a vowel is there already.
        Put(Variant(c, Has(kDescends), Has(kHasVowel)), state_ | ClassOf(c));
    }

    void AddUpperMark(uint8_t c) {
        // A tone may join a vowel, another upper mark may not. Right after 0xA1, 0xE8 takes its
        // plain form 0x11; over 0xD4 it stays 0xE8.
        const bool hasRoom = !Has(kTakesNoMark) && (IsToneMark(c) || !Has(kHasVowel));
        Put(hasRoom ? Variant(c, Has(kAscends), Has(kHasUpperVowel)) : kEmptyGlyph,
            state_ | ClassOf(c));
    }

    void AddBase(uint8_t c, uint8_t next) {
        uint8_t glyph = c;
        if (c == kYoYing && IsLowerVowel(next)) glyph = kYoYingWithoutFoot;
        if (c == kThoThan && IsLowerVowel(next)) glyph = kThoThanWithoutFoot;
        Put(glyph, ClassOf(c));
    }

    const std::string& Glyphs() const { return glyphs_; }

private:
    static uint8_t Variant(uint8_t c, bool displaced, bool stacked) {
        // The character must lie from 0xD0 to 0xEF, the span of a row.
        return kVariants[displaced + 2 * stacked][c - kFirstVowel];
    }

    bool Has(int flag) const { return (state_ & flag) != 0; }

    void Put(uint8_t glyph, int state) {
        glyphs_ += static_cast<char>(glyph);
        // An empty glyph closes the character whatever the caller passes, so marks after it stay
        // empty until the next base.
        state_ = glyph == kEmptyGlyph ? kClosed : state;
    }

    std::string glyphs_;
    int state_ = 0;
};

}  // namespace

std::string ShapeThaiText(std::string_view text) {
    ThaiShaper shaper;
    for (size_t i = 0; i < text.size(); ++i) {
        const uint8_t c = Byte(text[i]);
        const uint8_t next = i + 1 < text.size() ? Byte(text[i + 1]) : 0;
        if (c == kSaraAm) {
            shaper.AddSaraAm(0);
        } else if (IsToneMark(c) && next == kSaraAm) {
            // Tested before IsUpperMark, which is true for tones too. The sara am is used up here,
            // so the loop steps over it.
            shaper.AddSaraAm(c);
            ++i;
        } else if (IsLowerVowel(c)) {
            shaper.AddLowerVowel(c);
        } else if (IsUpperMark(c)) {
            shaper.AddUpperMark(c);
        } else if (c >= ' ') {
            // Codes below 0x20 are dropped without touching the state, so a mark after one still
            // joins the character before it.
            shaper.AddBase(c, next);
        }
    }
    return shaper.Glyphs();
}

}  // namespace orva
