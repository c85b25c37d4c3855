// The numbers of the captions: the text NumberText writes and what LeadingNumber reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <locale>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

#include "game/number_text.h"
#include "game/trap_field.h"
#include "tests/support/test_locale.h"

namespace veskor {
namespace {

// Checks the two directions of caption numbers: NumberText from float to text, and LeadingNumber
// from text to float. Two tables fix exact results for chosen inputs, and the later tests join the
// functions in round trips, first over counts that must come back exactly, then over random values
// that may lose digits past the seventh. The last test only shows whether the decimal-comma locale
// is active, which gives the other results their meaning in that run.
struct TextCase {
    float value;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.text; }

class NumberTextTable : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberTextTable, writesPlainDecimalWithAtMostSevenSignificantDigits)
{
    EXPECT_EQ(NumberText(GetParam().value), GetParam().text);
}

// Seven significant digits are kept and the places after them filled with zeros, so 16777215
// becomes "16777220". Negative zero loses its sign, and even the smallest float is written out
// without an exponent.
INSTANTIATE_TEST_SUITE_P(
    Captions, NumberTextTable,
    ::testing::Values(TextCase{30, "30"}, TextCase{40, "40"}, TextCase{3, "3"},
                      TextCase{35.5f, "35.5"}, TextCase{0, "0"}, TextCase{-0.0f, "0"},
                      TextCase{-5, "-5"}, TextCase{1000, "1000"}, TextCase{100000, "100000"},
                      TextCase{9999999, "9999999"}, TextCase{16777215, "16777220"},
                      TextCase{12345678, "12345680"}, TextCase{1e10f, "10000000000"},
                      TextCase{-16777215, "-16777220"}, TextCase{0.1f, "0.1"},
                      TextCase{0.3f, "0.3"}, TextCase{0.5f, "0.5"}, TextCase{1.0f / 3, "0.3333333"},
                      TextCase{2.0f / 3, "0.6666667"}, TextCase{123456.7f, "123456.7"},
                      TextCase{1234567.f, "1234567"}, TextCase{99999.99f, "99999.99"},
                      TextCase{1.5e-5f, "0.000015"}, TextCase{-0.25f, "-0.25"},
                      TextCase{1e-45f, "0.000000000000000000000000000000000000000000001401298"}));

TEST(NumberText, writesInfinityAndNanWithoutThrowing)
{
    // Never a level count (the loader refuses them), but a caption must still be some text.
    EXPECT_EQ(NumberText(std::numeric_limits<float>::infinity()), "inf");
    EXPECT_EQ(NumberText(-std::numeric_limits<float>::infinity()), "-inf");
    EXPECT_EQ(NumberText(std::numeric_limits<float>::quiet_NaN()), "nan");
}

// An empty number means the text must be refused, which differs from reading it as 0.
struct ReadCase {
    const char* text;
    std::optional<float> number;
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << '"' << c.text << '"'; }

class LeadingNumberTable : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LeadingNumberTable, readsTheNumberAtTheStartAndIgnoresTheRest)
{
    const std::optional<float> got = LeadingNumber(GetParam().text);
    // Stops here on a mismatch, so that below, a value in got guarantees one in the expected
    // number too.
    ASSERT_EQ(got.has_value(), GetParam().number.has_value()) << '"' << GetParam().text << '"';
    if (got) {
        EXPECT_EQ(*got, *GetParam().number) << '"' << GetParam().text << '"';
    }
}

// Spaces, tabs, CR and LF are skipped at the start, but a vertical tab is not. A single plus is
// accepted, "+-5" is refused. An exponent without digits is left unread, so "1e+" gives 1, and
// "0x10" stops after the 0. 16777217 lies halfway between two floats and goes to the even one,
// 16777216. A number too large for float, such as "1e50", gives nothing rather than infinity.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTable,
    ::testing::Values(ReadCase{"35", 35.f}, ReadCase{"  35", 35.f}, ReadCase{"\r\n\t 35", 35.f},
                      ReadCase{"35\r\n", 35.f}, ReadCase{"35.5", 35.5f}, ReadCase{"-5", -5.f},
                      ReadCase{"+7", 7.f}, ReadCase{"0", 0.f}, ReadCase{"1e3", 1000.f},
                      ReadCase{"1E3", 1000.f}, ReadCase{"2.5e-1", 0.25f}, ReadCase{".5", 0.5f},
                      ReadCase{"007", 7.f}, ReadCase{"35abc", 35.f}, ReadCase{"35,5", 35.f},
                      ReadCase{"35 40", 35.f}, ReadCase{"1e", 1.f}, ReadCase{"1e+", 1.f},
                      ReadCase{"0x10", 0.f}, ReadCase{"16777215", 16777215.f},
                      ReadCase{"16777217", 16777216.f}, ReadCase{"", std::nullopt},
                      ReadCase{"   \r\n", std::nullopt}, ReadCase{"abc", std::nullopt},
                      ReadCase{"-", std::nullopt}, ReadCase{".", std::nullopt},
                      ReadCase{"e3", std::nullopt}, ReadCase{"+-5", std::nullopt},
                      ReadCase{"++5", std::nullopt}, ReadCase{"- 5", std::nullopt},
                      ReadCase{"\v35", std::nullopt}, ReadCase{"1e50", std::nullopt},
                      ReadCase{"-1e50", std::nullopt}));

TEST(LeadingNumber, readsNanAndInfinityAsSuch)
{
    // from_chars knows these words; refusing them as trap counts is the loader's job.
    EXPECT_TRUE(std::isnan(LeadingNumber("nan").value()));
    EXPECT_EQ(LeadingNumber("inf").value(), std::numeric_limits<float>::infinity());
    EXPECT_EQ(LeadingNumber("-infinity").value(), -std::numeric_limits<float>::infinity());
}

TEST(LeadingNumber, readsEveryLevelCountBackFromItsCaption)
{
    // The levels a game reaches by winning (30, 40, ...) while the caption shows every digit,
    // and counts a saved file can hold.
    for (float count : {0.f, -5.f, 35.f, 35.5f, 0.1f, 123456.7f, 1234567.f, -0.25f}) {
        // Comparing the optional with a plain float fails for an empty result as well as for a
        // wrong value.
        EXPECT_EQ(LeadingNumber(NumberText(count)), count) << NumberText(count);
    }
    // Multiples of ten below 2^24 are exact in a float, so adding 10 never drifts. The limit keeps
    // to seven digits; a count with more would be rounded in its caption and need not come back
    // equal.
    for (float count = 30; count < 10'000'000; count += 10) {
        const std::optional<float> back = LeadingNumber(NumberText(count));
        ASSERT_EQ(back, count) << NumberText(count);
    }
}

TEST(LeadingNumber, readsAnyCaptionBackWithinSevenSignificantDigits)
{
    const unsigned seed = std::random_device{}();
    // The seed changes from run to run, so it is attached to each failure message; without it a
    // failing value could not be produced again.
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 engine(seed);
    std::uniform_real_distribution<float> mantissa(-1, 1);
    std::uniform_int_distribution<int> exponent(-20, 30);
    for (int n = 0; n < 100'000; ++n) {
        // Scaling by a power of two spreads the values over many magnitudes, up to about 1.07e9,
        // so captions of more than seven digits and long fractions both occur.
        const float value = std::ldexp(mantissa(engine), exponent(engine));
        const std::string text = NumberText(value);
        // Proves that no exponent letter appears in the text, however small or large the value.
        ASSERT_EQ(text.find_first_not_of("-0123456789."), std::string::npos) << text;
        const std::optional<float> back = LeadingNumber(text);
        ASSERT_TRUE(back) << text;
        // 7 digits round to within 5e-7 of the value, reading back to float adds 2^-24 at most.
        EXPECT_LE(std::fabs(*back - value), 6e-7f * std::fabs(value)) << text << " for " << value;
    }
}

TEST(NumberTextLocale, runsUnderADecimalCommaWhenAsked)
{
    // Proof that the Russian run really changes how the C++ library writes numbers, so the
    // tables above passing under it mean something.
    if (!test::RussianLocaleInUse())
        GTEST_SKIP() << "run with VESKOR_TEST_LOCALE=ru";
    // A new stream takes the global C++ locale when it is constructed, so this shows what that
    // locale does to a decimal point.
    std::ostringstream out;
    out << 35.5;
    EXPECT_EQ(out.str(), "35,5");
}

} // namespace
} // namespace veskor
