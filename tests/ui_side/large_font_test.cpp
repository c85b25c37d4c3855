// The backstory's author line at the larger default fonts players choose: one whole line.
#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include "ui/side/form5.h"
#include "ui/side/side_windows.h"

namespace veskor {
namespace {

class LargeDefaultFont : public testing::TestWithParam<double> {
protected:
    void SetUp() override
    {
        saved_ = QApplication::font();
        QFont large = saved_;
        large.setPointSizeF(GetParam());
        QApplication::setFont(large);
    }
    void TearDown() override { QApplication::setFont(saved_); }

private:
    QFont saved_;
};

TEST_P(LargeDefaultFont, AuthorLineStaysOneWholeLine)
{
    QWidget mainWindow;
    SideWindows sides(&mainWindow);
    sides.ShowBackstory();
    const QLabel* label = sides.Backstory()->Label1;
    ASSERT_GE(QApplication::font().pointSizeF(), GetParam());
    EXPECT_FALSE(label->wordWrap());
    const QFontMetrics metrics(label->font());
    EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width());
    EXPECT_LE(metrics.height(), label->contentsRect().height());
    // Set only as much smaller as it needs: half a point more would not fit.
    QFont larger = label->font();
    larger.setPointSizeF(larger.pointSizeF() + 0.5);
    const QFontMetrics largerMetrics(larger);
    EXPECT_TRUE(largerMetrics.horizontalAdvance(label->text()) > label->contentsRect().width() ||
                largerMetrics.height() > label->contentsRect().height());
    EXPECT_EQ(label->font().family(), QApplication::font().family());
}

INSTANTIATE_TEST_SUITE_P(Points, LargeDefaultFont, testing::Values(11.0, 16.0, 24.0));

} // namespace
} // namespace veskor
