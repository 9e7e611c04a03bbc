// Loads the library by name, as its hosts do, draws a fixed set of elements and prints the result,
// size and dots of each. The Linux library and the Windows DLL must print the same.

#include <array>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#ifdef _WIN32
#include <libloaderapi.h>
#else
#include <dlfcn.h>
#endif

#include "examples/samples.h"
#include "orva.h"

namespace {

constexpr const char* kLine = "Lot 4711 best before 2027-03-31 ref A12B \xC5\xE9";
constexpr const char* kBitmapFontFile = "host.BF1";

// Main sets this before the first EXPORT, because FindExport reads it when it opens the library.
const char* libraryName = nullptr;

template <typename Function>
Function* FindExport(const char* name) {
#ifdef _WIN32
    // The handle is static in an instantiation, so the library is opened once per function type.
    // The loader hands back the module it already holds, so functions of different types still
    // share one copy of the library.
    static const HMODULE library = LoadLibraryA(libraryName);
    auto* found = library ? reinterpret_cast<void (*)()>(GetProcAddress(library, name)) : nullptr;
#else
    static void* const library = dlopen(libraryName, RTLD_NOW);
    void* found = library ? dlsym(library, name) : nullptr;
#endif
    if (!found) throw std::runtime_error(std::string("cannot load ") + name);
    return reinterpret_cast<Function*>(found);
}

// decltype takes the type from the header without referring to the symbol, so the program links
// without the library. The name is looked up as spelled here, so it must be exported undecorated.
#define EXPORT(name) FindExport<decltype(name)>(#name)

// Shared by the draws. An element must find it zeroed, or dots left by the one before would pass
// for its own in the blank check.
std::array<uint8_t, ORVA_MAX_BUFFER_SIZE> buffer;

/// Prints the buffer's rows in hexadecimal and clears them. Every element of the set has dots.
void Report(const std::string& name, int result, uint32_t width, uint32_t height) {
    std::printf("%s: %d, %u x %u\n", name.c_str(), result, width, height);
    // Rows are padded to whole bytes: 81 dots take 11 bytes, and the eleventh ends the line.
    const size_t stride = (width + 7) / 8;
    bool blank = true;
    for (size_t i = 0; i < height * stride; ++i) {
        std::printf((i + 1) % stride ? "%02X" : "%02X\n", buffer[i]);
        blank = blank && buffer[i] == 0;
        buffer[i] = 0;
    }
    // Thrown after the rows are printed and cleared, so the output still shows the element that
    // failed.
    if (result != 0 || blank) throw std::runtime_error(name + " was not drawn");
}

template <typename Function, typename... Arguments>
void Draw(const std::string& name, Function function, Arguments... arguments) {
    // Both start at 0, so a call that sets neither prints no rows and is reported as not drawn.
    uint32_t width = 0;
    uint32_t height = 0;
    const int result = function(buffer.data(), &width, &height, arguments...);
    Report(name, result, width, height);
}

/// 8 x 4 glyphs for "A" and "B", with the bytes that Windows changes in a file opened as text.
void WriteBitmapFont() {
    constexpr std::array<char, 14> kFont = {0,    4,    8,    1,    'A',  'B',  '\r',
                                            '\n', 0x1A, 0x7E, 0x1A, 0x42, '\n', 0x3C};
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // font is read from it.
    std::ofstream(kBitmapFontFile, std::ios::binary).write(kFont.data(), kFont.size());
}

void DrawTexts(const char* trueTypeFile) {
    const auto text = EXPORT(ORVA_TEXT);
    for (const char* font : {"1", "2", "3", "4", "5", "6", "7", "8", "@3"}) {
        Draw(std::string("font ") + font, text, "1252", font, 1.0F, 2.0F, kLine);
    }
    WriteBitmapFont();
    Draw("bitmap font file", text, "850", kBitmapFontFile, 2.0F, 2.0F, "ABBA");
    Draw("TrueType file", text, "1252", trueTypeFile, 12.0F, 14.0F, kLine);
    Draw("Hebrew", text, "UTF-8", "0", 14.0F, 14.0F, "שלום 123 עולם");
    Draw("Arabic", text, "UTF-8", "0", 14.0F, 14.0F, "مرحبا بالعالم");
    for (const char* font : {"3", "0"}) {
        // ORVA_BLOCK takes its size by value where Draw passes pointers, so the result goes to
        // Report directly: 300 dots make 38 bytes a row, for 160 rows.
        const int result =
            EXPORT(ORVA_BLOCK)(buffer.data(), 300, 160, "1252", font, 20.0F, 20.0F, 2, 2, 1, kLine);
        Report(std::string("block in font ") + font, result, 300, 160);
    }
}

void DrawSymbols() {
    for (const Sample& sample : kBarcodeSamples) {
        Draw(sample.type, EXPORT(ORVA_BARCODE), sample.type, 30, 2, 2, 5, sample.data);
    }
    for (const Sample& sample : kDataBarSamples) {
        Draw(std::string("RSS ") + sample.type, EXPORT(ORVA_RSS), sample.type, 2, 1, 4, 20,
             sample.data);
    }
    Draw("TLC39", EXPORT(ORVA_TLC39), 40, 2, 5, 2, 6, "123456,ABC,123");

    // Long runs of digits and bytes are where 32-bit arithmetic would show.
    const std::string numbers = std::string(50, '9') + std::string(13, '\xFE');
    for (const std::string& data : {std::string(kLine), numbers}) {
        const char* bytes = data.c_str();
        Draw("Aztec", EXPORT(ORVA_AZTEC), 2, 0, 0, 0, 1, 0, static_cast<int>(data.size()), bytes);
        Draw("Codablock F", EXPORT(ORVA_CODABLOCK), 4, 1, bytes);
        Draw("Data Matrix", EXPORT(ORVA_DMATRIX), 200, 200, 0, 0, 2, 0, 0, bytes);
        Draw("MicroPDF417", EXPORT(ORVA_MPDF417), 1, 2, 0, bytes);
        Draw("PDF417", EXPORT(ORVA_PDF417), 500, 300, -1, 0, 0, 0, 0, 0, bytes);
        Draw("QR Code", EXPORT(ORVA_QRCODE), 'Q', 2, 'A', 2, 3, 0, bytes);
        Draw("QR Code Model 1", EXPORT(ORVA_QRCODE), 'M', 2, 'A', 1, 7, 0, bytes);
    }
}

void DrawAtEveryResolution() {
    for (int selector : {0, 1, 2}) {
        // Changes the resolution for the draws below it, so main calls this function after those
        // that print at the starting resolution.
        EXPORT(SetResolution)(selector);
        Draw("font 0", EXPORT(ORVA_TEXT), "1252", "0", 9.0F, 10.5F, kLine);
        Draw("MaxiCode", EXPORT(ORVA_MAXICODE), 2, 999, 840, "987654321", kLine);
    }
}

}  // namespace

// The handler covers the whole body, so a failed load or draw ends the run with code 1 and a
// message on stderr, apart from the dots on stdout.
int main(int argc, char** argv) try {
    if (argc != 3) throw std::runtime_error("usage: host LIBRARY FONT.TTF");
    libraryName = argv[1];
    std::printf("ORVA %s\n", EXPORT(GetVerInfo)());
    DrawTexts(argv[2]);
    DrawSymbols();
    DrawAtEveryResolution();
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "host: %s\n", error.what());
    return 1;
}
