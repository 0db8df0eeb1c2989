// Reader and evaluator of parameter expressions. The reader knows the shape of
// a general expression syntax (comparisons, calls, indexing, texts, ...) so
// that well-formed but refused constructs are told apart from unreadable text;
// only numbers, names, + - * / **, unary minus and sqrt() are ever evaluated.
#include "sl/ifade.h"

#include "tesmar_ortak/sayi.h"

#include <QChar>
#include <QString>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace sl::ifade {

namespace {

// --- text and failures -----------------------------------------------------------

struct Okunamadi {};
enum class Hata { Bilinmeyen, Desteksiz, SifiraBolme, Hesaplanamadi };
struct DegerHatasi {
    Hata tur;
    std::string ad;
};

bool harf_baslangic(char32_t c) {
    if (c == U'_') return true;
    if (c < 128) return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    return QChar::isLetter(c) || QChar::category(c) == QChar::Number_Letter;
}

bool harf_devam(char32_t c) {
    if (harf_baslangic(c)) return true;
    if (c < 128) return c >= U'0' && c <= U'9';
    switch (QChar::category(c)) {
        case QChar::Number_DecimalDigit:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Punctuation_Connector: return true;
        default: return false;
    }
}

bool rakam(char32_t c) { return c >= U'0' && c <= U'9'; }

std::string utf8(const std::u32string& s) {
    return QString::fromUcs4(s.data(), static_cast<qsizetype>(s.size())).toStdString();
}

// --- tokens --------------------------------------------------------------------------

enum class Jt { Sayi, Ad, Anahtar, Metin, Islec, Son };

struct Jeton {
    Jt tur;
    std::u32string metin;  // name, keyword or operator
    double deger = 0.0;
    bool cok_buyuk = false;  // integer beyond the range of a double
    bool sanal = false;      // imaginary number
};

const std::set<std::u32string>& anahtar_kelimeler() {
    static const std::set<std::u32string> k = {
        U"False", U"None",   U"True",  U"and",    U"as",     U"assert", U"async", U"await",
        U"break", U"class",  U"continue", U"def", U"del",    U"elif",   U"else",  U"except",
        U"finally", U"for",  U"from",  U"global", U"if",     U"import", U"in",    U"is",
        U"lambda", U"nonlocal", U"not", U"or",    U"pass",   U"raise",  U"return", U"try",
        U"while", U"with",   U"yield"};
    return k;
}

// Digits of one base with single underscores between them.
std::string rakamlar(const std::u32string& s, std::size_t& i, int taban, bool alt_cizgi_ile_baslar) {
    auto gecerli = [taban](char32_t c) {
        if (taban == 16) return rakam(c) || (c >= U'a' && c <= U'f') || (c >= U'A' && c <= U'F');
        if (taban == 8) return c >= U'0' && c <= U'7';
        if (taban == 2) return c == U'0' || c == U'1';
        return rakam(c);
    };
    std::string r;
    bool ilk = true;
    while (i < s.size()) {
        if (s[i] == U'_' && (!ilk || alt_cizgi_ile_baslar) && i + 1 < s.size() && gecerli(s[i + 1])) {
            ++i;
            continue;
        }
        if (!gecerli(s[i])) break;
        r += static_cast<char>(s[i]);
        ++i;
        ilk = false;
    }
    return r;
}

Jeton sayi_oku(const std::u32string& s, std::size_t& i) {
    Jeton j{Jt::Sayi, {}, 0.0, false, false};
    auto sonrasi_temiz = [&]() {
        if (i < s.size() && (harf_devam(s[i]))) throw Okunamadi{};
    };
    if (s[i] == U'0' && i + 1 < s.size() &&
        (s[i + 1] == U'x' || s[i + 1] == U'X' || s[i + 1] == U'o' || s[i + 1] == U'O' || s[i + 1] == U'b' ||
         s[i + 1] == U'B')) {
        const char32_t k = s[i + 1];
        const int taban = (k == U'x' || k == U'X') ? 16 : (k == U'o' || k == U'O') ? 8 : 2;
        i += 2;
        const std::string r = rakamlar(s, i, taban, true);
        if (r.empty()) throw Okunamadi{};
        sonrasi_temiz();
        // Exactly rounded through a hexadecimal literal.
        std::string hex;
        if (taban == 16) {
            hex = r;
        } else {
            const int bit = taban == 8 ? 3 : 1;
            std::string bitler;
            for (char c : r)
                for (int b = bit - 1; b >= 0; --b) bitler += (((c - '0') >> b) & 1) ? '1' : '0';
            while (bitler.size() % 4) bitler.insert(bitler.begin(), '0');
            for (std::size_t b = 0; b < bitler.size(); b += 4) {
                const int v = std::stoi(bitler.substr(b, 4), nullptr, 2);
                hex += "0123456789abcdef"[v];
            }
        }
        errno = 0;
        const double v = std::strtod(("0x" + hex).c_str(), nullptr);
        if (errno == ERANGE || std::isinf(v)) j.cok_buyuk = true;
        j.deger = v;
        return j;
    }
    std::string metin = rakamlar(s, i, 10, false);
    const std::string tam = metin;
    bool kesirli = false;
    if (i < s.size() && s[i] == U'.') {
        kesirli = true;
        metin += '.';
        ++i;
        if (i < s.size() && rakam(s[i])) metin += rakamlar(s, i, 10, false);
        if (metin == ".") throw Okunamadi{};
    }
    if (i < s.size() && (s[i] == U'e' || s[i] == U'E')) {
        std::size_t k = i + 1;
        std::string us = "e";
        if (k < s.size() && (s[k] == U'+' || s[k] == U'-')) us += static_cast<char>(s[k++]);
        if (k < s.size() && rakam(s[k])) {
            i = k;
            us += rakamlar(s, i, 10, false);
            metin += us;
            kesirli = true;
        }
    }
    if (i < s.size() && (s[i] == U'j' || s[i] == U'J')) {
        ++i;
        j.sanal = true;
        sonrasi_temiz();
        return j;
    }
    sonrasi_temiz();
    if (!kesirli) {
        // No leading zeros on a decimal integer other than zero itself.
        if (tam.size() > 1 && tam[0] == '0' && tam.find_first_not_of('0') != std::string::npos) throw Okunamadi{};
        errno = 0;
        const double v = std::strtod(tam.c_str(), nullptr);
        if (std::isinf(v)) j.cok_buyuk = true;
        j.deger = v;
        return j;
    }
    j.deger = std::strtod(metin.c_str(), nullptr);  // beyond the range: infinity, as written
    return j;
}

bool metin_oneki(const std::u32string& ad) {
    std::u32string k;
    for (char32_t c : ad) k += (c >= U'A' && c <= U'Z') ? c + 32 : c;
    return k == U"r" || k == U"u" || k == U"f" || k == U"b" || k == U"br" || k == U"rb" || k == U"fr" ||
           k == U"rf";
}

void metin_atla(const std::u32string& s, std::size_t& i) {
    const char32_t q = s[i];
    const bool uclu = i + 2 < s.size() && s[i + 1] == q && s[i + 2] == q;
    i += uclu ? 3 : 1;
    while (i < s.size()) {
        if (s[i] == U'\\') {
            i += 2;
            continue;
        }
        if (!uclu && (s[i] == U'\n' || s[i] == U'\r')) throw Okunamadi{};
        if (s[i] == q) {
            if (!uclu) {
                ++i;
                return;
            }
            if (i + 2 < s.size() && s[i + 1] == q && s[i + 2] == q) {
                i += 3;
                return;
            }
        }
        ++i;
    }
    throw Okunamadi{};
}

std::vector<Jeton> jetonlar(const std::u32string& s) {
    static const std::vector<std::u32string> islecler = {
        U"**=", U"//=", U">>=", U"<<=", U"...", U"**", U"//", U"<<", U">>", U"<=", U">=", U"==", U"!=", U"->",
        U":=",  U"+=",  U"-=",  U"*=",  U"/=",  U"%=", U"&=", U"|=", U"^=", U"@=", U"+",  U"-",  U"*",  U"/",
        U"%",   U"@",   U"&",   U"|",   U"^",   U"~",  U"<",  U">",  U"(",  U")",  U"[",  U"]",  U"{",  U"}",
        U",",   U":",   U".",   U";",   U"="};
    std::vector<Jeton> out;
    int derinlik = 0;
    bool satir_basi = true;
    bool ifade_bitti = false;  // a logical line with tokens has ended
    bool satirda_jeton = false;
    std::size_t i = 0;
    while (i < s.size()) {
        const char32_t c = s[i];
        if (satir_basi && derinlik == 0) {
            // Blank or comment-only lines are ignored; an indented line is not.
            std::size_t k = i;
            while (k < s.size() && (s[k] == U' ' || s[k] == U'\t' || s[k] == U'\f')) ++k;
            const bool bos = k == s.size() || s[k] == U'\n' || s[k] == U'\r' || s[k] == U'#';
            if (!bos) {
                for (std::size_t m = i; m < k; ++m)
                    if (s[m] != U'\f') throw Okunamadi{};
                if (ifade_bitti) throw Okunamadi{};
            }
            satir_basi = false;
            i = k;
            continue;
        }
        if (c == U' ' || c == U'\t' || c == U'\f') {
            ++i;
            continue;
        }
        if (c == U'#') {
            while (i < s.size() && s[i] != U'\n' && s[i] != U'\r') ++i;
            continue;
        }
        if (c == U'\n' || c == U'\r') {
            ++i;
            if (derinlik == 0) {
                satir_basi = true;
                if (satirda_jeton) ifade_bitti = true;
            }
            continue;
        }
        satirda_jeton = true;
        if (rakam(c) || (c == U'.' && i + 1 < s.size() && rakam(s[i + 1]))) {
            out.push_back(sayi_oku(s, i));
            continue;
        }
        if (harf_baslangic(c)) {
            std::size_t k = i;
            while (k < s.size() && harf_devam(s[k])) ++k;
            std::u32string ad = s.substr(i, k - i);
            if (k < s.size() && (s[k] == U'\'' || s[k] == U'"') && metin_oneki(ad)) {
                i = k;
                metin_atla(s, i);
                out.push_back({Jt::Metin, {}, 0.0, false, false});
                continue;
            }
            i = k;
            out.push_back({anahtar_kelimeler().count(ad) ? Jt::Anahtar : Jt::Ad, ad, 0.0, false, false});
            continue;
        }
        if (c == U'\'' || c == U'"') {
            metin_atla(s, i);
            out.push_back({Jt::Metin, {}, 0.0, false, false});
            continue;
        }
        bool bulundu = false;
        for (const auto& op : islecler) {
            if (s.compare(i, op.size(), op) == 0) {
                if (op == U"(" || op == U"[" || op == U"{") ++derinlik;
                if (op == U")" || op == U"]" || op == U"}") {
                    if (derinlik == 0) throw Okunamadi{};
                    --derinlik;
                }
                if (derinlik > EN_DERIN_IC_ICE) throw Okunamadi{};
                out.push_back({Jt::Islec, op, 0.0, false, false});
                i += op.size();
                bulundu = true;
                break;
            }
        }
        if (!bulundu) throw Okunamadi{};
    }
    if (derinlik != 0) throw Okunamadi{};
    out.push_back({Jt::Son, {}, 0.0, false, false});
    return out;
}

// --- tree ----------------------------------------------------------------------------------

enum class Dt { Sayi, Ad, Ikili, Eksi, Karekok, Desteksiz };

struct Dugum {
    Dt tur;
    std::u32string ad;  // name, or the operator of Ikili
    double deger = 0.0;
    bool cok_buyuk = false;
    std::vector<std::unique_ptr<Dugum>> cocuklar;
};
using Dp = std::unique_ptr<Dugum>;

Dp yeni(Dt tur) {
    auto d = std::make_unique<Dugum>();
    d->tur = tur;
    return d;
}

class Okuyucu {
public:
    explicit Okuyucu(const std::vector<Jeton>& j) : j_(j) {}

    Dp hepsi() {
        Dp d = ifade();
        if (j_[i_].tur != Jt::Son) throw Okunamadi{};
        return d;
    }

private:
    const std::vector<Jeton>& j_;
    std::size_t i_ = 0;
    int derinlik_ = 0;

    struct Derin {
        int& d;
        explicit Derin(int& d_) : d(d_) {
            if (++d > 4 * EN_DERIN_IC_ICE) throw Okunamadi{};
        }
        ~Derin() { --d; }
    };

    bool islec(const char32_t* op) const { return j_[i_].tur == Jt::Islec && j_[i_].metin == op; }
    bool anahtar(const char32_t* k) const { return j_[i_].tur == Jt::Anahtar && j_[i_].metin == k; }
    void bekle(const char32_t* op) {
        if (!islec(op)) throw Okunamadi{};
        ++i_;
    }

    static Dp desteksiz(std::vector<Dp> cocuklar) {
        Dp d = yeni(Dt::Desteksiz);
        for (auto& c : cocuklar)
            if (c) d->cocuklar.push_back(std::move(c));
        return d;
    }
    template <class... T>
    static Dp desteksiz(T... c) {
        std::vector<Dp> v;
        (v.push_back(std::move(c)), ...);
        return desteksiz(std::move(v));
    }

    // a op b op c ...: operators read but not evaluated.
    template <class Islec>
    Dp desteksiz_zincir(Dp (Okuyucu::*sonraki)(), Islec islec_var) {
        Dp d = (this->*sonraki)();
        while (islec_var()) {
            ++i_;
            d = desteksiz(std::move(d), (this->*sonraki)());
        }
        return d;
    }

    Dp ifade() {
        Derin _(derinlik_);
        if (anahtar(U"lambda")) {
            ++i_;
            while (j_[i_].tur == Jt::Ad) ++i_;
            bekle(U":");
            return desteksiz(ifade());
        }
        Dp d = veya();
        if (anahtar(U"if")) {
            ++i_;
            Dp kosul = veya();
            if (!anahtar(U"else")) throw Okunamadi{};
            ++i_;
            Dp diger = ifade();
            return desteksiz(std::move(d), std::move(kosul), std::move(diger));
        }
        return d;
    }
    Dp veya() { return desteksiz_zincir(&Okuyucu::ve, [&] { return anahtar(U"or"); }); }
    Dp ve() { return desteksiz_zincir(&Okuyucu::degil, [&] { return anahtar(U"and"); }); }
    Dp degil() {
        Derin _(derinlik_);
        if (anahtar(U"not")) {
            ++i_;
            return desteksiz(degil());
        }
        return karsilastir();
    }
    Dp karsilastir() {
        Dp d = bit_veya();
        for (;;) {
            if (islec(U"<") || islec(U">") || islec(U"==") || islec(U">=") || islec(U"<=") || islec(U"!=") ||
                anahtar(U"in")) {
                ++i_;
            } else if (anahtar(U"not") && j_[i_ + 1].tur == Jt::Anahtar && j_[i_ + 1].metin == U"in") {
                i_ += 2;
            } else if (anahtar(U"is")) {
                ++i_;
                if (anahtar(U"not")) ++i_;
            } else {
                return d;
            }
            d = desteksiz(std::move(d), bit_veya());
        }
    }
    Dp bit_veya() { return desteksiz_zincir(&Okuyucu::bit_xor, [&] { return islec(U"|"); }); }
    Dp bit_xor() { return desteksiz_zincir(&Okuyucu::bit_ve, [&] { return islec(U"^"); }); }
    Dp bit_ve() { return desteksiz_zincir(&Okuyucu::kaydir, [&] { return islec(U"&"); }); }
    Dp kaydir() { return desteksiz_zincir(&Okuyucu::toplam, [&] { return islec(U"<<") || islec(U">>"); }); }
    Dp ikili(std::u32string op, Dp a, Dp b) {
        Dp d = yeni(Dt::Ikili);
        d->ad = std::move(op);
        d->cocuklar.push_back(std::move(a));
        d->cocuklar.push_back(std::move(b));
        return d;
    }
    Dp toplam() {
        Dp d = carpim();
        while (islec(U"+") || islec(U"-")) {
            std::u32string op = j_[i_++].metin;
            d = ikili(op, std::move(d), carpim());
        }
        return d;
    }
    Dp carpim() {
        Dp d = faktor();
        while (islec(U"*") || islec(U"/") || islec(U"//") || islec(U"%") || islec(U"@")) {
            std::u32string op = j_[i_++].metin;
            if (op == U"*" || op == U"/")
                d = ikili(op, std::move(d), faktor());
            else
                d = desteksiz(std::move(d), faktor());
        }
        return d;
    }
    Dp faktor() {
        Derin _(derinlik_);
        if (islec(U"-")) {
            ++i_;
            Dp d = yeni(Dt::Eksi);
            d->cocuklar.push_back(faktor());
            return d;
        }
        if (islec(U"+") || islec(U"~")) {
            ++i_;
            return desteksiz(faktor());
        }
        if (anahtar(U"await")) throw Okunamadi{};
        Dp d = birincil();
        if (islec(U"**")) {
            ++i_;
            d = ikili(U"**", std::move(d), faktor());
        }
        return d;
    }
    Dp birincil() {
        Dp d = atom();
        for (;;) {
            if (islec(U"(")) {
                ++i_;
                Dp arg;
                if (!islec(U")")) arg = ifade();
                bekle(U")");
                const bool karekok = d->tur == Dt::Ad && d->ad == U"sqrt";
                if (karekok && arg) {
                    Dp k = yeni(Dt::Karekok);
                    k->cocuklar.push_back(std::move(arg));
                    d = std::move(k);
                } else {
                    d = desteksiz(karekok ? Dp() : std::move(d), std::move(arg));
                }
            } else if (islec(U"[")) {
                ++i_;
                std::vector<Dp> v;
                v.push_back(std::move(d));
                bool bos = true;
                if (!islec(U":") && !islec(U"]")) {
                    v.push_back(ifade());
                    bos = false;
                }
                for (int k = 0; k < 2 && islec(U":"); ++k) {
                    ++i_;
                    bos = false;
                    if (!islec(U":") && !islec(U"]")) v.push_back(ifade());
                }
                if (bos) throw Okunamadi{};
                bekle(U"]");
                d = desteksiz(std::move(v));
            } else if (islec(U".")) {
                ++i_;
                if (j_[i_].tur != Jt::Ad) throw Okunamadi{};
                ++i_;
                d = desteksiz(std::move(d));
            } else {
                return d;
            }
        }
    }
    Dp atom() {
        const Jeton& j = j_[i_];
        switch (j.tur) {
            case Jt::Sayi: {
                ++i_;
                if (j.sanal) return desteksiz(std::vector<Dp>{});
                Dp d = yeni(Dt::Sayi);
                d->deger = j.deger;
                d->cok_buyuk = j.cok_buyuk;
                return d;
            }
            case Jt::Ad: {
                ++i_;
                Dp d = yeni(Dt::Ad);
                d->ad = j.metin;
                return d;
            }
            case Jt::Metin:
                while (j_[i_].tur == Jt::Metin) ++i_;
                return desteksiz(std::vector<Dp>{});
            case Jt::Anahtar:
                if (j.metin == U"None" || j.metin == U"True" || j.metin == U"False") {
                    ++i_;
                    return desteksiz(std::vector<Dp>{});
                }
                throw Okunamadi{};
            case Jt::Islec:
                if (j.metin == U"(") {
                    ++i_;
                    if (islec(U")")) {
                        ++i_;
                        return desteksiz(std::vector<Dp>{});
                    }
                    Dp d = ifade();
                    bekle(U")");
                    return d;
                }
                if (j.metin == U"[") {
                    ++i_;
                    Dp d;
                    if (!islec(U"]")) d = ifade();
                    bekle(U"]");
                    return desteksiz(std::move(d));
                }
                if (j.metin == U"{") {
                    ++i_;
                    std::vector<Dp> v;
                    if (!islec(U"}")) {
                        v.push_back(ifade());
                        if (islec(U":")) {
                            ++i_;
                            v.push_back(ifade());
                        }
                    }
                    bekle(U"}");
                    return desteksiz(std::move(v));
                }
                throw Okunamadi{};
            case Jt::Son: throw Okunamadi{};
        }
        throw Okunamadi{};
    }
};

Dp oku(const std::u32string& metin) {
    if (metin.size() > EN_UZUN_IFADE) throw Okunamadi{};
    const std::vector<Jeton> j = jetonlar(metin);
    return Okuyucu(j).hepsi();
}

std::u32string hazirla(const std::string& ifade) {
    std::u32string s = QString::fromStdString(ifade).toStdU32String();
    for (auto& c : s)
        if (c == U',') c = U'.';
    return s;
}

// --- evaluation ------------------------------------------------------------------------------

double us_al(double a, double b) {
    if (b == 0.0) return 1.0;
    if (std::isnan(a)) return a;
    if (std::isnan(b)) return a == 1.0 ? 1.0 : b;
    const bool tek = std::fmod(std::fabs(b), 2.0) == 1.0;
    if (std::isinf(b)) {
        const double m = std::fabs(a);
        if (m == 1.0) return 1.0;
        return ((b > 0) == (m > 1.0)) ? HUGE_VAL : 0.0;
    }
    if (std::isinf(a)) {
        if (b > 0) return tek ? a : std::fabs(a);
        return tek ? std::copysign(0.0, a) : 0.0;
    }
    if (a == 0.0) {
        if (b < 0) throw DegerHatasi{Hata::SifiraBolme, {}};
        return tek ? a : 0.0;
    }
    bool eksi = false;
    if (a < 0) {
        if (b != std::floor(b)) throw DegerHatasi{Hata::Hesaplanamadi, {}};  // a complex number
        a = -a;
        eksi = tek;
    }
    if (a == 1.0) return eksi ? -1.0 : 1.0;
    const double r = std::pow(a, b);
    if (std::isinf(r)) throw DegerHatasi{Hata::Hesaplanamadi, {}};
    return eksi ? -r : r;
}

double hesap(const Dugum& d, const Degerler& degerler) {
    switch (d.tur) {
        case Dt::Sayi:
            if (d.cok_buyuk) throw DegerHatasi{Hata::Hesaplanamadi, {}};
            return d.deger;
        case Dt::Ad: {
            const std::string ad = utf8(d.ad);
            auto it = degerler.find(ad);
            if (it == degerler.end()) throw DegerHatasi{Hata::Bilinmeyen, ad};
            return it->second;
        }
        case Dt::Eksi: return -hesap(*d.cocuklar[0], degerler);
        case Dt::Karekok: {
            const double x = hesap(*d.cocuklar[0], degerler);
            if (x < 0) throw DegerHatasi{Hata::Hesaplanamadi, {}};
            return std::sqrt(x);
        }
        case Dt::Ikili: {
            const double a = hesap(*d.cocuklar[0], degerler);
            const double b = hesap(*d.cocuklar[1], degerler);
            if (d.ad == U"+") return a + b;
            if (d.ad == U"-") return a - b;
            if (d.ad == U"*") return a * b;
            if (d.ad == U"/") {
                if (b == 0.0) throw DegerHatasi{Hata::SifiraBolme, {}};
                return a / b;
            }
            return us_al(a, b);
        }
        case Dt::Desteksiz: break;
    }
    throw DegerHatasi{Hata::Desteksiz, {}};
}

void ad_topla(const Dugum& d, std::set<std::string>& s) {
    if (d.tur == Dt::Ad) s.insert(utf8(d.ad));
    for (const auto& c : d.cocuklar) ad_topla(*c, s);
}

}  // namespace

double hesapla(const std::string& ifade, const Degerler& degerler, const HataFirlatici& hata) {
    auto firlat = [&](const std::string& mesaj) -> double {
        if (hata) hata(mesaj);
        throw std::invalid_argument(mesaj);
    };
    Dp agac;
    try {
        agac = oku(hazirla(ifade));
    } catch (const Okunamadi&) {
        return firlat("Denklem okunamadı: " + ifade);
    }
    double sonuc = 0.0;
    try {
        sonuc = hesap(*agac, degerler);
    } catch (const DegerHatasi& h) {
        switch (h.tur) {
            case Hata::Bilinmeyen: return firlat("Bilinmeyen parametre: " + h.ad);
            case Hata::Desteksiz: return firlat("Desteklenmeyen ifade: " + ifade);
            case Hata::SifiraBolme: return firlat("Denklemde sıfıra bölme: " + ifade);
            case Hata::Hesaplanamadi: break;
        }
        return firlat("Denklem hesaplanamadı (tanımsız ya da çok büyük): " + ifade);
    }
    if (!std::isfinite(sonuc)) return firlat("Denklem hesaplanamadı (tanımsız ya da çok büyük): " + ifade);
    return sonuc;
}

double hesapla(double ifade, const Degerler& degerler, const HataFirlatici& hata) {
    return hesapla(tesmar_ortak::sayi::repr(ifade), degerler, hata);
}

std::set<std::string> adlar(const std::string& ifade) {
    std::set<std::string> s;
    try {
        ad_topla(*oku(hazirla(ifade)), s);
        return s;
    } catch (const Okunamadi&) {
    }
    // Unreadable: the words of the text, without the digits they begin with.
    const std::u32string t = QString::fromStdString(ifade).toStdU32String();
    auto kelime = [](char32_t c) { return c == U'_' || QChar::isLetterOrNumber(c); };
    std::size_t i = 0;
    while (i < t.size()) {
        if (!kelime(t[i])) {
            ++i;
            continue;
        }
        std::size_t k = i;
        while (k < t.size() && kelime(t[k])) ++k;
        std::size_t b = i;
        while (b < k && QChar::isDigit(t[b])) ++b;
        if (b < k) s.insert(utf8(t.substr(b, k - b)));
        i = k;
    }
    return s;
}

}  // namespace sl::ifade
