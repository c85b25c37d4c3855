// The label class of the two panel numbers, the detector reading and the trap count.
#pragma once

#include <QLabel>

namespace veskor {

// A plain QLabel to the game; its own class lets the accessibility factory give it the face
// that announces its changes.
class ReadingLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
};

} // namespace veskor
