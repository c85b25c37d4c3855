// Layout units: twips (1/1440 inch), logical pixels (15 twips each) and field millimetres.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace veskor {

inline constexpr double kTwipsPerPixel = 15.0;
inline constexpr double kTwipsPerMm = 1440.0 / 25.4;
inline constexpr double kPixelsPerMm = kTwipsPerMm / kTwipsPerPixel;

inline int TwipsToPx(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }
inline QPoint TwipsToPx(double x, double y) { return {TwipsToPx(x), TwipsToPx(y)}; }
inline QRect TwipsRect(double x, double y, double w, double h)
{
    return {TwipsToPx(x), TwipsToPx(y), TwipsToPx(w), TwipsToPx(h)};
}

// A control keeps its position in whole twips; read in millimetres it gives a float.
inline float TwipsToMm(int twips) { return static_cast<float>(twips / kTwipsPerMm); }
inline int MmToTwips(float mm) { return static_cast<int>(std::lround(mm * kTwipsPerMm)); }

} // namespace veskor
