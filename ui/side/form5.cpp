// The backstory window Form5.
#include "ui/side/form5.h"

#include <QCloseEvent>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QString>
#include <QTextDocument>

#include "ui/panel_font.h"
#include "ui/twips.h"

namespace veskor {

namespace {

// The backstory is stored with CR LF line ends; the text box holds one line feed for each.
QString BackstoryText()
{
    QFile file(QStringLiteral(":/text/backstory.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

// A margin that gives the text room to breathe and ends the view on a whole line: the lines that
// fit fill the box's height but for one pixel, and what is left over is the margin. No caret
// either: the box is read-only, and a blinking caret would offer typing that it refuses.
void FitMargins(QPlainTextEdit* box)
{
    constexpr int kLeast = 6;
    const int line = qMax(1, QFontMetrics(box->font()).lineSpacing());
    const int height = box->height() - 2 * box->frameWidth();
    const int lines = (height - 2 * kLeast) / line;
    box->document()->setDocumentMargin(qMax(kLeast, height - lines * line - 1));
    box->setCursorWidth(0);
}

// The author line has room for one line only: at a larger default font (11 pt, 16 pt) its text
// is set smaller until it fits, instead of wrapping and losing its second line below the window.
void KeepOnOneLine(QLabel* label)
{
    label->setWordWrap(false);
    QFont font = label->font();
    if (font.pointSizeF() <= 0)
        return;
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        return metrics.horizontalAdvance(label->text()) <= label->width() &&
               metrics.height() <= label->height();
    };
    while (!fits() && font.pointSizeF() > 5.0)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    label->setFont(font);
}

} // namespace

Form5::Form5(QWidget* mainWindow)
    : SideWindow(QStringLiteral("ПРЕДИСТОРИЯ"), TwipsRect(4035, 3420, 7500, 5550)),
      mainWindow_(mainWindow)
{
    setAccessibleName(QStringLiteral("окно предыстории"));

    Text1 = new QPlainTextEdit(this);
    Text1->setGeometry(TwipsRect(0, 0, 7455, 5055));
    // The panel's face, so the two windows read as one game.
    Text1->setFont(PanelFont(13.5));
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text1->setPlainText(BackstoryText());
    Text1->setReadOnly(true);
    // Read-only alone would leave the keyboard unable to move through or select the text.
    Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text1->setAccessibleName(QStringLiteral("предыстория"));
    FitMargins(Text1);

    Label1 = new QLabel(
        QStringLiteral("  Автор - команда разработчиков ВЕСКОРЬ, вопросы — в трекере задач"), this);
    Label1->setGeometry(TwipsRect(120, 5160, 7215, 375));
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    KeepOnOneLine(Label1);

    // First in the tab order: the text box holds the focus when the window opens.
    Text1->setFocus();
}

void Form5::closeEvent(QCloseEvent* event)
{
    Form5_Unload();
    event->accept();
}

void Form5::Form5_Unload()
{
    // Activating the main window hands the focus back to the control that last held it.
    if (mainWindow_) {
        mainWindow_->activateWindow();
        mainWindow_->raise();
    }
}

} // namespace veskor
