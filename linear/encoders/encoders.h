// The encoders that turn data into the dot rows of a SymbolRecord, at the record's narrow and wide
// widths. Each returns kEncoded, having appended its rows and set the record's `text`, or
// kErrorTooLong or kErrorInvalidData, having set `errorText` and appended nothing.
//
// The "check option" is the record's `option2`; a value that is not listed becomes 0. "In modules"
// marks the encoders that need a wide width of 0.
#pragma once

#include <string>
#include <string_view>

#include "linear/symbol_record.h"

namespace orva {

using SymbolEncoder = int (*)(SymbolRecord& record, std::string_view data);

// ---- two_of_five.cpp ----

/// Up to 89 digits, and with check option 1 a check digit. A leading 0 makes their count even.
int EncodeInterleaved2of5(SymbolRecord& record, std::string_view data);

/// Up to 45 digits.
int EncodeIndustrial2of5(SymbolRecord& record, std::string_view data);
int EncodeIata2of5(SymbolRecord& record, std::string_view data);

/// Up to 80 digits.
int EncodeMatrix2of5(SymbolRecord& record, std::string_view data);
int EncodeDataLogic2of5(SymbolRecord& record, std::string_view data);

/// Interleaved 2 of 5 of the digits, padded with zeros to 13 (Identcode: 11), and a check digit.
int EncodeLeitcode(SymbolRecord& record, std::string_view data);
int EncodeIdentcode(SymbolRecord& record, std::string_view data);
int EncodeItf14(SymbolRecord& record, std::string_view data);

// ---- codabar.cpp, code11.cpp, code93.cpp ----

/// Up to 60 characters, of which the first and the last are the start and the stop: A to D or *.
int EncodeCodabar(SymbolRecord& record, std::string_view data);

/// Up to 121 digits and dashes. Check option 1 adds the check character C, 2 adds C and K.
int EncodeCode11(SymbolRecord& record, std::string_view data);

/// The check characters at the end of a Code 93 symbol and of its text.
constexpr int kCode93Checks = 2;

/// ASCII that takes up to 107 symbol characters. In modules.
int EncodeCode93(SymbolRecord& record, std::string_view data);

/// Reads "&", "'", "(" and ")" as Code 93's shifts ($), (%), (/) and (+): each makes one byte with
/// the letter after it.
std::string DecodeCode93ShiftPairs(std::string_view data);

// ---- code39.cpp ----

/// Up to 74 characters (Symbology::kLogmars: 59, always checked). Check option 1 adds the
/// modulo-43 character. With Symbology::kCode39 the text stands between asterisks.
int EncodeCode39(SymbolRecord& record, std::string_view data);

/// ASCII that takes up to 74 Code 39 characters.
int EncodeCode39Extended(SymbolRecord& record, std::string_view data);

/// The German Pharmazentralnummer, up to 6 digits, in Code 39.
int EncodePzn(SymbolRecord& record, std::string_view data);

/// The Italian pharmaceutical code, up to 8 digits, in Code 39.
int EncodeCode32(SymbolRecord& record, std::string_view data);

// ---- plessey.cpp, telepen.cpp ----

/// Up to 65 hexadecimal digits, in capitals.
int EncodePlessey(SymbolRecord& record, std::string_view data);

/// Digits. The check options 0 to 4 select the five encoders below, in their order.
int EncodeMsi(SymbolRecord& record, std::string_view data);

/// Up to 55 digits, or 18 with a modulo-10 check. A modulo-11 check of 10 takes two digits.
int EncodeMsiPlain(SymbolRecord& record, std::string_view data);
int EncodeMsiMod10(SymbolRecord& record, std::string_view data);
int EncodeMsiMod10Mod10(SymbolRecord& record, std::string_view data);
int EncodeMsiMod11(SymbolRecord& record, std::string_view data);
int EncodeMsiMod11Mod10(SymbolRecord& record, std::string_view data);

/// Up to 30 bytes from 0 to 126.
int EncodeTelepen(SymbolRecord& record, std::string_view data);

/// Up to 60 digits, in pairs after a leading 0 has made their count even. A pair may end in X.
int EncodeTelepenNumeric(SymbolRecord& record, std::string_view data);

// ---- postnet.cpp: no text ----

/// Up to 38 digits, in two rows: the long bars, then all bars. Bars are a wide width apart.
int EncodePostnet(SymbolRecord& record, std::string_view data);
int EncodePlanet(SymbolRecord& record, std::string_view data);

/// Their bars as 'L' (long) and 'S' (short), with the check digit and the frame.
int BuildPostnetPattern(SymbolRecord& record, std::string_view data, std::string& letters);
int BuildPlanetPattern(SymbolRecord& record, std::string_view data, std::string& letters);

/// The Facing Identification Mark A, B, C or D.
int EncodeFim(SymbolRecord& record, std::string_view data);

// ---- intelligent_mail.cpp, four_state.cpp: the rows of PlotFourStateBars, and no text ----

constexpr int kIntelligentMailBars = 65;

/// A tracking code of 20 digits, the second at most 4; then, after a "-", up to 11 routing digits.
int EncodeIntelligentMail(SymbolRecord& record, std::string_view data);

/// The Royal Mail 4-State Customer Code: up to 120 digits and letters.
int EncodeRm4scc(SymbolRecord& record, std::string_view data);

/// Up to 18 of the same characters, without start, check or stop.
int EncodeKix(SymbolRecord& record, std::string_view data);

/// Up to 50 bars, given as D (descender), A (ascender), F (full) and T (tracker).
int EncodeDaft(SymbolRecord& record, std::string_view data);

// ---- gs1_128.cpp: in modules ----

/// Up to 160 bytes as VerifyGs1Data takes them, or with InputMode::kGs1 as it leaves them, that
/// need at most 80 symbol characters. For the linear part of a composite symbol,
/// Symbology::kGs1_128Composite puts a separator row above, and `option1` adds the linkage
/// character: 1 for CC-A, 2 for CC-B, 3 for CC-C.
int EncodeGs1_128(SymbolRecord& record, std::string_view data);

/// GS1-128 of AI 01: the first 13 digits, padded with zeros, and their check digit.
int EncodeEan14(SymbolRecord& record, std::string_view data);

// ---- code49.cpp ----

/// ASCII that takes up to 49 codewords, in 2 to 8 rows. With InputMode::kGs1 the symbol begins with
/// FNC1, and "[" stands for FNC1. In modules; no text.
int EncodeCode49(SymbolRecord& record, std::string_view data);

// ---- channel_code.cpp, pharmacode.cpp, position_codes.cpp ----

/// A number in 3 to 8 channels: the check option, or else one more than its digits. In modules.
int EncodeChannelCode(SymbolRecord& record, std::string_view data);

/// A number from 3 to 131070. In modules; no text.
int EncodePharmacode(SymbolRecord& record, std::string_view data);

/// A number from 4 to 64570080, in two rows of one-dot bars and spaces. No text.
int EncodePharmacodeTwoTrack(SymbolRecord& record, std::string_view data);

/// Up to 6 digits, padded with zeros, and a check digit. In modules.
int EncodeKoreaPost(SymbolRecord& record, std::string_view data);

/// The collating marks of bookbinding: up to 90 digits. In modules; no text.
int EncodeFlattermarken(SymbolRecord& record, std::string_view data);

}  // namespace orva
