// The record in which an encoder builds its symbol as rows of dots.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orva {

// An encoder's results.
constexpr int kEncoded = 0;
constexpr int kErrorTooLong = 5;
constexpr int kErrorInvalidData = 6;

enum class Symbology : int {
    kCode11 = 1,
    kInterleaved2of5 = 3,
    kIata2of5 = 4,
    kIndustrial2of5 = 7,
    kCode39 = 8,
    kCodabar = 18,
    kCode128 = 20,
    kLeitcode = 21,
    kIdentcode = 22,
    kCode49 = 24,
    kCode93 = 25,
    kTelepen = 32,
    kPostnet = 40,
    kMsi = 47,
    kFim = 49,
    kLogmars = 50,
    kPharmacode = 51,
    kPdf417 = 55,
    kPdf417Truncated = 56,
    kEan14 = 72,
    kCodablockF = 74,
    kPlanet = 82,
    kMicroPdf417 = 84,
    kIntelligentMail = 85,
    kPlessey = 86,
    kHibcCode39 = 99,
    kGs1_128Composite = 131,
    kTlc39 = 256,
};

enum class InputMode : int { kBytes = 0, kGs1 = 2 };

struct SymbolRecord {
    Symbology symbology = Symbology::kCode128;
    int outputOptions = 0;
    int narrow = 2;  ///< The dots of a narrow element, or of a module.
    int wide = 0;    ///< The dots of a wide element; 0 makes width digits count modules.
    // Each encoder says what it reads in these.
    int option1 = -1;
    int option2 = 0;
    InputMode inputMode = InputMode::kBytes;

    std::string text;       ///< For the human-readable line.
    std::string errorText;  ///< Why the encoder refused.
    int rows = 0;
    int width = 0;                 ///< Of the widest row, in dots.
    std::vector<uint8_t> bitArea;  ///< The rows back to back, each from a byte boundary.
    std::vector<int> rowStart;     ///< Where each row begins in `bitArea`.
};

/// An empty record.
SymbolRecord CreateSymbol(Symbology symbology, int narrow, int wide = 0);

/// Drops the rows and both texts, and keeps the settings.
void ClearSymbol(SymbolRecord& record);

/// Leaves `errorText` in the record and returns `result`.
int RefuseSymbol(SymbolRecord& record, int result, std::string_view errorText);

/// Appends `count` rows of `dots` clear dots. Returns kErrorTooLong, and appends nothing, when
/// they would be wider than the canvas, `narrow` is below 1 or `wide` is negative.
[[nodiscard]] int AppendBlankRows(SymbolRecord& record, int count, int64_t dots);

/// Appends a row, or fails as AppendBlankRows does. `pattern` has a width digit for each element,
/// bar first. With a wide width, "1" is a narrow element and any other digit a wide one; without,
/// a digit counts narrow widths.
[[nodiscard]] int ExpandPattern(SymbolRecord& record, std::string_view pattern);

/// The dots of one of the record's rows, until the next row is appended.
std::span<const uint8_t> SymbolRow(const SymbolRecord& record, int row);
std::span<uint8_t> SymbolRow(SymbolRecord& record, int row);

// Single dots. One that lies outside its row's bytes is clear and stays so.
bool GetSymbolModule(const SymbolRecord& record, int row, int x);
void SetSymbolModule(SymbolRecord& record, int row, int x);
void ClearSymbolModule(SymbolRecord& record, int row, int x);

}  // namespace orva
