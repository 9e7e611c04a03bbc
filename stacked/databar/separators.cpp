#include "stacked/databar/separators.h"

#include "stacked/databar/characters.h"

namespace orva {
namespace {

constexpr int kLightEndModules = 4;

/// A finder's separator has a pattern of its own along the finder's three wide elements, and not
/// along the two narrow ones at its end.
constexpr size_t kWideElements = 3;
constexpr int kWideModules = 13;

/// The index of a finder's first wide element in its row.
size_t FirstWideElement(const FinderPlace& finder) {
    return finder.first + (finder.mirrored ? std::tuple_size_v<DataBarFinder> - kWideElements : 0);
}

/// Two modules, the first of them dark or light.
void AppendGuard(BitWriter& modules, bool darkFirst) {
    modules.Append(darkFirst ? 0b10 : 0b01, kDataBarGuardModules);
}

/// The modules of a row with guards, printed forward.
BitWriter ModulesOf(const RowSpec& row) {
    BitWriter modules(CountRowModules(row));
    bool dark = !row.whiteFirst;
    AppendGuard(modules, dark);
    for (int width : row.elements) {
        modules.AppendRun(dark, width);
        dark = !dark;
    }
    AppendGuard(modules, dark);
    return modules;
}

/// Dark, light, dark, ...
void AppendAlternating(BitWriter& modules, int count) {
    constexpr uint32_t kAlternating = 0xAAAA;
    modules.Append(kAlternating >> (16 - count), count);
}

/// The separator along a finder's wide elements, the first of them `dark` or light.
void AppendFinderSeparator(BitWriter& modules, std::span<const uint8_t> wide, bool dark) {
    // The plain rule would put the one dark module right beside the finder's only light one.
    constexpr uint32_t kAlongNarrowSpace = 0b0000000000100;
    if (dark && wide[1] == 1) return modules.Append(kAlongNarrowSpace, kWideModules);

    for (int width : wide) {
        if (dark) {
            modules.AppendRun(false, width);
        } else {
            AppendAlternating(modules, width);
        }
        dark = !dark;
    }
}

/// `modules`, with their ends made light, as the separator for `row`.
RowSpec SeparatorOf(const DataBarParams& params, const RowSpec& row, const BitWriter& modules) {
    const int end = modules.Size() - kLightEndModules;
    return {.elements = ElementsOfModules(modules, kLightEndModules, end, kLightEndModules),
            .height = params.separatorHeight,
            .leftPad = row.leftPad,
            .reverse = row.reverse};
}

}  // namespace

RowSpec MakeDataBarSeparatorRow(const DataBarParams& params, const RowSpec& row,
                                std::span<const FinderPlace> finders) {
    const std::span<const uint8_t> elements = row.elements;
    BitWriter modules(CountRowModules(row));
    modules.AppendRun(false, kDataBarGuardModules);
    bool dark = !row.whiteFirst;
    for (size_t at = 0; at < elements.size(); dark = !dark) {
        // Three elements or one: the colour changes either way.
        if (!finders.empty() && at == FirstWideElement(finders.front())) {
            AppendFinderSeparator(modules, elements.subspan(at, kWideElements), dark);
            finders = finders.subspan(1);
            at += kWideElements;
        } else {
            modules.AppendRun(!dark, elements[at++]);
        }
    }
    modules.AppendRun(false, kDataBarGuardModules);
    return SeparatorOf(params, row, modules);
}

RowSpec MakeLimitedSeparator(const DataBarParams& params, const RowSpec& row) {
    RowSpec complement = row;
    complement.whiteFirst = !row.whiteFirst;
    return SeparatorOf(params, row, ModulesOf(complement));
}

RowSpec MakeStackedMiddleSeparator(const DataBarParams& params, const RowSpec& top,
                                   const RowSpec& bottom) {
    const BitWriter above = ModulesOf(top);
    const BitWriter below = ModulesOf(bottom);
    BitWriter modules(above.Size());
    bool dark = false;
    for (int i = 0; i < above.Size(); ++i) {
        dark = above.Read(i, 1) == below.Read(i, 1) ? above.Read(i, 1) == 0 : !dark;
        modules.Append(dark, 1);
    }
    return SeparatorOf(params, top, modules);
}

RowSpec MakeAlternatingSeparator(const DataBarParams& params, int modules) {
    const int left = kLightEndModules + 1;
    const int right = kLightEndModules + modules % 2;
    ElementWidths elements(modules - left - right + 2, 1);
    elements.front() = left;
    elements.back() = right;
    return {.elements = std::move(elements), .height = params.separatorHeight};
}

}  // namespace orva
