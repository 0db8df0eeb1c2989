// Text lines of a manufacturer data-sheet PDF, for the catalogue import: page
// after page, in the order the content streams show the text. Reads the bytes
// itself (objects, object streams, Flate streams, ToUnicode maps, widths);
// every count, range and inflated size is bounded.
#pragma once

#include "dv/pdf_desen.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace dv::pdf_metin {

using pdf_desen::Bayt;
using pdf_desen::PdfHatasi;

inline constexpr double _BOSLUK = 0.15;
// Inflated bytes one file may yield in all; a stream past it counts as absent.
inline constexpr std::size_t ACMA_SINIRI = 512ull * 1024 * 1024;
// Codes one bfrange or /W range may span.
inline constexpr std::int64_t ARALIK_SINIRI = 65536;

// Object number → body, in order of first appearance; a later definition
// replaces the body and keeps the place.
class Nesneler {
public:
    void koy(std::int64_t no, std::string_view govde);
    bool icerir(std::int64_t no) const { return yer_.count(no) != 0; }
    const std::string_view* bul(std::int64_t no) const;
    const std::vector<std::pair<std::int64_t, std::string_view>>& sira() const { return sira_; }
    // Keeps bytes made while reading (inflated object streams) alive with the map.
    std::string_view sakla(Bayt b);

private:
    std::vector<std::pair<std::int64_t, std::string_view>> sira_;
    std::unordered_map<std::int64_t, std::size_t> yer_;
    std::deque<Bayt> depo_;
};

// Remaining inflation allowance of one file.
struct AcmaButcesi {
    std::size_t kalan = ACMA_SINIRI;
};

std::optional<Bayt> _ac(std::string_view govde, AcmaButcesi* butce = nullptr);
std::vector<std::pair<std::int64_t, Bayt>> _nesne_akislari(const Nesneler& nesneler, AcmaButcesi* butce = nullptr);
std::optional<Bayt> _dizi_al(std::string_view govde, std::string_view ad, const Nesneler& nesneler);

struct DiziOgesi;
using Dizi = std::vector<DiziOgesi>;
struct DiziOgesi {
    bool liste = false;
    double sayi = 0;
    Dizi alt;
    friend bool operator==(const DiziOgesi&, const DiziOgesi&) = default;
};
Dizi _dizi(std::string_view metin);
Bayt _kacis(std::string_view ham);

// ToUnicode map: code bytes → text, in order of first insertion.
struct KodHaritasi {
    std::vector<std::pair<Bayt, QString>> sira;
    std::unordered_map<Bayt, std::size_t> yer;
    void koy(const Bayt& kod, const QString& metin);
    const QString* bul(const Bayt& kod) const;
    bool empty() const { return sira.empty(); }
};
KodHaritasi _cmap(std::string_view veri);

using Genislikler = std::unordered_map<std::int64_t, double>;
std::pair<Genislikler, double> _genislikler(std::string_view govde, const Nesneler& nesneler);

class _Yazi {
public:
    _Yazi(KodHaritasi harita = {}, Genislikler genislik = {}, double varsayilan = 1000.0, std::size_t bayt = 1);
    // Text of a shown string and its advance in em (none without widths).
    std::pair<QString, std::optional<double>> coz(std::string_view dize) const;

    KodHaritasi harita;
    Genislikler genislik;
    double varsayilan;
    std::size_t bayt;
};

// Windows-1252 text of bytes; the five undefined bytes give U+FFFD.
QString _cp1252(std::string_view b);

void _satir_ekle(QStringList& satirlar, const QString& satir);
QStringList pdf_satirlari(const QString& yol);

}  // namespace dv::pdf_metin
