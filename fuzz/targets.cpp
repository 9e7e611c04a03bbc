// Feeds the exports arbitrary arguments. Numbers come off the end of an input; the rest is the
// data.

#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include "examples/samples.h"
#include "orva.h"

using Input = FuzzedDataProvider;

namespace {

// Larger than ORVA_MAX_WIDTH and ORVA_MAX_HEIGHT, so a call that returns 0 without storing a size
// fails the bounds check, too.
constexpr uint32_t kUntouched = 0xDEADBEEF;

constexpr std::array kFonts = {"0", "1", "2",  "3",  "4",         "5",      "6",
                               "7", "8", "@0", "@9", "ROMAN.TTF", "missing"};
constexpr std::array kCodePages = {"USA",  "GER",    "437",   "850", "864", "1252", "1255", "1256",
                                   "1258", "8859-6", "UTF-8", "950", "936", "932",  "949",  "none"};

// Aborts instead of returning an error, because libFuzzer reports an abort as a crash and keeps
// the input that led to it.
void Require(bool condition, const char* promise) {
    if (condition) return;
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

/// Draws twice: into a buffer that holds anything, then into one of exactly the reported size (or
/// of no size after a failure), where AddressSanitizer sees any byte too many.
void CheckCall(const std::function<int(uint8_t*, uint32_t*, uint32_t*)>& call) {
    // Static because 37.5 million bytes would overflow a usual stack. It must be all zero at the
    // start of each check: elements are OR-ed in, and the dots are compared below with those drawn
    // into a zeroed vector.
    static std::array<uint8_t, ORVA_MAX_BUFFER_SIZE> roomy;
    uint32_t width = kUntouched;
    uint32_t height = kUntouched;
    const int result = call(roomy.data(), &width, &height);
    if (result == 0) {
        Require(width <= ORVA_MAX_WIDTH && height <= ORVA_MAX_HEIGHT, "the size is within bounds");
    } else {
        Require(result == -1 && width == kUntouched && height == kUntouched, "-1 stores no size");
    }

    // Rows are padded to whole bytes: 9 dots by 3 rows take 3 * ((9 + 7) / 8) = 6 bytes.
    const size_t size = result == 0 ? size_t{height} * ((width + 7) / 8) : 0;
    std::vector<uint8_t> exact(size);
    // Null sizes are allowed, so the second call covers that case as well.
    Require(call(exact.data(), nullptr, nullptr) == result, "a call repeats its result");
    Require(size == 0 || std::memcmp(exact.data(), roomy.data(), size) == 0,
            "a call repeats its dots");
    // Clears just the bytes of the element, which is far cheaper than the whole buffer for each
    // input. After a failure size is 0 and nothing is cleared, which relies on -1 leaving the
    // buffer untouched.
    std::memset(roomy.data(), 0, size);
}

/// Mostly small, so that the encoders are reached, but any value can come.
int32_t Number(Input& input) {
    // The first byte picks the range: half of its values give 0 to 15, a quarter 0 to 255, 48 of
    // 256 give -2048 to 2047, and the last 16 any int32_t. So 200 reads two more bytes and divides
    // them by 16.
    const int first = input.ConsumeIntegral<uint8_t>();
    if (first < 128) return first % 16;
    if (first < 192) return input.ConsumeIntegral<uint8_t>();
    if (first < 240) return input.ConsumeIntegral<int16_t>() / 16;
    return input.ConsumeIntegral<int32_t>();
}

template <size_t kCount>
std::array<int32_t, kCount> Numbers(Input& input) {
    std::array<int32_t, kCount> numbers{};
    for (int32_t& number : numbers) number = Number(input);
    return numbers;
}

// Seven times in eight a whole number; otherwise any bit pattern, which includes NaN, infinities
// and negative zero.
float Multiplier(Input& input) {
    if (input.ConsumeIntegral<uint8_t>() < 224) return static_cast<float>(Number(input));
    return std::bit_cast<float>(input.ConsumeIntegral<uint32_t>());
}

/// The rest of the input, now and then repeated to reach the limits of length.
std::string Data(Input& input) {
    // One value in 256 asks for repeats. The remainder lies between -255 and 255, and a negative
    // one adds nothing. With 255 repeats, 300 bytes become 76800, past the limit of 65535.
    const int repeats = input.ConsumeIntegral<uint8_t>() == 0xFF ? Number(input) % 256 : 0;
    const std::string once = input.ConsumeRemainingBytesAsString();
    std::string data = once;
    for (int i = 0; i < repeats; ++i) data += once;
    return data;
}

/// For the exports that take `kCount` numbers and then the data, after any `leading` arguments.
template <size_t kCount, typename Export, typename... Leading>
void FuzzExport(Input& input, Export function, Leading... leading) {
    // The numbers must be read before Data, which uses up the input.
    const auto numbers = Numbers<kCount>(input);
    const std::string data = Data(input);
    CheckCall([&](uint8_t* buffer, uint32_t* width, uint32_t* height) {
        const auto call = [&](auto... each) {
            return function(buffer, width, height, leading..., each..., data.c_str());
        };
        // Spreads the array into separate arguments; with a kCount of 0 the export gets only the
        // leading ones and the data.
        return std::apply(call, numbers);
    });
}

struct TextStyle {
    const char* codePage;
    float xMul;
    float yMul;
};

TextStyle PickStyle(Input& input) {
    // The resolution outlives a call, so each input sets its own. Otherwise a result would depend
    // on the inputs before it and could not be reproduced alone.
    SetResolution(input.ConsumeIntegralInRange(0, 2));
    // A braced list is evaluated from left to right, so the same input always gives the same
    // style.
    return {input.PickValueInArray(kCodePages), Multiplier(input), Multiplier(input)};
}

/// The rest of the input as a font file called `name`.
void FuzzFontFile(Input& input, const char* name) {
    const TextStyle style = PickStyle(input);
    std::string text(input.ConsumeIntegralInRange(0, 12), ' ');
    for (char& c : text) c = input.ConsumeIntegral<char>();
    const std::string contents = input.ConsumeRemainingBytesAsString();

    // One format is known by its whole name, so the file has a folder to itself.
    const auto folder = std::filesystem::absolute("font-" + std::to_string(getpid()));
    // The process id in the name keeps fuzzers that run side by side out of each other's files.
    std::filesystem::create_directory(folder);
    std::filesystem::current_path(folder);
    // The temporary stream closes at the end of this statement, so the contents are on file before
    // ORVA_TEXT opens it.
    std::ofstream(name, std::ios::binary) << contents;
    CheckCall([&](uint8_t* buffer, uint32_t* width, uint32_t* height) {
        return ORVA_TEXT(buffer, width, height, style.codePage, name, style.xMul, style.yMul,
                         text.c_str());
    });
    // Step out before removing the folder: the next input derives its own folder from the current
    // path.
    std::filesystem::current_path(folder.parent_path());
    std::filesystem::remove_all(folder);
}

}  // namespace

void FuzzText(Input& input) {
    const TextStyle style = PickStyle(input);
    FuzzExport<0>(input, ORVA_TEXT, style.codePage, input.PickValueInArray(kFonts), style.xMul,
                  style.yMul);
}

void FuzzBlock(Input& input) {
    const TextStyle style = PickStyle(input);
    const char* font = input.PickValueInArray(kFonts);
    const auto size = Numbers<2>(input);
    // Gives ORVA_BLOCK the shape that CheckCall expects. The block reports no size, so the
    // requested one is stored on its behalf, but only after success, as the check for untouched
    // sizes demands. The second call passes nulls, hence the test.
    const auto block = [&](uint8_t* buffer, uint32_t* width, uint32_t* height, auto... layout) {
        const int result = ORVA_BLOCK(buffer, size[0], size[1], style.codePage, font, style.xMul,
                                      style.yMul, layout...);
        if (result == 0 && width && height) {
            *width = size[0];
            *height = size[1];
        }
        return result;
    };
    // The three numbers are lineSpacing, align and fit.
    FuzzExport<3>(input, block);
}

void FuzzBitmapFont(Input& input) {
    // None of these names ends in ".TTF" or ".TTC", so the file is not taken for a scalable font.
    FuzzFontFile(input, input.PickValueInArray({"font", "font.BF1", "font.VF1", "font.BF2", "K"}));
}

void FuzzTrueTypeFont(Input& input) {
    FuzzFontFile(input, input.PickValueInArray({"font.TTF", "font.TTC"}));
}

void FuzzBarcode(Input& input) {
    // Takes the type from the samples, since random bytes would hardly ever spell a known keyword.
    FuzzExport<4>(input, ORVA_BARCODE, input.PickValueInArray(kBarcodeSamples).type);
}

void FuzzCodablock(Input& input) {
    FuzzExport<2>(input, ORVA_CODABLOCK);
}

void FuzzMicroPdf417(Input& input) {
    FuzzExport<3>(input, ORVA_MPDF417);
}

void FuzzPdf417(Input& input) {
    FuzzExport<8>(input, ORVA_PDF417);
}

void FuzzTlc39(Input& input) {
    FuzzExport<5>(input, ORVA_TLC39);
}

void FuzzDataBar(Input& input) {
    FuzzExport<4>(input, ORVA_RSS, input.PickValueInArray(kDataBarSamples).type);
}

void FuzzQrCode(Input& input) {
    // The letters for level and mode are numbers here, too: 'M' is 77, which Number reaches
    // through its wider ranges.
    FuzzExport<6>(input, ORVA_QRCODE);
}

void FuzzDataMatrix(Input& input) {
    FuzzExport<7>(input, ORVA_DMATRIX);
}

void FuzzMaxiCode(Input& input) {
    SetResolution(input.ConsumeIntegralInRange(0, 2));
    const auto numbers = Numbers<3>(input);
    // Taken before the data and limited to 24 bytes, so that the rest is left for the message. The
    // string outlives the call that uses its pointer.
    const std::string postalCode = input.ConsumeRandomLengthString(24);
    FuzzExport<0>(input, ORVA_MAXICODE, numbers[0], numbers[1], numbers[2], postalCode.c_str());
}

void FuzzAztec(Input& input) {
    const auto n = Numbers<6>(input);
    const std::string data = Data(input);
    // The data has a length of its own, so no NUL may follow it.
    const std::vector<char> bytes(data.begin(), data.end());
    // Calls CheckCall directly because the length, which FuzzExport does not pass, comes before
    // the data. Empty data gives a length of 0, just below the valid range.
    CheckCall([&](uint8_t* buffer, uint32_t* width, uint32_t* height) {
        return ORVA_AZTEC(buffer, width, height, n[0], n[1], n[2], n[3], n[4], n[5],
                          static_cast<int32_t>(bytes.size()), bytes.data());
    });
}
