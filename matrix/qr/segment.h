// QR Code's modes and the characters that each can write.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/ascii.h"

namespace orva {

/// Each of the first three can write all that those before it can.
enum class QrMode : int { kNumeric, kAlphanumeric, kByte, kKanji };

/// A stretch of the data that is written in one mode. A Kanji character is two Shift-JIS bytes.
struct QrSegment {
    QrMode mode = QrMode::kNumeric;
    std::string_view data;

    bool operator==(const QrSegment&) const = default;
};

constexpr std::string_view kQrAlphanumerics = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ $%*+-./:";

/// Each byte's place in kQrAlphanumerics, or -1.
inline constexpr auto kQrAlphanumericValues = [] {
    std::array<int8_t, 256> values{};
    values.fill(-1);
    int8_t value = 0;
    for (char c : kQrAlphanumerics) values[Byte(c)] = value++;
    return values;
}();

/// The densest mode that writes `c` unchanged; never Kanji.
constexpr QrMode ClassifyQrChar(char c) {
    if (IsDigit(c)) return QrMode::kNumeric;
    return kQrAlphanumericValues[Byte(c)] >= 0 ? QrMode::kAlphanumeric : QrMode::kByte;
}

}  // namespace orva
