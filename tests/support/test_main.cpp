// The one GoogleTest main of the tests that use Qt: a real QApplication as in the game (its
// constructor sets the C locale from the environment), on the offscreen platform unless the run
// asks for another, in a data folder of its own so that test processes running side by side
// never share save.txt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "tests/support/offscreen_platform.h"

int main(int argc, char** argv)
{
    veskor::testing::UseOffscreenPlatform();
    QApplication app(argc, argv);
    QTemporaryDir dataFolder;
    if (!dataFolder.isValid() || !QDir::setCurrent(dataFolder.path()))
        return 2;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
