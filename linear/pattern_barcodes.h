// The barcode types whose encoder builds their dots in a SymbolRecord. A draw function refuses
// what its encoder does, any symbol that exceeds the canvas, and a `wide` that breaks its
// WideRule: kWiderOrZero unless it says otherwise. It has then drawn nothing. Its size function
// reports the same size, but counts the line only if SizeIncludesReadableLine.
#pragma once

#include "linear/barcode_params.h"

namespace orva {

bool DrawCodabar(BarcodeParams& params);
bool MeasureCodabar(BarcodeParams& params);

/// `variant` check characters, 0 to 2. The line shows them in family mode 2 only.
bool DrawCode11(BarcodeParams& params);
bool MeasureCode11(BarcodeParams& params);

/// Variant 1 adds a check digit.
bool DrawInterleaved2of5(BarcodeParams& params);
bool MeasureInterleaved2of5(BarcodeParams& params);

bool DrawIndustrial2of5(BarcodeParams& params);
bool MeasureIndustrial2of5(BarcodeParams& params);

bool DrawIata2of5(BarcodeParams& params);
bool MeasureIata2of5(BarcodeParams& params);

/// Family mode 2 takes the data through DecodeCode93ShiftPairs, and with variant 1 shows the check
/// characters in the line. Ignores `wide`.
bool DrawCode93(BarcodeParams& params);
bool MeasureCode93(BarcodeParams& params);

bool DrawIdentcode(BarcodeParams& params);
bool MeasureIdentcode(BarcodeParams& params);

bool DrawLeitcode(BarcodeParams& params);
bool MeasureLeitcode(BarcodeParams& params);

/// Ignores `wide`.
bool DrawEan14(BarcodeParams& params);
bool MeasureEan14(BarcodeParams& params);

/// `variant` is EncodeMsi's check option. The line shows no check digits.
bool DrawMsi(BarcodeParams& params);
bool MeasureMsi(BarcodeParams& params);

bool DrawPlessey(BarcodeParams& params);
bool MeasurePlessey(BarcodeParams& params);

/// Variant 1 is numeric Telepen.
bool DrawTelepen(BarcodeParams& params);
bool MeasureTelepen(BarcodeParams& params);

/// Bars are `narrow` dots wide and `wide` dots apart, as WideRule::kGap.
bool DrawPostnet(BarcodeParams& params);
bool MeasurePostnet(BarcodeParams& params);

/// As POSTNET, but `narrow` dots apart in family modes 1 to 3.
bool DrawPlanet(BarcodeParams& params);
bool MeasurePlanet(BarcodeParams& params);

/// Bars are 1.5 times `narrow` apart, whatever `wide` is. The size function reports 65 bars, each
/// with its space, and no line, whatever the data.
bool DrawIntelligentMail(BarcodeParams& params);
bool MeasureIntelligentMail(BarcodeParams& params);

/// Never has a line. Takes any `wide` that is not negative.
bool DrawFim(BarcodeParams& params);
bool MeasureFim(BarcodeParams& params);

}  // namespace orva
