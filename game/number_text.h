// Numbers as the labels show them and as the game reads them back, the same in every locale.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veskor {

// Plain decimal text, no leading blank, no needless fraction, at most seven significant
// digits: 30 -> "30", 35.5 -> "35.5", 16777215 -> "16777220".
std::string NumberText(float value);

// The number at the start of text, after any blanks and line breaks; nothing if there is none.
// Accepts what NumberText writes and plain decimal forms like "35", "-5", "35.5", "1e3".
std::optional<float> LeadingNumber(std::string_view text);

} // namespace veskor
