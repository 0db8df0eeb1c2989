// JSON text in the exact forms of Python's json module, for files whose
// bytes must not change between saves (project file, exchange files,
// constraint records). Values are nlohmann::ordered_json (insertion order kept,
// int and float distinct). Non-ASCII text is written raw (UTF-8).
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace tesmar_ortak::json {

using Deger = nlohmann::ordered_json;

enum class Bicim {
    Girinti0,  // indent=0: one member per line, no indentation, ": "
    Girinti1,  // indent=1
    TekSatir,  // default separators: ", " and ": "
    Siki,      // separators (",", ":")
};

// Raised for NaN or an infinity: such values never go into a file.
class SayiDegilHatasi : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// An integer wider than 64 bits, read from a file: kept as its digits (a
// binary value of this subtype) so that writing it back gives the digits it
// had, never a rounded float. Members the program knows refuse it (it is no
// number to them); unknown members carry it through unchanged.
inline constexpr std::uint8_t GENIS_TAMSAYI = 0x47;
Deger genis_tamsayi(const std::string& rakamlar);
// Its digits, or nullptr when `d` is no such value.
const std::vector<std::uint8_t>* genis_tamsayi_mi(const Deger& d);

// Deepest nesting of arrays and objects a read text may have. Deeper texts are
// refused (as Python's reader does past its recursion limit), so that writing
// or copying a value read from a file never runs out of stack.
inline constexpr int EN_DERIN = 512;

std::string yaz(const Deger& deger, Bicim bicim);
// Girinti with any indent width (Python indent=n).
std::string yaz_girintili(const Deger& deger, int girinti);

// Bad JSON text: a Turkish sentence, with the 1-based byte position where the
// parser stopped ("12. bayt: metin kapanmamış"), or 0 when it has none.
class OkumaHatasi : public std::runtime_error {
public:
    OkumaHatasi(std::size_t bayt, const std::string& ne);
    std::size_t bayt() const noexcept { return bayt_; }

private:
    std::size_t bayt_;
};

// Parses strict JSON (no BOM, no comments, no trailing commas, nothing but
// white space after the value, nesting at most EN_DERIN, every number finite).
// Throws OkumaHatasi. A repeated key keeps its first place and takes the last
// value.
Deger oku(const std::string& metin);

}  // namespace tesmar_ortak::json
