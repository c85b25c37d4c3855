// GoogleTest main for widget tests: a real QApplication on the offscreen platform, run in a
// data folder of its own, so that test processes running side by side never share save.txt.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    QTemporaryDir dataFolder;
    if (!dataFolder.isValid() || !QDir::setCurrent(dataFolder.path()))
        return 2;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
