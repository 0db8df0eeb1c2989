// Turkish number text: points group thousands, a comma separates decimals;
// input takes a comma or a point as the decimal separator.
#pragma once

#include <string>
#include <string_view>

namespace sl::bicim {

// Fixed decimals (ties to even on the exact binary value), Turkish separators:
// 1234.5 -> "1.234,5". Throws std::invalid_argument for a negative basamak.
std::string sayi(double v, int basamak = 1);

// Reads "1.234,5", "1234.5", "1,5e3", ",5" ... Throws std::invalid_argument
// when the text is not a number; "nan", "inf" and "infinity" are refused too,
// so a typed word never becomes a non-finite length.
double oku(std::string_view metin);
double oku(double v);

}  // namespace sl::bicim
