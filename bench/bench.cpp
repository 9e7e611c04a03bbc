// Times whole calls through the shared library. The yardstick, which makes figures from different
// machines comparable, is one memset of the largest element's 37,500,000 bytes.

#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <orva.h>

namespace {

constexpr const char* kYardstick = "yardstick";
constexpr const char* kLine = "Lot 4711 best before 2027-03-31 ref A12B";

struct Case {
    std::string name;
    double budget;  ///< In yardsticks.
    std::function<int(uint8_t* buffer)> draw;
    int result = 0;  ///< What the call returns.
};

template <typename Function, typename... Arguments>
auto Call(Function function, Arguments... arguments) {
    return [=](uint8_t* buffer) { return function(buffer, nullptr, nullptr, arguments...); };
}

/// Texts that a careless layout would spend a third of a second on.
struct Hostile {
    std::string ones = std::string(1000, '1');
    std::string eths = std::string(65535, '\xDE');
    std::string xs = std::string(65535, 'x');
};

std::vector<Case> MakeCases(const char* page, const Hostile& hostile) {
    const auto qr = [](const char* data) { return Call(ORVA_QRCODE, 'M', 4, 'A', 2, 7, 0, data); };
    const auto dataMatrix = [](const char* data) {
        return Call(ORVA_DMATRIX, 800, 800, 0, 0, 4, 0, 0, data);
    };
    const auto aztec = [](const char* data) {
        return Call(ORVA_AZTEC, 4, 0, 0, 0, 1, 0, static_cast<int>(std::strlen(data)), data);
    };
    const auto pdf417 = [](const char* data) {
        return Call(ORVA_PDF417, 800, 800, 2, 2, 6, 0, 0, 0, data);
    };
    const auto block = [page](const char* font, float size) {
        return [=](uint8_t* buffer) {
            return ORVA_BLOCK(buffer, 800, 1200, "850", font, size, size, 0, 1, 0, page);
        };
    };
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
             return ORVA_BLOCK(buffer, 30000, 10000, "850", "@4", 6, 128, 0, 0, 0,
                               hostile.eths.c_str());
         },
         -1},
        {"Block, thin glyphs refused", 5,
         [&hostile](uint8_t* buffer) {
             return ORVA_BLOCK(buffer, 1292, 133, "850", "0", 1, 2000, 0, 1, 0, hostile.xs.c_str());
         },
         -1},
    };
}

/// Prints each time beside its budget. The yardstick runs first.
class BudgetReporter : public benchmark::BenchmarkReporter {
public:
    explicit BudgetReporter(const std::vector<Case>& cases) {
        for (const Case& each : cases) budgets_[each.name] = each.budget;
    }

    bool ReportContext(const Context& /*context*/) override {
        std::printf("%-26s %12s %12s\n", "", "microseconds", "of budget");
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            const double time = run.GetAdjustedCPUTime() / 1000;
            std::printf("%-26s %12.1f", name.c_str(), time);
            if (name == kYardstick) {
                yardstick_ = time;
            } else if (yardstick_ > 0) {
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
    benchmark::RegisterBenchmark(kYardstick, [&](benchmark::State& state) {
        while (state.KeepRunning()) {
            std::memset(buffer.data(), 0, buffer.size());
            benchmark::ClobberMemory();
        }
    });

    std::string page;
    while (page.size() < 1000) page += kLine;
    const Hostile hostile;
    const std::vector<Case> cases = MakeCases(page.c_str(), hostile);
    for (const Case& each : cases) {
        if (each.draw(buffer.data()) != each.result) {
            std::fprintf(stderr, "%s does not return %d\n", each.name.c_str(), each.result);
            return 1;
        }
        benchmark::RegisterBenchmark(each.name.c_str(), [&](benchmark::State& state) {
            while (state.KeepRunning()) each.draw(buffer.data());
        });
    }

    BudgetReporter reporter(cases);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    return 0;
}
