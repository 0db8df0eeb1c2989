// JSON text in the exact forms of Python's json module, for files whose
// bytes must not change between saves (project file, exchange files,
// constraint records). Values are nlohmann::ordered_json (insertion order kept,
// int and float distinct). Non-ASCII text is written raw (UTF-8).
#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>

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

// Deepest nesting of arrays and objects a read text may have. Deeper texts are
// refused (as Python's reader does past its recursion limit), so that writing
// or copying a value read from a file never runs out of stack.
inline constexpr int EN_DERIN = 512;

std::string yaz(const Deger& deger, Bicim bicim);
// Girinti with any indent width (Python indent=n).
std::string yaz_girintili(const Deger& deger, int girinti);

// Parses strict JSON (no BOM, no comments, no trailing commas, nesting at most
// EN_DERIN). Throws nlohmann::json::parse_error with the position on bad text.
Deger oku(const std::string& metin);

}  // namespace tesmar_ortak::json
