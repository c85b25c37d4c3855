// Fuzzes the reader of the saved level's text: LeadingNumber, NumberText and ParseLevel.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/number_text.h"
#include "game/trap_field.h"
#include "store/level_text.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

using namespace veskor;

// A finite number's caption is plain decimal text that reads back within seven digits.
void CheckCaption(float value)
{
    const std::string text = NumberText(value);
    FUZZ_CHECK(!text.empty() && text.find_first_not_of("-0123456789.") == std::string::npos);
    FUZZ_CHECK(text.front() != '.' && text.back() != '.');
    const std::optional<float> back = LeadingNumber(text);
    FUZZ_CHECK(back.has_value());
    FUZZ_CHECK(std::fabs(*back - value) <= 6e-7f * std::fabs(value));
}

void CheckLevel(std::string_view text)
{
    const LevelReading whole = ParseLevel(text, false);
    const LevelReading cut = ParseLevel(text, true);
    for (const LevelReading& r : {whole, cut}) {
        // Only the text's own faults: the file's are the loader's business.
        FUZZ_CHECK(r.fault == LevelFault::None || r.fault == LevelFault::NoNumber ||
                   r.fault == LevelFault::TooLarge || r.fault == LevelFault::TooLong ||
                   r.fault == LevelFault::TooSmall || r.fault == LevelFault::Negative);
        if (r)
            FUZZ_CHECK(std::isfinite(r.count) && r.count >= 0 && r.count <= kMaxTrapCount);
        else
            FUZZ_CHECK(r.count == 0);
    }
    // Only a number that may go on past what was read is too long to read.
    FUZZ_CHECK(whole.fault != LevelFault::TooLong);
    // Knowing that more follows can only refuse a number, never change it.
    if (cut)
        FUZZ_CHECK(whole && whole.count == cut.count);
    // Without a byte-order mark the level is the leading number itself.
    if (whole && text.substr(0, 3) != "\xEF\xBB\xBF")
        FUZZ_CHECK(LeadingNumber(text) == whole.count);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const std::optional<float> number = LeadingNumber(text); number && std::isfinite(*number))
        CheckCaption(*number);
    CheckLevel(text);
    return 0;
}
