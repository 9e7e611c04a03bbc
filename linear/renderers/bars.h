// What the renderers share: a row of bars that is built once in dots and then painted.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/ascii.h"
#include "core/bit_writer.h"
#include "core/paint.h"
#include "linear/barcode_params.h"
#include "linear/width_digits.h"

namespace orva {

/// Bars and spaces in turn, beginning with a bar.
class BarSequence {
public:
    explicit BarSequence(int expectedDots) : dots_(expectedDots) {}

    void AppendElement(int dots) {
        dots_.AppendRun(barIsNext_, dots);
        barIsNext_ = !barIsNext_;
    }

    /// One element for each digit of `widths`, that many modules wide.
    void AppendModules(std::string_view widths, int moduleWidth) {
        for (char width : widths) AppendElement(DigitValue(width) * moduleWidth);
    }

    /// Passes over the same elements, leaving their bars out.
    void SkipModules(std::string_view widths, int moduleWidth) {
        dots_.AppendRun(false, CountModules(widths) * moduleWidth);
        if (widths.size() % 2) barIsNext_ = !barIsNext_;
    }

    /// One element for each character of `pattern`: '1' narrow, any other wide.
    void AppendNarrowWide(std::string_view pattern, int narrow, int wide, int spaceGain = 0) {
        for (char width : pattern) {
            AppendElement((width == '1' ? narrow : wide) + (barIsNext_ ? 0 : spaceGain));
        }
    }

    /// Sets the bars' dots, whatever the blit mode, from `corner` of the upright symbol on.
    void Paint(const BarcodeParams& params, Point corner, int height) const {
        PaintBars({params.target, params.rotation}, dots_.Bytes(),
                  {corner.x, corner.y, dots_.Size(), height});
    }

private:
    BitWriter dots_;
    bool barIsNext_ = true;
};

/// Sets `outWidth` and `outHeight` to those of bars `length` dots long. Returns false, with
/// nothing set, when they would not fit the canvas.
bool ReportBars(BarcodeParams& params, int64_t length);

/// The same for bars made of so many narrow and wide elements. A negative narrow width, and a wide
/// width that breaks `rule`, are refused.
bool ReportBars(BarcodeParams& params, WideRule rule, int64_t narrowCount, int64_t wideCount);

/// DrawHumanReadable for the types whose line is never above the bars, is centred by the
/// difference of the halves, and has no size of its own in the out fields.
void DrawLineBelow(BarcodeParams& params, std::string_view text, int alignment, int gap);

}  // namespace orva
