// What a screen reader is told when the detector reading or the trap count changes.
#pragma once

class QLabel;
class QString;
class QWidget;

namespace veskor {

// Installs the accessible faces of the main window's own widgets: the window, the field, the
// token, the home marker and the reading labels. Safe to call more than once; Form1 calls it before
// it makes any of them, so that no widget's face is made without the factory.
void InstallAccessibleFaces();

// Sends the events that announce the label's present caption as its new text.
void AnnounceReading(QLabel* label);

// The field's accessible description with the detector reading in it: the field holds the
// focus while the player steps, and a screen reader speaks a change of the focused control's
// description, so the reading is heard after every step that changes it.
QString FieldDescription(const QString& reading);

} // namespace veskor
