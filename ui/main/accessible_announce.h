// The accessible faces of the main window's widgets, and the text events of the panel numbers.
#pragma once

class QLabel;

namespace veskor {

// Installs the accessible faces of the main window's own widgets: the window, the field, the
// token, the home marker, the reading labels and the note that carries spoken messages. Safe to
// call more than once; Form1 calls it before it makes any of them, so that no widget's face is
// made without the factory.
void InstallAccessibleFaces();

// Sends the text event of the label's present caption as its new text, for a tool that follows
// the label. Orca 43 does not speak it: its debug output drops text changes of a label that
// lacks the focus ("not presented due to role"). What Orca speaks after a step is the
// Announcer's message (ui/main/announcer.h).
void AnnounceReading(QLabel* label);

} // namespace veskor
