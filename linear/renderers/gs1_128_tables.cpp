#include "linear/renderers/gs1_128_tables.h"

#include <algorithm>
#include <array>

namespace orva {
namespace {

// From the GS1 General Specifications, in search order. The last row stands for any other.
constexpr std::array<AiEntry, 70> kApplicationIdentifiers = {{
    {"00", 2, 18},   {"01", 2, 14},   {"02", 2, 14},   {"10", 2, 20},   {"11", 2, 6},
    {"12", 2, 6},    {"13", 2, 6},    {"15", 2, 6},    {"17", 2, 6},    {"20", 2, 2},
    {"21", 2, 20},   {"22", 2, 29},   {"23", 3, 19},   {"240", 3, 30},  {"241", 3, 30},
    {"242", 3, 6},   {"250", 3, 30},  {"251", 3, 30},  {"253", 3, 30},  {"254", 3, 20},
    {"30", 2, 8},    {"31", 4, 6},    {"32", 4, 6},    {"33", 4, 6},    {"34", 4, 6},
    {"35", 4, 6},    {"36", 4, 6},    {"37", 2, 8},    {"390", 4, 15},  {"391", 4, 18},
    {"392", 4, 15},  {"393", 4, 18},  {"400", 3, 30},  {"401", 3, 30},  {"402", 3, 17},
    {"403", 3, 30},  {"410", 3, 13},  {"411", 3, 13},  {"412", 3, 13},  {"413", 3, 13},
    {"414", 3, 13},  {"415", 3, 13},  {"420", 3, 20},  {"421", 3, 12},  {"422", 3, 3},
    {"423", 3, 15},  {"424", 3, 3},   {"425", 3, 3},   {"426", 3, 3},   {"7001", 4, 13},
    {"7002", 4, 30}, {"7003", 4, 10}, {"7004", 4, 4},  {"703", 4, 30},  {"8001", 4, 14},
    {"8002", 4, 20}, {"8003", 4, 30}, {"8004", 4, 30}, {"8005", 4, 6},  {"8006", 4, 18},
    {"8007", 4, 30}, {"8008", 4, 12}, {"8018", 4, 18}, {"8020", 4, 25}, {"8100", 4, 6},
    {"8101", 4, 10}, {"8102", 4, 2},  {"90", 2, 30},   {"9", 2, 30},    {"", 2, 6},
}};
static_assert(std::ranges::all_of(kApplicationIdentifiers, [](const AiEntry& entry) {
    return entry.aiLength >= std::max<size_t>(entry.ai.size(), 2) && entry.maxLength > 0;
}));

}  // namespace

const AiEntry* FindApplicationIdentifier(std::string_view text) {
    for (const AiEntry& entry : kApplicationIdentifiers) {
        if (text.size() >= entry.aiLength && text.starts_with(entry.ai)) return &entry;
    }
    return nullptr;
}

}  // namespace orva
