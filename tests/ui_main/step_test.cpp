// Steps of the token in the field.
#include <QApplication>
#include <algorithm>
#include <ostream>
#include <vector>

#include "form1_fixture.h"
#include "tests/support/modal_answerer.h"

namespace veskor::testing {
namespace {

struct StepCase {
    const char* what;
    std::vector<Qt::Key> before; // keys that bring the token where the case starts
    Qt::Key key;
    Qt::KeyboardModifiers mods;
    int column, row;
};

// The case's name in the test list and in failures, rather than its bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.what; }

class StepTable : public Form1Test, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepTable, MovesTheTokenOneCellWhereTheEdgeAllows)
{
    LayTraps({});
    const StepCase& c = GetParam();
    for (Qt::Key k : c.before)
        Press(k);
    Press(c.key, c.mods);
    EXPECT_EQ(TokenColumn(), c.column) << c.what;
    EXPECT_EQ(TokenRow(), c.row) << c.what;
    // The token control shows where the step left the token.
    EXPECT_NEAR(form->kvorlik->Left(), form->field.tokenx, 0.01) << c.what;
    EXPECT_NEAR(form->kvorlik->Top(), form->field.tokeny, 0.01) << c.what;
    // And the trail's frame of the token's square begins one pixel in from the token's box on
    // both sides, with the painting left bare round it and in its middle.
    const QRect box = TokenBoxOnDrawing();
    EXPECT_EQ(DrawingPixel(box.topLeft() + QPoint(1, 1)), QColor(0, 128, 0)) << c.what;
    EXPECT_EQ(DrawingPixel(box.topLeft()).alpha(), 0) << c.what;
    EXPECT_EQ(DrawingPixel(box.center()).alpha(), 0) << c.what;
}

// The keys as the window receives them, each reaching the model once: the edges themselves
// are the model's table (tests/game/token_moves_test.cpp); here one blocked key shows that the
// window keeps the token where the model stops it.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepTable,
    ::testing::Values(StepCase{"up", {}, Qt::Key_Up, Qt::NoModifier, 13, 27},
                      StepCase{"left", {}, Qt::Key_Left, Qt::NoModifier, 12, 28},
                      StepCase{"right", {}, Qt::Key_Right, Qt::NoModifier, 14, 28},
                      StepCase{"down at row 28", {}, Qt::Key_Down, Qt::NoModifier, 13, 28},
                      StepCase{"up with shift", {}, Qt::Key_Up, Qt::ShiftModifier, 13, 27},
                      StepCase{"left with ctrl", {}, Qt::Key_Left, Qt::ControlModifier, 12, 28},
                      StepCase{"a letter", {}, Qt::Key_A, Qt::NoModifier, 13, 28},
                      StepCase{
                          "down after an up", {Qt::Key_Up}, Qt::Key_Down, Qt::NoModifier, 13, 28}));

TEST_F(Form1Test, TheDetectorFollowsTheToken)
{
    LayTraps({{12, 26}, {14, 26}, {13, 25}});
    Press(Qt::Key_Up); // to (13, 27): up-left, up-right
    EXPECT_EQ(Minrad(), "2");
    Press(Qt::Key_Left); // to (12, 27): up
    EXPECT_EQ(Minrad(), "1");
    Press(Qt::Key_Right);
    Press(Qt::Key_Up); // to (13, 26): left, right, up
    EXPECT_EQ(Minrad(), "3");
}

TEST_F(Form1Test, TrailOfEveryStepStaysUntilCleared)
{
    LayTraps({});
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);
    Press(Qt::Key_Left);
    // Each walked cell keeps its frame, set in from the cell's edges: the sides, with the
    // painting bare at the cell's edge and in the middle.
    for (auto [x, y] :
         {std::pair{kStartX, kStartY}, {kStartX, kStartY - 5}, {kStartX, kStartY - 10}}) {
        EXPECT_EQ(DrawingAt(x + 0.4, y + 2.5), QColor(0, 128, 0)) << y;
        EXPECT_EQ(DrawingAt(x + 2.5, y + 0.4), QColor(0, 128, 0)) << y;
        EXPECT_EQ(DrawingAt(x + 0.1, y + 2.5).alpha(), 0) << y;
        EXPECT_EQ(DrawingAt(x + 2.5, y + 2.5).alpha(), 0) << y;
    }
    // A cell never entered stays bare.
    EXPECT_EQ(DrawingAt(kStartX + 5 + 2.5, kStartY - 10 + 2.5).alpha(), 0);
}

// The trail is drawn on the token's pixel grid: after every step, no green pixel lies outside the
// boxes the token has stood in, so none shows beside the token, and every side of a cell the
// token has left is a whole line on that cell's box, at 1x and at 2x alike.
TEST_F(Form1Test, TheTrailLiesOnTheTokensPixelGrid)
{
    LayTraps({});
    const QColor green(0, 128, 0);
    std::vector<QRect> boxes{TokenBoxOnDrawing()};
    const Qt::Key walk[] = {Qt::Key_Up,    Qt::Key_Up,    Qt::Key_Left,  Qt::Key_Left,
                            Qt::Key_Left,  Qt::Key_Up,    Qt::Key_Right, Qt::Key_Right,
                            Qt::Key_Right, Qt::Key_Right, Qt::Key_Down,  Qt::Key_Down};
    for (Qt::Key key : walk) {
        Press(key);
        boxes.push_back(TokenBoxOnDrawing());
        const QSize size = form->pole->contentsRect().size();
        int outside = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const QPoint p(x, y);
                const bool inBox = std::any_of(boxes.begin(), boxes.end(),
                                               [&](const QRect& b) { return b.contains(p); });
                if (!inBox && DrawingPixel(p).alpha() != 0)
                    ++outside;
            }
        EXPECT_EQ(outside, 0) << "after step " << boxes.size() - 1;
    }
    // The boxes the token has left: their left and top sides whole one pixel in from the box
    // (a cell is 18 or 19 pixels, its frame set one pixel in from both its edges), the box's own
    // first row and column and the middle bare.
    // (The start cell's box reaches under the field's frame, where the drawing ends.)
    const QRect drawing(QPoint(0, 0), form->pole->contentsRect().size());
    for (std::size_t i = 0; i + 1 < boxes.size(); ++i) {
        const QRect b = boxes[i] & drawing;
        for (int k = 1; k < b.height() - 2; ++k) {
            EXPECT_EQ(DrawingPixel({b.left() + 1, b.top() + k}), green) << i << " left " << k;
            EXPECT_EQ(DrawingPixel({b.left(), b.top() + k}).alpha(), 0) << i << " edge " << k;
        }
        for (int k = 1; k < b.width() - 2; ++k) {
            EXPECT_EQ(DrawingPixel({b.left() + k, b.top() + 1}), green) << i << " top " << k;
            EXPECT_EQ(DrawingPixel({b.left() + k, b.top()}).alpha(), 0) << i << " edge " << k;
        }
        EXPECT_EQ(DrawingPixel(b.center()).alpha(), 0) << i;
    }
    // Two walked cells side by side are two free-standing squares with two pixels of painting
    // between them, never a doubled rule: before a cell's left (top) side lie two bare pixels
    // where a walked cell lies to its left (above), and before them the neighbour's side.
    int pairs = 0;
    for (const QRect& a : boxes)
        for (const QRect& b : boxes) {
            const int dx = b.left() - a.left(), dy = b.top() - a.top();
            const bool across = dy == 0 && dx >= 17 && dx <= 19;
            const bool down = dx == 0 && dy >= 17 && dy <= 19;
            if (!across && !down)
                continue;
            ++pairs;
            for (int k = 2; k < 15; ++k) {
                const QPoint side =
                    across ? QPoint(b.left() + 1, b.top() + k) : QPoint(b.left() + k, b.top() + 1);
                const QPoint step = across ? QPoint(1, 0) : QPoint(0, 1);
                EXPECT_EQ(DrawingPixel(side), green) << pairs << " " << k;
                EXPECT_EQ(DrawingPixel(side - step).alpha(), 0) << pairs << " gap " << k;
                EXPECT_EQ(DrawingPixel(side - 2 * step).alpha(), 0) << pairs << " gap " << k;
                EXPECT_EQ(DrawingPixel(side - 3 * step), green) << pairs << " neighbour " << k;
            }
        }
    EXPECT_GE(pairs, 12);
}

TEST_F(Form1Test, ABlockedMoveOnATrapLaidUnderTheTokenIsAHit)
{
    LayTraps({{13, 28}});
    ModalAnswerer answer;
    Press(Qt::Key_Down); // cannot move at row 28, but the own cell is tested
    EXPECT_EQ(answer.Count(), 1);
    EXPECT_TRUE(answer.Seen().text.startsWith("Ты наступил"));
}

TEST_F(Form1Test, MovingOffATrapCellIsNoHit)
{
    LayTraps({{13, 28}});
    ModalAnswerer answer;
    Press(Qt::Key_Up);
    EXPECT_EQ(answer.Count(), 0);
    EXPECT_EQ(TokenRow(), 27);
}

TEST_F(Form1Test, ATrapOnTheHomeCellIsFoundBeforeTheWin)
{
    LayTraps({{0, 0}});
    ModalAnswerer answer;
    for (int k = 0; k < 13; ++k)
        Press(Qt::Key_Left);
    for (int k = 0; k < 28; ++k)
        Press(Qt::Key_Up);
    EXPECT_EQ(answer.Count(), 1);
    EXPECT_EQ(answer.Seen().text,
              QString("Ты наступил в хорошо замаскерованную ловушку и оказался в начале уровня."));
    EXPECT_EQ(Kolmin(), "30");
    EXPECT_EQ(TokenColumn(), 13);
    EXPECT_EQ(TokenRow(), 28);
}

} // namespace
} // namespace veskor::testing
