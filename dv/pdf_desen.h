// Byte patterns over PDF bytes (PCRE2, 8-bit, no UTF, JIT), with match and
// depth limits so that no hostile file can make a search run away; and the
// PDF readers' error.
#pragma once

#include "tesmar_ortak/hata.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dv::pdf_desen {

// A PDF that cannot be read, or content that cannot be decoded: the Turkish
// message says which.
TESMAR_HATA_SINIFI(PdfHatasi);

using Bayt = std::string;

struct Eslesme {
    std::string_view konu;
    std::vector<std::pair<std::size_t, std::size_t>> gruplar;  // [0] whole match; npos: group unset
    std::size_t bas() const { return gruplar[0].first; }
    std::size_t son() const { return gruplar[0].second; }
    bool var(std::size_t i) const { return i < gruplar.size() && gruplar[i].first != std::string_view::npos; }
    std::string_view grup(std::size_t i) const {
        return var(i) ? konu.substr(gruplar[i].first, gruplar[i].second - gruplar[i].first) : std::string_view();
    }
};

class Desen {
public:
    explicit Desen(std::string_view desen, bool nokta_satir = false);
    ~Desen();
    Desen(const Desen&) = delete;
    Desen& operator=(const Desen&) = delete;

    // First match at or after `bas`.
    std::optional<Eslesme> ara(std::string_view konu, std::size_t bas = 0) const;
    // A match that begins exactly at `bas`.
    std::optional<Eslesme> burada(std::string_view konu, std::size_t bas = 0) const;
    // Number of a named group.
    std::size_t no(const char* ad) const;
    // Successive non-overlapping matches, left to right.
    template <class F>
    void hepsi(std::string_view konu, F&& f) const {
        std::size_t p = 0;
        while (p <= konu.size()) {
            auto e = ara(konu, p);
            if (!e) break;
            f(*e);
            p = e->son() > e->bas() ? e->son() : e->son() + 1;
        }
    }

private:
    struct Ic;
    std::unique_ptr<Ic> ic_;
    std::optional<Eslesme> esle(std::string_view konu, std::size_t bas, bool capali) const;
};

// Bytes of a hexadecimal string's digits (white space skipped); an odd digit
// count is malformed content.
Bayt onaltilik(std::string_view rakamlar);
// The bytes of a literal string's inside with its escapes resolved (octal,
// \n \r \t \b \f, a backslash before an end of line drops both, any other
// byte stands for itself; a lone backslash at the end stays).
Bayt kacis_coz(std::string_view ham);
// The whole file at `yol`; an operating-system error raises std::system_error.
Bayt dosya_oku(const std::string& yol);
// A decimal number as PDF content writes it ("-.5", "3."); anything else is malformed content.
double ondalik(std::string_view metin);

}  // namespace dv::pdf_desen
