#include "text/bidi.h"

#include <vector>

#include <fribidi.h>

namespace orva {
namespace {

/// Hebrew is the first script that runs from right to left.
constexpr int kFirstRightToLeftCode = 0x0590;

/// What fribidi takes for each character; brackets and isolates add a step for every other one.
constexpr int kReorderWork = 200;

bool IsReorderedKind(CharMapKind kind) {
    switch (kind) {
        case CharMapKind::kRightToLeftTable:
        case CharMapKind::kBigEndian:
        case CharMapKind::kCustomBigEndian:
        case CharMapKind::kMixed:
        case CharMapKind::kCustomMixed:
        case CharMapKind::kUtf8:
        case CharMapKind::kUtf16Be:
        case CharMapKind::kUtf16Le: return true;
        default: return false;
    }
}

/// Arabic digits run from left to right, but turn what stands between them.
bool StartsRightToLeftRun(int code) {
    return code >= kFirstRightToLeftCode &&
           (fribidi_get_bidi_type(code) & (FRIBIDI_MASK_RTL | FRIBIDI_MASK_ARABIC)) != 0;
}

}  // namespace

bool NeedsReordering(const CharMapRow& row, std::string_view text) {
    if (!IsReorderedKind(row.kind)) return false;
    while (!text.empty()) {
        const auto [code, length] = DecodeChar(row, text);
        if (StartsRightToLeftRun(code)) return true;
        text.remove_prefix(length);
    }
    return false;
}

std::optional<std::string> ReorderForDisplay(const CharMapRow& row, std::string_view text,
                                             WorkBudget& budget) {
    std::vector<FriBidiChar> logical;
    logical.reserve(text.size());
    while (!text.empty()) {
        const auto [code, length] = DecodeChar(row, text);
        logical.push_back(code);
        text.remove_prefix(length);
    }

    const int count = static_cast<int>(logical.size());
    std::vector<FriBidiChar> visual(count);
    FriBidiParType direction = FRIBIDI_PAR_LTR;
    if (!budget.Spend(int64_t{count} * (kReorderWork + count)) ||
        fribidi_log2vis(logical.data(), count, &direction, visual.data(), nullptr, nullptr,
                        nullptr) == 0) {
        return std::nullopt;
    }

    std::string codes;
    codes.reserve(2 * visual.size());
    for (FriBidiChar code : visual) {
        codes += static_cast<char>(code >> 8);
        codes += static_cast<char>(code);
    }
    return codes;
}

}  // namespace orva
