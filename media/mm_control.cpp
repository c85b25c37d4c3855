// The multimedia control (silent until the synthesizer is wired in).
#include "media/mm_control.h"

namespace veskor {

MMControl::MMControl(QObject* parent) : QObject(parent) {}
MMControl::~MMControl() = default;

void MMControl::SetCommand(const QString&) {}

} // namespace veskor
