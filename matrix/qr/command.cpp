/*
 * Parses a command into `state` and has the symbol built from it. The reader moves only forward,
 * so the steps must follow the order of the command: options, mode byte, then either segments
 * written out by hand or plain data to be segmented automatically. Encoding leaves its result in
 * `state.masked`, which is then repacked from strips into the rows of a bitmap. A command that
 * fails midway has already changed part of `state`.
 */
#include "matrix/qr/command.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/ascii.h"
#include "core/bits.h"
#include "matrix/qr/encodation.h"
#include "matrix/qr/segmentation.h"
#include "matrix/qr/symbol.h"

namespace orva {
namespace {

// The length is given because the NUL inside the literal would otherwise end the view early.
constexpr std::string_view kSegmentEnds("!\n\0", 3);
constexpr int kByteCountDigits = 4;

/// What is left of a command. Past its end it reads as NULs.
struct CommandReader {
    std::string_view rest;

    char Peek() const { return rest.empty() ? '\0' : rest.front(); }

    /// At most `count` bytes.
    std::string_view Take(size_t count) {
        const std::string_view taken = rest.substr(0, count);
        // `count` can exceed what is left, as when TakeToSegmentEnd passes npos for a segment
        // without an end byte.
        rest.remove_prefix(taken.size());
        return taken;
    }

    char Next() {
        const char next = Peek();
        Take(1);
        return next;
    }

    std::string_view TakeToSegmentEnd() { return Take(rest.find_first_of(kSegmentEnds)); }
};

QrLevel LevelOf(char letter) {
    switch (ToUpper(letter)) {
        case 'L': return QrLevel::kL;
        case 'Q': return QrLevel::kQ;
        case 'H': return QrLevel::kH;
        default: return QrLevel::kM;
    }
}

QrMode ModeOf(char letter) {
    switch (ToUpper(letter)) {
        case 'N': return QrMode::kNumeric;
        case 'B': return QrMode::kByte;
        case 'K': return QrMode::kKanji;
        default: return QrMode::kAlphanumeric;
    }
}

/// Reads up to the mode byte.
bool ReadOptions(QrEncoderState& state, CommandReader& reader) {
    // The byte's value is the model, so 1 and not the digit '1'. An empty command reads as model 0
    // and fails below.
    state.model = QrModel{reader.Next()};
    state.append.reset();
    if (ToUpper(reader.Peek()) == kQrAppendLetter) {
        reader.Next();
        // Braced initialisers run from left to right, so the symbol byte is read before the parity
        // byte.
        state.append = {.symbol = Byte(reader.Next()), .parity = Byte(reader.Next())};
    }
    state.level = LevelOf(reader.Next());
    // Without a digit nothing is taken, and the byte is left for ReadSegments as the mode.
    state.mask = IsDigit(reader.Peek()) ? DigitValue(reader.Next()) : kQrAutomaticMask;
    return state.model == QrModel::k1 || state.model == QrModel::k2;
}

/// Reads from a segment's letter up to the byte that ends it. Nothing for a bad segment.
std::optional<QrSegment> ReadQrManualSegment(CommandReader& reader) {
    QrSegment segment{.mode = ModeOf(reader.Next())};
    if (segment.mode == QrMode::kByte) {
        const std::string_view count = reader.Take(kByteCountDigits);
        if (CountLeadingDigits(count) < kByteCountDigits) return std::nullopt;
        // Counted data may contain segment ends: B0003a!b! gives a!b, and the last ! ends the
        // segment.
        segment.data = reader.Take(DecimalValue(count));
        reader.TakeToSegmentEnd();
    } else {
        segment.data = reader.TakeToSegmentEnd();
    }
    if (!IsValidQrSegment(segment)) return std::nullopt;
    return segment;
}

/// Returns the number of characters in the segments, or nothing when one is bad.
std::optional<int> ReadManualSegments(QrEncoderState& state, CommandReader& reader) {
    int characters = 0;
    while (reader.Peek() != '\0') {
        const std::optional<QrSegment> segment = ReadQrManualSegment(reader);
        if (!segment) return std::nullopt;
        state.segments.push_back(*segment);
        characters += static_cast<int>(segment->data.size());
        // Takes the end byte. After '!' or a newline the loop looks for another segment; at the
        // end of the command Peek gives NUL, so a trailing '!' adds no empty one.
        if (reader.Next() == '\0') break;
    }
    return characters;
}

void ResetQrSegments(QrEncoderState& state) {
    constexpr int kUsualSegments = 16;
    // ReadManualSegments appends, so segments from an earlier command have to go first.
    state.segments.clear();
    state.segments.reserve(kUsualSegments);
}

/// Reads from the mode byte on.
bool ReadSegments(QrEncoderState& state, CommandReader& reader) {
    const char mode = ToUpper(reader.Next());
    // The comma is a separator only after a letter: A,12 leaves 12 as the data.
    if (IsUpper(mode) && reader.Peek() == ',') reader.Next();

    ResetQrSegments(state);
    const std::optional<int> characters = mode == kQrManualLetter
                                              ? ReadManualSegments(state, reader)
                                              : SegmentQrAuto(state.segments, reader.rest);
    return characters && *characters <= kMaxQrCharacters &&
           std::ssize(state.segments) <= kMaxQrSegments;
}

Bitmap WriteQrModuleRows(const QrMatrix& symbol) {
    Bitmap rows(symbol.Size(), symbol.Size());
    std::array<uint8_t, QrMatrix::kStripWidth / 8> bytes{};
    for (int strip = 0; strip < symbol.StripCount(); ++strip) {
        const int offset = strip * bytes.size();
        // The last strip can be wider than the rest of the row, so the copy stops at the stride.
        const int count = std::min<int>(bytes.size(), rows.Stride() - offset);
        for (int y = 0; y < symbol.Size(); ++y) {
            StoreWord(bytes.data(), symbol.Strip(strip)[y]);
            std::copy_n(bytes.begin(), count, rows.Row(y) + offset);
        }
    }
    return rows;
}

}  // namespace

QrStatus EncodeQrFromCommand(QrEncoderState& state, std::string_view command) {
    CommandReader reader{command};
    if (!ReadOptions(state, reader) || !ReadSegments(state, reader)) return QrStatus::kFailed;
    if (EncodeQrSymbol(state) == kNoQrVersion) return QrStatus::kFailed;
    state.rows = WriteQrModuleRows(state.masked);
    return QrStatus::kEncoded;
}

}  // namespace orva
