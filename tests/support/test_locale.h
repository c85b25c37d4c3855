// The locale a test run uses: the default one, or one that writes a decimal comma.
#pragma once

#include <string>

namespace veskor::test {

// Makes the whole process use a Russian locale: ru_RU.UTF-8 where the system has it, else
// C.UTF-8 with a numpunct facet whose decimal point is ','. Returns which one it took.
std::string UseRussianLocale();

// Whether this run was asked for the Russian locale (VESKOR_TEST_LOCALE=ru).
bool RussianLocaleInUse();

} // namespace veskor::test
