// The game's modal message box: its text, one OK button, no icon, the title ВЕСКОРЬ.
#pragma once

class QString;
class QWidget;

namespace veskor {

inline constexpr const char* kGameTitle = "ВЕСКОРЬ";

// Returns once the player has closed the box.
void ShowGameMessage(QWidget* parent, const QString& text);

} // namespace veskor
