// The locale a test run uses; VESKOR_TEST_LOCALE=ru (set by CTest) asks for the Russian one.
#include "tests/support/test_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale>
#include <stdexcept>

namespace veskor::test {

namespace {

bool russian = false;

// What ru_RU writes: 35,5 and 1 234.
class CommaPoint : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '\xA0'; }
    std::string do_grouping() const override { return "\3"; }
};

} // namespace

std::string UseRussianLocale()
{
    russian = true;
    try {
        // A named global locale also sets the C locale, which printf and strtod use.
        std::locale::global(std::locale("ru_RU.UTF-8"));
        return "ru_RU.UTF-8";
    } catch (const std::runtime_error&) {
        // No Russian locale on this system: imitate its numbers for the C++ streams, and
        // keep the C locale as QCoreApplication set it.
        std::setlocale(LC_ALL, "C.UTF-8");
        std::locale::global(std::locale(std::locale("C.UTF-8"), new CommaPoint));
        return "C.UTF-8 with a decimal comma";
    }
}

bool RussianLocaleInUse() { return russian; }

namespace {

// Taken up as the run starts, after main has made its QApplication, whose constructor would set
// the C locale back from the environment.
class LocaleEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        const char* wanted = std::getenv("VESKOR_TEST_LOCALE");
        if (wanted && std::strcmp(wanted, "ru") == 0)
            std::printf("locale: %s\n", UseRussianLocale().c_str());
    }
};

[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new LocaleEnvironment);

} // namespace

} // namespace veskor::test
