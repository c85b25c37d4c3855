// What the main window gives a screen reader after each key: one message with the reading, what
// the step did and the token's place, and the field's description to match. Whether Orca speaks
// them is test_by_ear's matter; here the game's side is checked without a bridge.
#include <QAccessible>
#include <QPushButton>
#include <QStringList>
#include <ostream>
#include <vector>

#include "form1_fixture.h"
#include "tests/support/modal_answerer.h"
#include "ui/main/accessibility.h"
#include "ui/main/start_button.h"

namespace veskor::testing {
namespace {

class SpokenTest : public Form1Test {
protected:
    void SetUp() override
    {
        Form1Test::SetUp();
        auto* announcer = form->findChild<Announcer*>();
        ASSERT_NE(announcer, nullptr);
        QObject::connect(announcer, &Announcer::Said, [this](const QString& words) {
            said << words;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
            // The words reach the bridge as the name of a notification that has just appeared.
            const auto notes = form->findChildren<AnnouncementNote*>();
            ASSERT_EQ(notes.size(), 1);
            EXPECT_TRUE(notes[0]->isVisible());
            EXPECT_EQ(notes[0]->accessibleName(), words);
#endif
        });
    }
    QString FieldDescription() const
    {
        return QAccessible::queryAccessibleInterface(form->pole)->text(QAccessible::Description);
    }

    // The messages given to the screen reader since the test began, in order.
    QStringList said;
};

struct SpokenCase {
    const char* what;
    std::vector<std::pair<int, int>> traps;
    std::vector<Qt::Key> keys;
    QStringList words; // one message per key, in order
    QString description;
};

void PrintTo(const SpokenCase& c, std::ostream* os) { *os << c.what; }

class SpokenTable : public SpokenTest, public ::testing::WithParamInterface<SpokenCase> {};

TEST_P(SpokenTable, EveryKeyInTheFieldIsSpokenWithTheReadingFirst)
{
    const SpokenCase& c = GetParam();
    LayTraps({});
    for (auto [i, j] : c.traps)
        form->field.trapmap[i][j] = 1;
    for (Qt::Key k : c.keys)
        Press(k);
    EXPECT_EQ(said, c.words) << c.what;
    EXPECT_EQ(FieldDescription(), c.description) << c.what;
}

// The start is column 14, row 29 in the words (cell 13, 28): counted from 1 at the home corner.
INSTANTIATE_TEST_SUITE_P(
    Keys, SpokenTable,
    ::testing::Values(SpokenCase{"a step up",
                                 {},
                                 {Qt::Key_Up},
                                 {"0, столбец 14, ряд 28"},
                                 "рядом ловушек: 0, фишка: столбец 14, ряд 28"},
                      SpokenCase{"a step left and right",
                                 {},
                                 {Qt::Key_Left, Qt::Key_Right},
                                 {"0, столбец 13, ряд 29", "0, столбец 14, ряд 29"},
                                 "рядом ловушек: 0, фишка: столбец 14, ряд 29"},
                      SpokenCase{
                          "the bottom edge twice: the same words twice",
                          {},
                          {Qt::Key_Down, Qt::Key_Down},
                          {"0, край поля, столбец 14, ряд 29", "0, край поля, столбец 14, ряд 29"},
                          "рядом ловушек: 0, фишка: столбец 14, ряд 29"},
                      SpokenCase{"a key that is not an arrow",
                                 {},
                                 {Qt::Key_A},
                                 {"0, на месте, столбец 14, ряд 29"},
                                 "рядом ловушек: 0, фишка: столбец 14, ряд 29"},
                      SpokenCase{"readings of 2 and then 1",
                                 {{12, 27}, {14, 27}},
                                 {Qt::Key_Down, Qt::Key_Right},
                                 {"2, край поля, столбец 14, ряд 29", "1, столбец 15, ряд 29"},
                                 "рядом ловушек: 1, фишка: столбец 15, ряд 29"},
                      SpokenCase{"the left edge after 13 steps",
                                 {},
                                 std::vector<Qt::Key>(14, Qt::Key_Left),
                                 [] {
                                     QStringList w;
                                     for (int column = 13; column >= 1; --column)
                                         w << QString("0, столбец %1, ряд 29").arg(column);
                                     return w << "0, край поля, столбец 1, ряд 29";
                                 }(),
                                 "рядом ловушек: 0, фишка: столбец 1, ряд 29"}));

TEST_F(SpokenTest, TheStartButtonsArrowsAreSpokenAndItsSpaceLeavesTheWordsToTheField)
{
    LayTraps({});
    Press(Qt::Key_Tab);
    ASSERT_TRUE(form->start->hasFocus());
    Press(Qt::Key_Up);
    Press(Qt::Key_Right);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    Press(Qt::Key_Return);
    Press(Qt::Key_Space);
    // The focus comes back to the field, and Orca reads its description: the new game is told
    // there, not announced on top.
    EXPECT_TRUE(form->pole->hasFocus());
    EXPECT_EQ(said, QStringList({"0, столбец 14, ряд 28", "0, столбец 15, ряд 28",
                                 "0, столбец 15, ряд 29", "0, край поля, столбец 15, ряд 29",
                                 "0, на месте, столбец 15, ряд 29"}));
    EXPECT_EQ(FieldDescription(), "новая игра, рядом ловушек: 0, фишка: столбец 14, ряд 29");
    // The next step's words replace it.
    Press(Qt::Key_Up);
    EXPECT_EQ(FieldDescription(), "рядом ловушек: 0, фишка: столбец 14, ряд 28");
}

TEST_F(SpokenTest, ANewGameWhileTheFieldKeepsTheFocusIsAnnounced)
{
    LayTraps({});
    Press(Qt::Key_Up);
    said.clear();
    ASSERT_TRUE(form->pole->hasFocus());
    form->start->click(); // as an assistive tool's press action does, without the focus
    EXPECT_EQ(said, QStringList({"0, новая игра, столбец 14, ряд 29"}));
    EXPECT_EQ(FieldDescription(), "рядом ловушек: 0, фишка: столбец 14, ряд 29");
}

// After a box nothing is announced: Orca reads the focused field's description when the box
// closes, and an announcement on top would say the place twice.
TEST_F(SpokenTest, AfterATrapHitTheDescriptionHasTheReadingAtTheStart)
{
    LayTraps({{13, 26}});
    ModalAnswerer answer;
    Press(Qt::Key_Up);
    ASSERT_EQ(answer.Count(), 0);
    Press(Qt::Key_Up);
    ASSERT_EQ(answer.Count(), 1);
    // The test's source lays every new trap at column 29, row 0, far from the start.
    EXPECT_EQ(said, QStringList({"1, столбец 14, ряд 28"}));
    EXPECT_EQ(FieldDescription(), "рядом ловушек: 0, фишка: столбец 14, ряд 29");
}

TEST_F(SpokenTest, AfterAWinTheDescriptionHasTheNewTrapCountAndNoStaleReading)
{
    LayTraps({{1, 1}});
    for (int i = 0; i < 13; ++i)
        Press(Qt::Key_Left);
    for (int i = 0; i < 27; ++i)
        Press(Qt::Key_Up);
    said.clear();
    ModalAnswerer answer;
    Press(Qt::Key_Up);
    ASSERT_EQ(answer.Count(), 1);
    EXPECT_TRUE(said.isEmpty()) << said.join(" | ").toStdString();
    // The panel still shows the home corner's reading; the words do not pass it off as the start's.
    EXPECT_EQ(Minrad(), "1");
    EXPECT_EQ(FieldDescription(), "ловушек на уровне: 40, фишка: столбец 14, ряд 29");
    // The next key takes the new level's first reading.
    Press(Qt::Key_Down);
    EXPECT_EQ(said, QStringList({"0, край поля, столбец 14, ряд 29"}));
}

} // namespace
} // namespace veskor::testing
