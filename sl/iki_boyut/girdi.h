// Command input of the 2D editor: command keys, numbers and points typed on
// the command line, and the text of lengths and angles.
#pragma once

#include "tesmar_ortak/hata.h"

#include <array>
#include <optional>
#include <string>

namespace sl::iki_boyut::girdi {

// Typed input that cannot be read; the message is shown to the user as is.
TESMAR_HATA_SINIFI(GirdiHatasi);

// Largest magnitude of a typed number and of a point coordinate (mm).
inline constexpr double SINIR = 1e9;

using Nokta = std::array<double, 2>;

// Comparison key of a command name: trimmed, Turkish letters to ASCII,
// upper case, blanks removed ("Dışa aktar" -> "DISAAKTAR").
std::string anahtar(const std::string& metin);

// One number with a decimal comma or point ("12,5", "1.234,5", "12.5").
double sayi_coz(const std::string& metin);
double sayi_coz(double v);

// One point: "x,y", "x;y" (decimal commas allowed), "@dx,dy", "@L<A", "L<A",
// "@" alone (the last point), or a single distance laid from taban toward
// imlec. Angles in degrees.
Nokta nokta_coz(const std::string& metin, const std::optional<Nokta>& son = std::nullopt,
                const std::optional<Nokta>& taban = std::nullopt,
                const std::optional<Nokta>& imlec = std::nullopt);

// Display text of a length (mm) or an angle (degrees): rounded to four
// decimals (ties to even on the exact value), trailing zeros dropped, decimal
// comma, never "-0": 12.5 -> "12,5", 12.34567 -> "12,3457", 45.0 -> "45".
std::string mm(double v);

}  // namespace sl::iki_boyut::girdi
