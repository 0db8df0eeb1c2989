// Number text and arithmetic with the exact rules of the file formats and
// messages this system writes (Python's float repr/str, %g, round-half-even
// on the exact binary value, floor division and modulo, Turkish decimal comma).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tesmar_ortak::sayi {

// Shortest round-trip text, always with "." or an exponent: 10.0, 0.1, 1e-05,
// 1e+16, 1000000000000000.0, inf, -inf, nan.
std::string repr(double x);
// printf "%g" with the given precision (default 6): 0.5, 1e+06, 1.5e-05.
std::string g(double x, int hassasiyet = 6);
// Fixed decimals of the exact binary value, ties to even ("%.nf").
std::string sabit(double x, int basamak);
// round(x, n): nearest multiple of 10^-n of the exact binary value, ties to even.
double yuvarla(double x, int basamak);
// round(x) to an integer, ties to even.
double yuvarla(double x);
// Python // and % (the result takes the sign of the divisor).
double taban_bolme(double a, double b);
double mod(double a, double b);
int64_t taban_bolme(int64_t a, int64_t b);
int64_t mod(int64_t a, int64_t b);
// Same text with the decimal point turned into a comma: "2,5".
std::string virgullu(std::string metin);
// Python float(): surrounding whitespace, "_" between digits, "inf"/"nan"
// accepted; nullopt where Python raises ValueError.
std::optional<double> python_float(std::string_view metin);

}  // namespace tesmar_ortak::sayi
