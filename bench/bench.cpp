// Times whole calls through the shared library. The yardstick, which makes figures from different
// machines comparable, is one memset of the largest element's 37,500,000 bytes.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>
#include <orva.h>

namespace {

constexpr const char* kYardstick = "yardstick";
constexpr const char* kLine = "Lot 4711 best before 2027-03-31 ref A12B";

// One call to time. main runs `draw` once and compares what it returns with `result` before timing
// it. BudgetReporter looks budgets up by `name`, so names must differ: of two equal ones, the
// later budget would serve both.
struct Case {
    std::string name;
    double budget;  ///< In yardsticks.
    std::function<int(uint8_t* buffer)> draw;
    int result = 0;  ///< What the call returns.
};

// Binds all arguments but the buffer. The closure copies them, but a `const char*` is copied as a
// pointer, so its text must outlive the Case. Two null pointers follow the buffer; ORVA_BLOCK is
// called without them and therefore gets lambdas of its own below.
template <typename Function, typename... Arguments>
auto Call(Function function, Arguments... arguments) {
    return [=](uint8_t* buffer) { return function(buffer, nullptr, nullptr, arguments...); };
}

/// `unit` repeated to `size` bytes.
std::string Repeated(std::string_view unit, size_t size) {
    // `unit` must not be empty, or the loop would not end. Whole units are appended past the goal
    // and the surplus is cut: 62 characters brought to 700 bytes make twelve units, 744 bytes,
    // less 44.
    std::string text;
    while (text.size() < size) text += unit;
    text.resize(size);
    return text;
}

// The 95 ASCII characters from space to tilde. The loop variable stops at 127, which even a signed
// char holds, so it does not wrap and the loop ends.
std::string Printable() {
    std::string bytes;
    for (char c = ' '; c <= '~'; ++c) bytes += c;
    return bytes;
}

/// Texts that a careless layout would spend a third of a second on.
struct Hostile {
    std::string ones = std::string(1000, '1');
    // Parentheses pick the constructor that takes a count and a character. 65535 is
    // kMaxDataLength, the longest text that RenderElement still hands to a driver.
    std::string eths = std::string(65535, '\xDE');
    std::string xs = std::string(65535, 'x');
    // Raw strings, so the backslashes are characters of the text and not escapes.
    std::string mixed =
        R"(aCbkeZ9H+2{*&K4gf1|zC4: neJkH(vC,Ulv8H;Es]=xfZxFEtW'pCG$)9tomo&3mYJ!)L~2_&e>0:{Iy9F!A/<~B)"
        R"(c.Tl~Cq9~'vr(A!w>9O6K@{'FJ8@Y1nt gIHT=>2=y \ f26-i1F>`_n''@4VAC15i^zCm {mj~kdECH#FouXXZlE)"
        R"(f2d9<VzNI5~2Y(^C2pOk@Wc'xv.QpWHke;WZg:=!LYDIk_m3}E?JW5&a@|lvCM^_kRJqQu@$8q`2 >/pPUb=p}\}#)"
        R"(Re'}Z)\h?;~$b&>cmbFP8RNCFIm`}A%=,vAHWM`7{ xAaC{q5>X0xFFNtx3b6SFxf:2IgG]@`\v}U)";
    std::string alphanumerics620 =
        Repeated("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 620);
    std::string alphanumerics700 =
        Repeated("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", 700);
    std::string printable313 = Repeated(Printable(), 313);
    std::string printable4873 = Repeated(Printable(), 4873);
    std::string printable65534 = Repeated(Printable(), 65534);
};

/// A call at another resolution, which it leaves at 203 dots per inch for the others.
template <typename Draw>
std::function<int(uint8_t*)> AtResolution(int selector, Draw draw) {
    return [=](uint8_t* buffer) {
        // Selector 2 gives 600 dots per inch. The resolution is one global setting, so the result
        // is held back until 203 is restored.
        SetResolution(selector);
        const int result = draw(buffer);
        SetResolution(0);
        return result;
    };
}

// The cases keep pointers into `page` and references to `hostile`, so both must outlive them and
// stay unchanged.
std::vector<Case> MakeCases(const char* page, const Hostile& hostile) {
    const auto qr = [](const char* data) { return Call(ORVA_QRCODE, 'M', 4, 'A', 2, 7, 0, data); };
    const auto dataMatrix = [](const char* data) {
        return Call(ORVA_DMATRIX, 800, 800, 0, 0, 4, 0, 0, data);
    };
    // This call takes the length beside the text. It is worked out once, when the case is made,
    // and is not timed.
    const auto aztec = [](const char* data) {
        return Call(ORVA_AZTEC, 4, 0, 0, 0, 1, 0, static_cast<int>(std::strlen(data)), data);
    };
    const auto pdf417 = [](const char* data) {
        return Call(ORVA_PDF417, 800, 800, 2, 2, 6, 0, 0, 0, data);
    };
    // The inner closure copies `page`, `font` and `size`, so it does not depend on this helper,
    // which is gone by the time the cases run.
    const auto block = [page](const char* font, float size) {
        return [=](uint8_t* buffer) {
            return ORVA_BLOCK(buffer, 800, 1200, "850", font, size, size, 0, 1, 0, page);
        };
    };
    // The point in `1. / 50` matters: in integers the quotient would be 0, and ReportRuns divides
    // by the budget. With a yardstick of 1000 microseconds, Code 128 may take 20. Entries without
    // a fourth value expect 0, which is kElementDrawn.
    return {
        {"Code 128", 1. / 50, Call(ORVA_BARCODE, "128", 100, 0, 2, 2, "Lot 4711 best before")},
        {"EAN-13", 1. / 110, Call(ORVA_BARCODE, "EAN13", 100, 0, 2, 2, "590123412345")},
        {"QR Code, 40 bytes", 1. / 40, qr(kLine)},
        {"QR Code, 1000 bytes", 1. / 4, qr(page)},
        {"Data Matrix, 40 bytes", 1. / 100, dataMatrix(kLine)},
        {"Data Matrix, 1000 bytes", 1. / 4, dataMatrix(page)},
        {"Aztec, 40 bytes", 1. / 35, aztec(kLine)},
        {"Aztec, 1000 bytes", 1. / 2, aztec(page)},
        {"PDF417, 40 bytes", 1. / 30, pdf417(kLine)},
        {"PDF417, 1000 bytes", 1. / 3, pdf417(page)},
        {"MaxiCode", 1. / 25, Call(ORVA_MAXICODE, 4, 0, 0, "", kLine)},
        {"MicroPDF417", 1. / 25, Call(ORVA_MPDF417, 2, 6, 0, kLine)},
        {"Codablock F", 1. / 25, Call(ORVA_CODABLOCK, 8, 2, kLine)},
        {"TLC39", 1. / 25, Call(ORVA_TLC39, 40, 2, 5, 2, 6, "123456,Lot 4711 ref A12B")},
        {"DataBar with CC-A", 1. / 25,
         Call(ORVA_RSS, "RSS14", 2, 1, 22, 25, "0950110153000|17270331104711")},
        {"Text, font 3", 1. / 50, Call(ORVA_TEXT, "850", "3", 1.0F, 1.0F, kLine)},
        {"Text, font 0", 1. / 20, Call(ORVA_TEXT, "850", "0", 12.0F, 12.0F, kLine)},
        {"Block, font 3", 3, block("3", 1)},
        {"Block, font 0", 3, block("0", 12)},
        // Hostile blocks: glyphs of 210 x 6656 dots that show nothing in a small block, and more
        // of them than the budget pays for in a large one; 65535 glyphs 2467 dots high that take no
        // room.
        {"Block, tall blank glyphs", 5,
         [&hostile](uint8_t* buffer) {
             return ORVA_BLOCK(buffer, 100, 100, "850", "@4", 6, 128, 0, 0, 0,
                               hostile.ones.c_str());
         }},
        {"Block, tall glyphs refused", 5,
         [&hostile](uint8_t* buffer) {
             // 30000 x 10000 is the whole canvas, the largest size that FitsCanvas accepts. The -1
             // closing this entry is kElementFailed: a refusal is the expected answer, and drawing
             // would make main stop.
             return ORVA_BLOCK(buffer, 30000, 10000, "850", "@4", 6, 128, 0, 0, 0,
                               hostile.eths.c_str());
         },
         -1},
        {"Block, thin glyphs refused", 5,
         [&hostile](uint8_t* buffer) {
             return ORVA_BLOCK(buffer, 1292, 133, "850", "0", 1, 2000, 0, 1, 0, hostile.xs.c_str());
         },
         -1},
        // Glyphs of extreme sizes: each drawn call within the budget's bound, each refused one a
        // tenth of it.
        {"Block, 344 wide glyphs", 500,
         AtResolution(2,
                      [&hostile](uint8_t* buffer) {
                          // Even with an infinite size the call has to draw, as the entry leaves
                          // `result` at 0.
                          return ORVA_BLOCK(buffer, 10772, 354, "860",
                                            ORVA_BENCH_FONTS "MICROHEI.TTC", INFINITY, 1.87F, 7, 4,
                                            0, hostile.mixed.c_str());
                      })},
        {"Text, 620 tall glyphs", 500,
         Call(ORVA_TEXT, "850", ORVA_BENCH_FONTS "SERIFBI.TTF", 5.0F, 2871.0F,
              hostile.alphanumerics620.c_str())},
        {"Text, 700 tall glyphs", 500,
         Call(ORVA_TEXT, "850", ORVA_BENCH_FONTS "SERIFBI.TTF", 5.0F, 2871.0F,
              hostile.alphanumerics700.c_str())},
        {"Block, fitted from afar", 500,
         [&hostile](uint8_t* buffer) {
             // 2147483648 is 2 to the power of 31, one more than an int32_t holds; a float
             // represents it exactly.
             return ORVA_BLOCK(buffer, 21510, 8630, "1254", "0", 2147483648.0F, 17, 0, 65535, 2,
                               hostile.printable313.c_str());
         }},
        {"Block, 65534 wide glyphs", 500,
         AtResolution(2,
                      [&hostile](uint8_t* buffer) {
                          return ORVA_BLOCK(buffer, 207, 101, "USA", ORVA_BENCH_FONTS "OCRB.TTF",
                                            261, 8.4F, 5, 1, 0, hostile.printable65534.c_str());
                      })},
        {"Block, fitted overlapping", 500,
         AtResolution(2,
                      [&hostile](uint8_t* buffer) {
                          return ORVA_BLOCK(buffer, 542, 397, "SPA", "0", 256, 32, -100, -1, 1,
                                            hostile.printable4873.c_str());
                      })},
    };
}

/// Prints each time beside its budget. The yardstick runs first.
class BudgetReporter : public benchmark::BenchmarkReporter {
public:
    explicit BudgetReporter(const std::vector<Case>& cases) {
        for (const Case& each : cases) budgets_[each.name] = each.budget;
    }

    // Returning false would keep the library from running the benchmarks. The column widths must
    // match those in ReportRuns.
    bool ReportContext(const Context& /*context*/) override {
        std::printf("%-26s %12s %12s\n", "", "microseconds", "of budget");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            // The library gives the CPU time of one iteration, in nanoseconds by default.
            const double time = run.GetAdjustedCPUTime() / 1000;
            std::printf("%-26s %12.1f", name.c_str(), time);
            if (name == kYardstick) {
                yardstick_ = time;
            } else if (yardstick_ > 0) {
                // With a yardstick of 1000 microseconds and a budget of 1/4, a run of 125
                // microseconds prints 50%. If a filter leaves the yardstick out, `yardstick_`
                // stays 0 and the column is omitted.
                std::printf(" %11.0f%%", 100 * time / (budgets_[name] * yardstick_));
            }
            std::printf("\n");
        }
    }

private:
    std::map<std::string, double> budgets_;
    double yardstick_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);

    std::vector<uint8_t> buffer(ORVA_MAX_BUFFER_SIZE);
    // Benchmarks run in the order of registration by default, so this one comes before the cases
    // that are measured against it.
    benchmark::RegisterBenchmark(kYardstick, [&](benchmark::State& state) {
        while (state.KeepRunning()) {
            std::memset(buffer.data(), 0, buffer.size());
            // Makes the compiler assume that the memory is read, so it cannot drop the memset as a
            // dead store.
            benchmark::ClobberMemory();
        }
    });

    // 25 lines of 40 characters make exactly 1000 bytes, so nothing has to be cut.
    std::string page;
    while (page.size() < 1000) page += kLine;
    const Hostile hostile;
    const std::vector<Case> cases = MakeCases(page.c_str(), hostile);
    for (const Case& each : cases) {
        // A wrong result ends the program before anything is timed, so a call that fails early
        // cannot pass for a fast one.
        if (each.draw(buffer.data()) != each.result) {
            std::fprintf(stderr, "%s does not return %d\n", each.name.c_str(), each.result);
            return 1;
        }
        // `each` refers to an element of `cases`, not to a copy local to the loop, so the stored
        // lambda stays valid as long as the vector lives and is not resized.
        benchmark::RegisterBenchmark(each.name.c_str(), [&](benchmark::State& state) {
            while (state.KeepRunning()) each.draw(buffer.data());
        });
    }

    BudgetReporter reporter(cases);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
