// The face the side panel's labels and buttons are set in.
#pragma once

#include <QFont>

namespace veskor {

// A sans-serif face with Cyrillic and the narrow widths the panel was laid out for.
QFont PanelFont(double points);

// Lays a line of the panel's letters and digits out in its face on an image: Qt's font database
// and the face's fallback list are then filled in for every thread, so the first paint does
// not wait for them. Safe on any thread once the application object exists.
void WarmUpPanelFont();

} // namespace veskor
