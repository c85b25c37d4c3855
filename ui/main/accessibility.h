// What the main window tells a screen reader, all in one place: the accessible faces of its own
// widgets, the panel numbers' new readings, and the short messages after every step.
//
// What Orca 43 is heard to speak (the by-ear test): the Announcer's notification after a step,
// the field's description as the focus comes back to it, and the names of the controls. The
// panel numbers' text events are not spoken by Orca ("not presented due to role": the labels
// never have the focus), but are there for a tool that follows the labels, and the
// accessibility test holds them.
#pragma once

#include <QLabel>
#include <QObject>
#include <QString>
#include <QWidget>

namespace veskor {

// Installs the accessible faces of the main window's own widgets: the window (a window, not a
// filler), the field (a canvas whose description is asked for when read), the token and the home
// marker (pictures), the reading labels (their number as name and text) and the note that
// carries the messages. Safe to call more than once; Form1 calls it before it makes any of them,
// so that no widget's face is made without the factory.
void InstallAccessibleFaces();

// A plain QLabel to the game; its own class gives it the face that reads its number.
class ReadingLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

// Sends the text event of the label's present caption as its new text, also when the caption is
// the same as before (the step in between showed "0").
void AnnounceReading(QLabel* label);

// Takes no room and paints nothing; its face has the notification role, and its accessible name
// is the message.
class AnnouncementNote : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;
};

// Tells a screen reader a short message at once, whichever control holds the focus: a
// notification that appears inside a status bar. Orca 43 speaks such a notification each time it
// is shown, with no role word before it, also when its text is the same as the last one. (Qt 6.8
// has an announcement event for this; our Qt is 6.4.)
class Announcer : public QObject {
    Q_OBJECT
public:
    explicit Announcer(QWidget* window);

    void Say(const QString& words);

signals:
    // The words just given to the screen reader; for tests, which have no bridge to listen to.
    void Said(const QString& words);

private:
    void MakeNote();

    QWidget* window_;
    QWidget* note_ = nullptr;
};

} // namespace veskor
