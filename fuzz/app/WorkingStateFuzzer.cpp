// Reading a working-state file from arbitrary bytes: no crash, no hang, and
// whatever reads back writes out to a file that reads back the same. The
// input is taken twice: as a whole file, and as the sections of a file whose
// head and end line (with its sum) are made right, so that the fuzzer reaches
// the sections rather than stopping at the sum.
#include "app/state/WorkingState.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string Signed(std::string_view sections) {
    std::string file = "TitleComposer working state 1\n";
    file += sections;
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char byte : file)
        hash = (hash ^ byte) * 1099511628211ull;
    char sum[24];
    std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(hash));
    return file + "end " + sum + "\n";
}

void CheckRoundTrip(std::string_view file) {
    const auto decoded = DecodeWorkingState(file);
    const auto* state = std::get_if<WorkingState>(&decoded);
    if (!state)
        return;
    const std::string written = EncodeWorkingState(*state);
    const auto again = DecodeWorkingState(written);
    const auto* reread = std::get_if<WorkingState>(&again);
    if (!reread || EncodeWorkingState(*reread) != written)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    CheckRoundTrip(bytes);
    CheckRoundTrip(Signed(bytes));
    return 0;
}
