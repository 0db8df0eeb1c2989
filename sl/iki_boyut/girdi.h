// Command input of the 2D editor: number texts of lengths and angles.
#pragma once

#include <string>

namespace sl::iki_boyut::girdi {

// Display text of a length (mm) or an angle (degrees): rounded to four
// decimals (ties to even on the exact value), trailing zeros dropped, decimal
// comma, never "-0": 12.5 -> "12,5", 12.34567 -> "12,3457", 45.0 -> "45".
std::string mm(double v);

}  // namespace sl::iki_boyut::girdi
