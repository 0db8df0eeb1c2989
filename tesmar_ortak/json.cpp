#include "tesmar_ortak/json.h"

#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tesmar_ortak::json {
namespace {

void metin_yaz(const std::string& s, std::string& o) {
    o += '"';
    for (unsigned char c : s) {
        switch (c) {
        case '"': o += "\\\""; break;
        case '\\': o += "\\\\"; break;
        case '\n': o += "\\n"; break;
        case '\r': o += "\\r"; break;
        case '\t': o += "\\t"; break;
        case '\b': o += "\\b"; break;
        case '\f': o += "\\f"; break;
        default:
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                o += buf;
            } else {
                o += static_cast<char>(c);
            }
        }
    }
    o += '"';
}

struct Yazici {
    int girinti;  // <0: one line
    const char* oge_ayraci;
    const char* anahtar_ayraci;
    std::string o;

    void satir(int duzey) {
        o += '\n';
        o.append(static_cast<size_t>(girinti * duzey), ' ');
    }

    void yaz(const Deger& d, int duzey) {
        switch (d.type()) {
        case Deger::value_t::null: o += "null"; return;
        case Deger::value_t::boolean: o += d.get<bool>() ? "true" : "false"; return;
        case Deger::value_t::number_integer: o += std::to_string(d.get<int64_t>()); return;
        case Deger::value_t::number_unsigned: o += std::to_string(d.get<uint64_t>()); return;
        case Deger::value_t::number_float: {
            double x = d.get<double>();
            if (!std::isfinite(x)) throw SayiDegilHatasi("JSON'a sonlu olmayan sayı yazılamaz: " + sayi::repr(x));
            o += sayi::repr(x);
            return;
        }
        case Deger::value_t::string: metin_yaz(d.get_ref<const std::string&>(), o); return;
        case Deger::value_t::array: {
            if (d.empty()) {
                o += "[]";
                return;
            }
            o += '[';
            bool ilk = true;
            for (const auto& e : d) {
                if (!ilk) o += oge_ayraci;
                ilk = false;
                if (girinti >= 0) satir(duzey + 1);
                yaz(e, duzey + 1);
            }
            if (girinti >= 0) satir(duzey);
            o += ']';
            return;
        }
        case Deger::value_t::object: {
            if (d.empty()) {
                o += "{}";
                return;
            }
            o += '{';
            bool ilk = true;
            for (const auto& [k, v] : d.items()) {
                if (!ilk) o += oge_ayraci;
                ilk = false;
                if (girinti >= 0) satir(duzey + 1);
                metin_yaz(k, o);
                o += anahtar_ayraci;
                yaz(v, duzey + 1);
            }
            if (girinti >= 0) satir(duzey);
            o += '}';
            return;
        }
        case Deger::value_t::binary:
            if (const auto* rakamlar = genis_tamsayi_mi(d)) {
                o.append(rakamlar->begin(), rakamlar->end());
                return;
            }
            throw std::invalid_argument("JSON'a yazılamayan değer");
        case Deger::value_t::discarded: throw std::invalid_argument("JSON'a yazılamayan değer");
        }
    }
};

}  // namespace

std::string yaz(const Deger& deger, Bicim bicim) {
    switch (bicim) {
    case Bicim::Girinti0: return yaz_girintili(deger, 0);
    case Bicim::Girinti1: return yaz_girintili(deger, 1);
    case Bicim::TekSatir: {
        Yazici y{-1, ", ", ": ", {}};
        y.yaz(deger, 0);
        return std::move(y.o);
    }
    case Bicim::Siki: {
        Yazici y{-1, ",", ":", {}};
        y.yaz(deger, 0);
        return std::move(y.o);
    }
    }
    return {};
}

std::string yaz_girintili(const Deger& deger, int girinti) {
    Yazici y{girinti < 0 ? 0 : girinti, ",", ": ", {}};
    y.yaz(deger, 0);
    return std::move(y.o);
}

namespace {

// What the parser reports, in Turkish.
std::string okuma_nedeni(const std::string& ingilizce) {
    static const std::pair<const char*, const char*> NEDENLER[] = {
        {"unexpected end of input", "metin yarıda bitiyor"},
        {"missing closing quote", "metin kapanmamış (tırnak eksik)"},
        {"control character", "metinde kaçışsız denetim karakteri"},
        {"ill-formed UTF-8", "geçersiz UTF-8 baytı"},
        {"must be followed by 4 hex digits", "geçersiz \\u kaçışı"},
        {"surrogate", "geçersiz \\u kaçışı"},
        {"forbidden character after backslash", "geçersiz kaçış dizisi"},
        {"invalid number", "geçersiz sayı"},
        {"expected end of input", "değerden sonra fazladan içerik var"},
        {"invalid literal", "geçersiz değer"},
    };
    for (const auto& [ing, tr] : NEDENLER)
        if (ingilizce.find(ing) != std::string::npos) return tr;
    if (ingilizce.find("expected") != std::string::npos) return "beklenmeyen karakter";
    return "geçersiz JSON";
}

// Builds the value from parser events: the members of each object are gathered
// first and stored in one go, instead of being searched for and inserted one
// at a time, so a large file reads in linear time.
class Okuyucu {
public:
    using nesne_t = Deger::object_t;
    using dizi_t = Deger::array_t;

    Deger kok;

    bool null() { return ekle(Deger()); }
    bool boolean(bool b) { return ekle(Deger(b)); }
    bool number_integer(Deger::number_integer_t n) { return ekle(Deger(n)); }
    bool number_unsigned(Deger::number_unsigned_t n) { return ekle(Deger(n)); }
    bool number_float(Deger::number_float_t x, const std::string& metin) {
        if (!std::isfinite(x)) throw OkumaHatasi(0, "sayı çok büyük: " + metin);
        // An integer the parser could not hold in 64 bits keeps its digits.
        if (metin.find_first_of(".eE") == std::string::npos) return ekle(genis_tamsayi(metin));
        return ekle(Deger(x));
    }
    bool string(std::string& s) { return ekle(Deger(std::move(s))); }
    bool binary(Deger::binary_t&) { return false; }
    bool start_object(std::size_t) { return ac(); }
    bool key(std::string& k) {
        katlar_[derinlik_ - 1].anahtarlar.push_back(std::move(k));
        return true;
    }
    bool end_object() {
        Kat& kat = katlar_[--derinlik_];
        Deger d(Deger::value_t::object);
        auto& m = d.get_ref<nesne_t&>();
        const std::size_t n = kat.degerler.size();
        m.reserve(n);
        if (n <= 32) {
            for (std::size_t i = 0; i < n; ++i) {
                auto it = std::find_if(m.begin(), m.end(),
                                       [&](const auto& c) { return c.first == kat.anahtarlar[i]; });
                if (it != m.end()) it->second = std::move(kat.degerler[i]);
                else m.emplace_back(std::move(kat.anahtarlar[i]), std::move(kat.degerler[i]));
            }
        } else {
            std::unordered_map<std::string_view, std::size_t> yer;
            yer.reserve(n);
            for (std::size_t i = 0; i < n; ++i) {
                auto [it, yeni] = yer.emplace(kat.anahtarlar[i], m.size());
                if (yeni) m.emplace_back(kat.anahtarlar[i], std::move(kat.degerler[i]));
                else (m.begin() + static_cast<std::ptrdiff_t>(it->second))->second = std::move(kat.degerler[i]);
            }
        }
        kat.anahtarlar.clear();
        kat.degerler.clear();
        return ekle(std::move(d));
    }
    bool start_array(std::size_t) { return ac(); }
    bool end_array() {
        Kat& kat = katlar_[--derinlik_];
        Deger d(Deger::value_t::array);
        auto& v = d.get_ref<dizi_t&>();
        v.reserve(kat.degerler.size());
        for (Deger& e : kat.degerler) v.push_back(std::move(e));
        kat.degerler.clear();
        return ekle(std::move(d));
    }
    bool parse_error(std::size_t bayt, const std::string& son, const nlohmann::detail::exception& ex) {
        // A number beyond the range of a double: named from its first digit.
        if (std::string_view(ex.what()).find("number overflow") != std::string_view::npos)
            throw OkumaHatasi(bayt + 1 > son.size() ? bayt + 1 - son.size() : 1, "sayı çok büyük: " + son);
        throw OkumaHatasi(bayt, okuma_nedeni(ex.what()));
    }

private:
    struct Kat {
        std::vector<std::string> anahtarlar;
        std::vector<Deger> degerler;
    };
    std::vector<Kat> katlar_;  // kept between objects so their buffers are reused
    std::size_t derinlik_ = 0;

    bool ac() {
        // The parser keeps its own stack, but a value nested without bound
        // would later overflow the recursive writer and copier.
        if (derinlik_ >= static_cast<std::size_t>(EN_DERIN))
            throw OkumaHatasi(0, "iç içe geçme çok derin (en çok " + std::to_string(EN_DERIN) + ")");
        if (katlar_.size() == derinlik_) katlar_.emplace_back();
        ++derinlik_;
        return true;
    }
    bool ekle(Deger&& d) {
        if (derinlik_ == 0) kok = std::move(d);
        else katlar_[derinlik_ - 1].degerler.push_back(std::move(d));
        return true;
    }
};

}  // namespace

Deger genis_tamsayi(const std::string& rakamlar) {
    return Deger::binary(std::vector<std::uint8_t>(rakamlar.begin(), rakamlar.end()), GENIS_TAMSAYI);
}

const std::vector<std::uint8_t>* genis_tamsayi_mi(const Deger& d) {
    if (!d.is_binary()) return nullptr;
    const auto& b = d.get_binary();
    return b.has_subtype() && b.subtype() == GENIS_TAMSAYI ? &static_cast<const std::vector<std::uint8_t>&>(b)
                                                           : nullptr;
}

OkumaHatasi::OkumaHatasi(std::size_t bayt, const std::string& ne)
    : std::runtime_error(bayt ? std::to_string(bayt) + ". bayt: " + ne : ne), bayt_(bayt) {}

Deger oku(const std::string& metin) {
    if (metin.rfind("\xEF\xBB\xBF", 0) == 0) throw OkumaHatasi(1, "beklenmeyen UTF-8 BOM");
    // The parser takes a NUL byte for the end of the text; JSON allows none
    // anywhere (inside a text it must be escaped), so what follows one would
    // go unread.
    if (const std::size_t nul = metin.find('\0'); nul != std::string::npos)
        throw OkumaHatasi(nul + 1, "boş (NUL) bayt");
    Okuyucu o;
    Deger::sax_parse(metin, &o);
    return std::move(o.kok);
}

}  // namespace tesmar_ortak::json
