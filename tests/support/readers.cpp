/*
 * Prints a symbol on white paper and hands that to ZXing, ZBar or libdmtx. All three get the same
 * paper, so when one reads a symbol and another does not, the difference lies in the reader and
 * not in the input.
 */
#include "tests/support/readers.h"

#include <algorithm>
#include <memory>

// ZXing's macros, and the names of two of ZBar's classes.
#undef FormatError
#undef UnsupportedError

#include <dmtx.h>
#include <zbar.h>

namespace orva {
namespace {

/// A byte a dot, 0 for black.
struct Paper {
    int width;
    int height;
    std::vector<uint8_t> grey;
};

Paper Print(const Bitmap& symbol) {
    constexpr int kQuietZone = 48;
    Paper paper{symbol.Width() + 2 * kQuietZone, symbol.Height() + 2 * kQuietZone};
    paper.grey.assign(static_cast<size_t>(paper.width) * paper.height, 0xFF);
    for (int y = 0; y < symbol.Height(); ++y) {
        for (int x = 0; x < symbol.Width(); ++x) {
            // With a margin of 48, a 10 x 10 symbol gives 106 x 106 dots, and its dot (0, 0) lands
            // at 48 * 106 + 48 = 5136.
            if (symbol.Dot(x, y)) paper.grey[(y + kQuietZone) * paper.width + x + kQuietZone] = 0;
        }
    }
    return paper;
}

template <typename Object>
auto OwnDmtx(Object* object, DmtxPassFail (*destroy)(Object**)) {
    // libdmtx's destroy functions take the address of a pointer, so the deleter passes that of its
    // own copy. A unique_ptr does not call its deleter for null.
    const auto release = [destroy](Object* owned) { destroy(&owned); };
    return std::unique_ptr<Object, decltype(release)>(object, release);
}

}  // namespace

ZXing::Result ScanWithZxing(const Bitmap& symbol, ZXing::BarcodeFormat format,
                            ZXing::DecodeHints hints) {
    const Paper paper = Print(symbol);
    // The paper holds just 0 and 255, so a fixed threshold parts them exactly. `hints` is a copy,
    // and the caller's stay as they were.
    hints.setFormats(format).setBinarizer(ZXing::Binarizer::FixedThreshold).setTryDownscale(false);
    return ZXing::ReadBarcode(
        {paper.grey.data(), paper.width, paper.height, ZXing::ImageFormat::Lum}, hints);
}

std::optional<std::string> ReadWithZxing(const std::optional<Bitmap>& symbol,
                                         ZXing::BarcodeFormat format,
                                         const ZXing::DecodeHints& hints) {
    if (!symbol) return std::nullopt;
    const ZXing::Result result = ScanWithZxing(*symbol, format, hints);
    if (!result.isValid()) return std::nullopt;
    return std::string(result.bytes().begin(), result.bytes().end());
}

std::vector<std::string> ReadWithZbar(const std::optional<Bitmap>& symbol) {
    if (!symbol) return {};
    const Paper paper = Print(*symbol);
    zbar::Image image(paper.width, paper.height, "Y800", paper.grey.data(), paper.grey.size());
    zbar::ImageScanner scanner;
    for (zbar::zbar_symbol_type_t addOn : {zbar::ZBAR_EAN2, zbar::ZBAR_EAN5}) {
        scanner.set_config(addOn, zbar::ZBAR_CFG_ENABLE, 1);
    }
    scanner.scan(image);

    std::vector<std::string> found;
    for (auto each = image.symbol_begin(); each != image.symbol_end(); ++each) {
        found.push_back(each->get_data());
    }
    // Strings of equal length come in no set order.
    std::ranges::sort(found, std::greater(), [](const std::string& data) { return data.size(); });
    return found;
}

std::optional<std::string> ReadWithDmtx(const std::optional<Bitmap>& symbol) {
    if (!symbol) return std::nullopt;
    // Declared first and so destroyed last, after the image made over its pixels.
    Paper paper = Print(*symbol);
    const auto image =
        OwnDmtx(dmtxImageCreate(paper.grey.data(), paper.width, paper.height, DmtxPack8bppK),
                dmtxImageDestroy);
    const auto decoder = OwnDmtx(dmtxDecodeCreate(image.get(), 1), dmtxDecodeDestroy);
    // A region that looks like a symbol may not decode, so the search goes on until one does or no
    // region is left.
    while (const auto region =
               OwnDmtx(dmtxRegionFindNext(decoder.get(), nullptr), dmtxRegionDestroy)) {
        const auto message = OwnDmtx(
            dmtxDecodeMatrixRegion(decoder.get(), region.get(), DmtxUndefined), dmtxMessageDestroy);
        // The counted end keeps zero bytes in the data.
        if (message) return std::string(message->output, message->output + message->outputIdx);
    }
    return std::nullopt;
}

}  // namespace orva
