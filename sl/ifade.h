// Parameter expressions of dimensions ("d1 / 2", "sqrt(d2) + 5"): a closed
// little language of numbers, names, + - * / **, unary minus and sqrt(),
// read and evaluated by its own parser. Nothing in an expression reaches any
// other facility. A comma is always a decimal point.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

namespace sl::ifade {

using Degerler = std::map<std::string, double>;

// Raises the caller's error type with the given Turkish message. Must throw.
using HataFirlatici = std::function<void(const std::string& mesaj)>;

// Texts longer than this (in characters) or nested deeper than
// EN_DERIN_IC_ICE levels are refused as unreadable.
inline constexpr std::size_t EN_UZUN_IFADE = 2000;
inline constexpr int EN_DERIN_IC_ICE = 100;

// Value of the expression. Every failure goes through `hata` (default:
// std::invalid_argument) with one of the five messages "Denklem okunamadı: ",
// "Bilinmeyen parametre: ", "Desteklenmeyen ifade: ", "Denklemde sıfıra bölme: ",
// "Denklem hesaplanamadı (tanımsız ya da çok büyük): ".
double hesapla(const std::string& ifade, const Degerler& degerler, const HataFirlatici& hata = {});
// A number given as the expression is read through its text form.
double hesapla(double ifade, const Degerler& degerler, const HataFirlatici& hata = {});

template <class Hata>
double hesapla(const std::string& ifade, const Degerler& degerler) {
    return hesapla(ifade, degerler, [](const std::string& m) { throw Hata(m); });
}

// Names the expression uses (never fails).
std::set<std::string> adlar(const std::string& ifade);

}  // namespace sl::ifade
