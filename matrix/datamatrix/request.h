// What the two Data Matrix encoders are asked for, and how they answer.
#pragma once

#include <string_view>

namespace orva {

// ECC type codes.
constexpr int kDataMatrixEcc000 = 0;
constexpr int kDataMatrixEcc050 = 3;
constexpr int kDataMatrixEcc080 = 6;
constexpr int kDataMatrixEcc100 = 8;
constexpr int kDataMatrixEcc140 = 12;
constexpr int kDataMatrixEcc200 = 26;

struct DataMatrixRequest {
    std::string_view data;
    int eccType = kDataMatrixEcc200;
    int rows = 0;     ///< In modules; 0 for any.
    int columns = 0;  ///< In modules; 0 for any.

    // ECC 200 only.
    bool rectangular = false;  ///< Permits none but the six rectangular sizes.
    int escapeChar = 0;        ///< The byte that opens an escape sequence; 0 for none.

    // ECC 000-140 only.
    int formatId = 1;       ///< The character set and its packing.
    bool mirrored = false;  ///< Mirrors the data area about its rising diagonal.
    int borderWidth = 1;    ///< Of the two solid bars, in modules: 1 to 15, and 0 means 1.
};

enum class DataMatrixStatus {
    kOk = 0,
    kLongFormat = 1016,  ///< Formats 11 to 17, which have a 14-bit length field.
    kNoData = 1022,
    kTooMuchData = 1024,
    kBadData = 1025,  ///< A bad escape sequence, or a character outside the format.
    kSizeBelowRange = 1026,
    kTooManyBits = 1027,
    kSizeTooSmall = 1028,
    kTooTall = 1029,
    kTooWide = 1030,
    kUnequalParity = 1031,
    kNoSuchSize = 1032,  ///< In ECC 200 also: no permitted size holds the data.
    kSizeAboveRange = 1033,
    kUnsupportedEccType = 1041,
    kBorderTooWide = 1051,
    kFormatOutOfRange = 2011,
    kUndefinedFormat = 2013,
    kEccTypeOutOfRange = 2041,
    kUnsupported = 5299,
};

constexpr bool Failed(DataMatrixStatus status) {
    return status != DataMatrixStatus::kOk;
}

}  // namespace orva
