// GoogleTest main of the store tests: a QCoreApplication as in the game (it sets the C locale
// from the environment), and with --russian-locale the whole run under a decimal comma.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "tests/store/test_locale.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--russian-locale") == 0)
            std::printf("locale: %s\n", veskor::test::UseRussianLocale().c_str());
    }
    return RUN_ALL_TESTS();
}
