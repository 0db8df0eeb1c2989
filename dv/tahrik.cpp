// Drive input tables, validation, number text, motion profile, load side,
// gearbox values, the sizing itself and its checks.
#include "dv/tahrik.h"
#include "dv/tahrik_ic.h"

#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <regex>

namespace dv::tahrik {

namespace {

using ic::uye;
using ic::kirp;

using ic::NaN;
using ic::PI;

Alan alan(const char* a, const char* ad, const char* b, double en_kucuk, double en_buyuk,
          std::optional<double> v = std::nullopt) {
    return Alan{a, ad, b, en_kucuk, en_buyuk, v};
}

const Alan& _KUTLE() {
    static const Alan a = alan("kutle", "Taşınan kütle", "kg", 0, 1000000);
    return a;
}
const Alan& _EGIM() {
    static const Alan a = alan("egim", "Eğim açısı (0 yatay, 90 dikey yukarı)", "°", -90, 90, 0.0);
    return a;
}
const Alan& _MU() {
    static const Alan a = alan("mu", "Kılavuz sürtünme katsayısı", "", 0, 1, 0.01);
    return a;
}
const Alan& _FDIS() {
    static const Alan a = alan("F_dis", "Dış kuvvet (harekete karşı)", "N", -10000000, 10000000, 0.0);
    return a;
}




std::string kucuk(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string cift_boslugu_kaldir(std::string s) {
    size_t i;
    while ((i = s.find("  ")) != std::string::npos) s.replace(i, 2, " ");
    return s;
}

}  // namespace

// A decimal number in full: sign, digits with at most one point, exponent;
// or the words for infinity and not-a-number.
std::optional<double> _ondalik(const std::string& s) {
    static const std::regex sayi_re(R"(^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$)");
    const std::string k = kucuk(s);
    std::string govde = k;
    double isaret = 1;
    if (!govde.empty() && (govde[0] == '+' || govde[0] == '-')) {
        if (govde[0] == '-') isaret = -1;
        govde = govde.substr(1);
    }
    if (govde == "inf" || govde == "infinity") return isaret * std::numeric_limits<double>::infinity();
    if (govde == "nan") return NaN;
    if (!std::regex_match(k, sayi_re)) return std::nullopt;
    double x = 0;
    const auto r = std::from_chars(govde.data(), govde.data() + govde.size(), x);
    if (r.ptr != govde.data() + govde.size()) {
        if (r.ec == std::errc::result_out_of_range) {
            // Past the range of a double: Python reads it as infinity or zero.
            const bool kucuk_us = govde.find("e-") != std::string::npos;
            return isaret * (kucuk_us ? 0.0 : std::numeric_limits<double>::infinity());
        }
        return std::nullopt;
    }
    if (r.ec == std::errc::result_out_of_range) {
        const bool kucuk_us = govde.find("e-") != std::string::npos;
        return isaret * (kucuk_us ? 0.0 : std::numeric_limits<double>::infinity());
    }
    return isaret * x;
}

// ---- Tables -------------------------------------------------------------------------

const std::vector<Ad>& MEKANIZMALAR() {
    static const std::vector<Ad> t{{"doner", "Döner yük (tabla, mil)"},
                                   {"vidali_mil", "Vidalı mil"},
                                   {"kayis", "Kayış / kremayer / konveyör"},
                                   {"vandor", "VANDOR hareketi (vn-hareket-1)"}};
    return t;
}

const std::vector<Ad>& PROFILLER() {
    static const std::vector<Ad> t{{"yamuk", "Noktadan noktaya (yamuk hız profili)"},
                                   {"sabit_hiz", "Sürekli dönme / akma (sabit hız)"},
                                   {"vandor", "VANDOR dosyasından"}};
    return t;
}

const std::vector<Ad>& DURUMLAR() {
    static const std::vector<Ad> t{
        {"uygun", "Uygun"}, {"asildi", "Aşıldı"}, {"deger_yok", "Değer yok"}, {"bilgi", "Bilgi"}};
    return t;
}

const std::vector<Ad>& KADEME_TURLERI() {
    static const std::vector<Ad> t{{"v_kayis", "V kayış"},
                                   {"triger", "Triger kayış"},
                                   {"disli", "Dişli (düz / helis)"},
                                   {"zincir", "Zincir"}};
    return t;
}

std::string ad_bul(const std::vector<Ad>& tablo, const std::string& anahtar) {
    for (const Ad& a : tablo)
        if (a.anahtar == anahtar) return a.ad;
    return anahtar;
}

const std::vector<Alan>& ALANLAR(const std::string& mekanizma) {
    static const std::map<std::string, std::vector<Alan>> t{
        {"doner",
         {alan("J_yuk", "Yük ataleti (redüktör çıkışında)", "kg·m²", 0, 100000),
          alan("M_surtunme", "Sürtünme torku (harekete karşı)", "Nm", 0, 1000000, 0.0)}},
        {"vidali_mil",
         {_KUTLE(), alan("adim", "Vida adımı", "mm", 0.1, 500),
          alan("verim_mil", "Vidalı mil verimi", "%", 1, 100, 90.0), _MU(), _EGIM(), _FDIS(),
          alan("mil_capi", "Mil çapı", "mm", 1, 500), alan("mil_boyu", "Mil boyu", "mm", 1, 30000)}},
        {"kayis",
         {_KUTLE(), alan("kasnak_capi", "Kasnak / pinyon çapı", "mm", 1, 5000),
          alan("J_kasnak", "Kasnakların toplam ataleti (çıkış milinde)", "kg·m²", 0, 10000, 0.0),
          alan("verim_mil", "Aktarma verimi", "%", 1, 100, 95.0), _MU(), _EGIM(), _FDIS()}},
        {"vandor",
         {alan("adim", "Vida adımı (doğrusal motorda)", "mm", 0, 500, 0.0),
          alan("kasnak_capi", "Kasnak / pinyon çapı (doğrusal motorda)", "mm", 0, 5000, 0.0),
          alan("verim_mil", "Aktarma verimi (doğrusal motorda)", "%", 1, 100, 90.0),
          alan("J_don", "Ek dönen atalet (çıkış milinde; modelde yoksa)", "kg·m²", 0, 10000, 0.0)}},
    };
    static const std::vector<Alan> bos;
    auto it = t.find(mekanizma);
    return it == t.end() ? bos : it->second;
}

const std::vector<Alan>& PROFIL_ALANLARI(const std::string& profil) {
    static const std::map<std::string, std::vector<Alan>> t{
        {"yamuk",
         {alan("yol", "Hareket yolu", "yol", 0.000001, 1000000000),
          alan("sure", "Hareket süresi", "s", 0.0001, 1000000),
          alan("hizlanma_payi", "Hızlanma payı (0,5 = üçgen)", "", 0.001, 0.5, 0.25),
          alan("bekleme", "Bekleme süresi (çevrimde)", "s", 0, 10000000, 0.0)}},
        {"sabit_hiz",
         {alan("hiz", "Hız", "hiz", 0.000000001, 1000000000),
          alan("hizlanma_suresi", "Yol alma süresi", "s", 0.001, 100000, 1.0)}},
        {"vandor", {alan("bekleme", "Ek bekleme (noktadan noktaya; son torkla)", "s", 0, 10000000, 0.0)}},
    };
    static const std::vector<Alan> bos;
    auto it = t.find(profil);
    return it == t.end() ? bos : it->second;
}

const std::vector<Alan>& ORTAK_ALANLAR() {
    static const std::vector<Alan> t{
        alan("oran", "Redüktör oranı i", "", 1, 100000, 1.0),
        alan("verim_red", "Redüktör verimi", "%", 1, 100, 100.0),
        alan("J_red", "Redüktör ataleti (giriş milinde)", "kg·m²", 0, 100, 0.0),
        alan("J_ek", "Ek atalet (fren, kaplin; motor milinde)", "kg·m²", 0, 100, 0.0),
        alan("emniyet", "Emniyet katsayısı", "", 1, 10, 1.5),
        alan("tepe_katsayisi", "Asenkron motor tepe torku (× anma torku)", "", 1, 5, 1.5),
        alan("atalet_siniri", "Atalet oranı sınırı (servo)", "", 0.1, 10000, 10.0),
        alan("kademe_orani", "Ek aktarma kademesi oranı (kayış / zincir / dişli; 1 = yok)", "", 1, 1000, 1.0),
        alan("kademe_verim", "Ek kademe verimi", "%", 1, 100, 100.0),
        alan("kademe_J", "Ek kademenin giriş ataleti (küçük kasnak / pinyon, redüktör çıkışında)", "kg·m²", 0, 100,
             0.0),
    };
    return t;
}

// ---- Input --------------------------------------------------------------------------

bool dogrusal_mi(const std::string& m) { return m == "vidali_mil" || m == "kayis"; }
bool dogrusal_mi(const Deger& m) { return m.is_string() && dogrusal_mi(m.get<std::string>()); }

std::string birim(const std::string& mekanizma, const std::string& b) {
    if (b == "yol") return dogrusal_mi(mekanizma) ? "mm" : "°";
    if (b == "hiz") return dogrusal_mi(mekanizma) ? "mm/s" : "d/d";
    return b;
}

std::optional<double> _sayi(const Deger& x) {
    if (x.is_boolean()) return std::nullopt;
    if (x.is_number()) {
        const double v = x.get<double>();
        if (!std::isfinite(v)) return std::nullopt;
        return v;
    }
    if (x.is_string()) {
        const std::string k = kirp(x.get<std::string>());
        if (k.empty()) return std::nullopt;
        std::string s;
        for (char c : k) {
            if (c == ' ') continue;
            s += c == ',' ? '.' : c;
        }
        return _ondalik(s);
    }
    return std::nullopt;
}

std::string literal(const Deger& x) {
    if (x.is_null()) return "None";
    if (x.is_boolean()) return x.get<bool>() ? "True" : "False";
    if (x.is_number_integer()) return x.dump();
    if (x.is_number_float()) return tesmar_ortak::sayi::repr(x.get<double>());
    if (x.is_string()) {
        const std::string& s = x.get_ref<const std::string&>();
        if (s.find('\'') != std::string::npos && s.find('"') == std::string::npos) return "\"" + s + "\"";
        std::string o = "'";
        for (char c : s) {
            if (c == '\'' || c == '\\') o += '\\';
            o += c;
        }
        return o + "'";
    }
    if (x.is_array()) {
        std::string o = "[";
        for (size_t i = 0; i < x.size(); ++i) o += (i ? ", " : "") + literal(x[i]);
        return o + "]";
    }
    if (x.is_object()) {
        std::string o = "{";
        bool ilk = true;
        for (const auto& [k, v] : x.items()) {
            o += (ilk ? "" : ", ") + literal(Deger(k)) + ": " + literal(v);
            ilk = false;
        }
        return o + "}";
    }
    return x.dump();
}

std::vector<Alan> alanlar(const Deger& tahrik) {
    const Deger* m = uye(tahrik, "mekanizma");
    const Deger* p = uye(tahrik, "profil");
    auto anahtar_mi = [](const Deger* d, const std::vector<Ad>& tablo) {
        if (!d || !d->is_string()) return false;
        for (const Ad& a : tablo)
            if (a.anahtar == d->get_ref<const std::string&>()) return true;
        return false;
    };
    auto anahtarlar = [](const std::vector<Ad>& tablo) {
        std::string s;
        for (const Ad& a : tablo) s += (s.empty() ? "" : ", ") + a.anahtar;
        return s;
    };
    if (!anahtar_mi(m, MEKANIZMALAR()))
        throw TahrikHatasi("Tanımsız mekanizma: " + literal(m ? *m : Deger()) + " (" + anahtarlar(MEKANIZMALAR()) +
                           ")");
    if (!anahtar_mi(p, PROFILLER()))
        throw TahrikHatasi("Tanımsız hareket profili: " + literal(p ? *p : Deger()) + " (" +
                           anahtarlar(PROFILLER()) + ")");
    const std::string mek = m->get<std::string>(), pro = p->get<std::string>();
    if ((mek == "vandor") != (pro == "vandor"))
        throw TahrikHatasi("VANDOR hareketi yalnız kendi dosyasının profiliyle kullanılır");
    std::vector<Alan> l = ALANLAR(mek);
    for (Alan a : PROFIL_ALANLARI(pro)) {
        a.birim = birim(mek, a.birim);
        l.push_back(std::move(a));
    }
    for (const Alan& a : ORTAK_ALANLAR()) l.push_back(a);
    return l;
}

Degerler degerler(const Deger& tahrik) {
    static const Deger bos = Deger::object();
    const Deger* dd = uye(tahrik, "degerler");
    const Deger& harita = dd && dd->is_object() ? *dd : bos;
    const std::vector<Alan> satirlar = alanlar(tahrik);
    Degerler sonuc;
    std::vector<std::string> iletiler;
    for (const Alan& a : satirlar) {
        const Deger* ham = uye(harita, a.anahtar.c_str());
        const bool bos_deger = !ham || ham->is_null() || (ham->is_string() && kirp(ham->get<std::string>()).empty());
        if (bos_deger) {
            if (a.varsayilan) sonuc[a.anahtar] = *a.varsayilan;
            else iletiler.push_back(a.ad + " girilmedi");
            continue;
        }
        const std::optional<double> v = _sayi(*ham);
        if (!v) {
            iletiler.push_back(a.ad + ": sayı değil (" + literal(*ham) + ")");
            continue;
        }
        if (a.en_kucuk <= *v && *v <= a.en_buyuk) {
            sonuc[a.anahtar] = *v;
            continue;
        }
        iletiler.push_back(cift_boslugu_kaldir(a.ad + ": " + _metin(*v) + " " + a.birim + " — " + _metin(a.en_kucuk) +
                                               " ile " + _metin(a.en_buyuk) + " arasında olmalı"));
    }
    if (!iletiler.empty()) {
        std::string s;
        for (const std::string& i : iletiler) s += (s.empty() ? "" : "; ") + i;
        throw TahrikHatasi(s);
    }
    return sonuc;
}

// ---- Number text ---------------------------------------------------------------------

namespace {

std::string bilimsel(double x, int ondalik) {
    char b[64];
    const auto r = std::to_chars(b, b + sizeof b, x, std::chars_format::scientific, ondalik);
    return std::string(b, r.ptr);
}

std::string sifirlari_at(std::string s) {
    if (s.find('.') == std::string::npos) return s;
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

}  // namespace

std::string metin(std::optional<double> xo, int n) {
    if (!xo || !std::isfinite(*xo)) return "—";
    double x = *xo;
    if (x == 0) x = 0.0;  // no "-0"
    const double m = std::abs(x);
    std::string s;
    if (x != 0 && (m < 0.001 || m >= 10000000)) {
        s = bilimsel(x, std::max(n - 1, 0));
    } else if (m >= 1) {
        const std::string e = bilimsel(m, std::max(n - 1, 0));
        const int us = std::stoi(e.substr(e.find('e') + 1));
        if (us < n) s = sifirlari_at(tesmar_ortak::sayi::sabit(x, std::max(n - 1 - us, 0)));
        else s = tesmar_ortak::sayi::sabit(x, 0);
    } else {
        s = sifirlari_at(tesmar_ortak::sayi::sabit(x, n));
        if (s == "-0") s = "0";
    }
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

QString qmetin(std::optional<double> x, int basamak) { return QString::fromStdString(metin(x, basamak)); }

// ---- Motion profile ------------------------------------------------------------------

std::vector<double> _parca(double t0, double t1, double n) {
    const double tam = std::trunc(n);
    const size_t m = static_cast<size_t>(std::max(tam, 2.0));
    std::vector<double> l(m);
    for (size_t k = 0; k < m; ++k) l[k] = t0 + static_cast<double>(k) * (t1 - t0) / static_cast<double>(m - 1);
    l[m - 1] = t1;
    return l;
}

Profil profil(const Deger& tahrik, const Degerler& d) {
    const Deger* m = uye(tahrik, "mekanizma");
    const Deger* p = uye(tahrik, "profil");
    const bool dog = m && dogrusal_mi(*m);
    Profil r;
    r.t.reserve(NOKTA + 2);
    r.x.reserve(NOKTA + 2);
    r.v.reserve(NOKTA + 2);
    r.a.reserve(NOKTA + 2);
    r.yon.reserve(NOKTA + 2);
    auto ekle = [&](double t, double x, double v, double a, double y) {
        r.t.push_back(t);
        r.x.push_back(x);
        r.v.push_back(v);
        r.a.push_back(a);
        r.yon.push_back(y);
    };
    if (p && p->is_string() && p->get<std::string>() == "yamuk") {
        const double S = dog ? d.at("yol") / 1000.0 : d.at("yol") * PI / 180.0;
        const double T = d.at("sure");
        const double ta = d.at("hizlanma_payi") * T;
        const double v = S / (T - ta);
        const double a = v / ta;
        const double n = NOKTA / 3;
        for (double t : _parca(0, ta, n)) ekle(t, 0.5 * a * t * t, a * t, a, 1.0);
        if (T - 2 * ta > 1e-12)
            for (double t : _parca(ta, T - ta, n)) ekle(t, 0.5 * a * ta * ta + v * (t - ta), v, 0.0, 1.0);
        for (double t : _parca(T - ta, T, n)) {
            const double u = T - t;
            ekle(t, S - 0.5 * a * u * u, a * u, -a, 1.0);
        }
        const double bekleme = d.at("bekleme");
        if (bekleme > 0) {
            ekle(T, S, 0, 0, 0);
            ekle(T + bekleme, S, 0, 0, 0);
        }
        r.rms_t0 = 0.0;
        return r;
    }
    const double w = dog ? d.at("hiz") / 1000.0 : d.at("hiz") * 2 * PI / 60;
    const double ta = d.at("hizlanma_suresi");
    const double a = w / ta;
    for (double t : _parca(0, ta, NOKTA / 2)) ekle(t, 0.5 * a * t * t, a * t, a, 1.0);
    for (double t : _parca(ta, 2 * ta, 2)) ekle(t, 0.5 * a * ta * ta + w * (t - ta), w, 0.0, 1.0);
    r.rms_t0 = ta;
    return r;
}

// ---- Load side ---------------------------------------------------------------------------

Yuk yuk_tarafi(const Deger& tahrik, const Degerler& d) {
    const Deger* m = uye(tahrik, "mekanizma");
    const std::string mek = m && m->is_string() ? m->get<std::string>() : std::string();
    if (mek == "vandor") return _vandor_yuku(tahrik, d);
    Profil p = profil(tahrik, d);
    Yuk y;
    const size_t n = p.t.size();
    y.t = std::move(p.t);
    y.rms_t0 = p.rms_t0;
    y.yon = std::move(p.yon);
    if (mek == "doner") {
        const double J = d.at("J_yuk"), Ms = d.at("M_surtunme");
        y.w2 = std::move(p.v);
        y.a2 = p.a;
        y.tau2.resize(n);
        for (size_t i = 0; i < n; ++i) y.tau2[i] = J * p.a[i] + Ms * y.yon[i];
        y.J2 = {J};
        return y;
    }
    double r, J_don;
    if (mek == "vidali_mil") {
        r = d.at("adim") / 1000.0 / (2 * PI);
        const double R = d.at("mil_capi") / 2000.0;
        J_don = RHO_CELIK * PI * R * R * R * R / 2 * d.at("mil_boyu") / 1000.0;
    } else {
        r = d.at("kasnak_capi") / 2000.0;
        J_don = d.at("J_kasnak");
    }
    const double eta = d.at("verim_mil") / 100.0;
    const double th = d.at("egim") * PI / 180.0;
    const double kutle = d.at("kutle"), mu = d.at("mu"), Fd = d.at("F_dis");
    const double yercekimi = kutle * G * std::sin(th);
    const double surtunme = kutle * G * std::cos(th) * mu + Fd;
    y.w2.resize(n);
    y.a2.resize(n);
    y.tau2.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const double F = kutle * p.a[i] + yercekimi + surtunme * y.yon[i];
        y.w2[i] = p.v[i] / r;
        y.a2[i] = p.a[i] / r;
        const double q = F * r;
        y.tau2[i] = (q * y.yon[i] >= 0 ? q / eta : q * eta) + J_don * y.a2[i];
    }
    y.J2 = {kutle * r * r + J_don};
    y.r = r;
    return y;
}

// ---- Gearbox and motor values ------------------------------------------------------------

Reduktor reduktor(const Deger& tahrik, const Degerler& d) {
    const Deger* kayit = uye(tahrik, "reduktor_kaydi");
    Reduktor r;
    if (!ic::dolu(kayit) || !kayit->is_object()) {
        r.oran = d.at("oran");
        r.verim = d.at("verim_red") / 100.0;
        r.J = d.at("J_red");
        r.kaynak = "elle";
        return r;
    }
    static const Deger bos = Deger::object();
    const Deger* dd = uye(*kayit, "degerler");
    const Deger& deg = dd && dd->is_object() ? *dd : bos;
    const Deger* sn = uye(*kayit, "siparis_no");
    std::string siparis = "?";
    if (sn && !!ic::dolu(sn)) siparis = sn->is_string() ? sn->get<std::string>() : sn->dump();
    // A value that reads as a number but not a finite one would carry inf or
    // NaN into every result: it is refused, naming the field.
    auto oku = [&](const char* a) -> std::optional<double> {
        const Deger* v = uye(deg, a);
        if (!v) return std::nullopt;
        std::optional<double> x;
        if (v->is_number() && !v->is_boolean()) x = v->get<double>();
        else x = _sayi(*v);
        if (x && !std::isfinite(*x))
            throw TahrikHatasi(std::string("Redüktör kaydında ") + a + " sonlu bir sayı değil (" + literal(*v) + ") (" +
                               siparis + ")");
        return x;
    };
    const std::optional<double> oran = oku("oran");
    const std::optional<double> verim = oku("verim");
    if (!oran || *oran < 1)
        throw TahrikHatasi("Redüktör kaydında oran yok ya da 1'den küçük (" + siparis + ")");
    if (verim && *verim <= 0)
        throw TahrikHatasi("Redüktör kaydında verim sıfır ya da sıfırdan küçük (" + metin(*verim) + ") (" + siparis +
                           ")");
    r.oran = *oran;
    r.verim = verim.value_or(100.0) / 100.0;
    r.J = oku("J").value_or(0.0);
    r.M2_anma = oku("M2_anma");
    r.M2_maks = oku("M2_maks");
    r.n1_maks = oku("n1_maks");
    r.kaynak = "katalog";
    return r;
}

std::optional<double> _motor_degeri(const Deger* motor, const std::string& anahtar) {
    if (!motor || !motor->is_object()) return std::nullopt;
    const Deger* dd = uye(*motor, "degerler");
    if (!dd || !dd->is_object()) return std::nullopt;
    const Deger* v = uye(*dd, anahtar.c_str());
    if (!v) return std::nullopt;
    const std::optional<double> x = _sayi(*v);
    if (!x || !std::isfinite(*x)) return std::nullopt;
    return x;
}

// ---- Check rows --------------------------------------------------------------------------

Denetim _denetim(const std::string& ad, std::optional<double> deger, std::optional<double> sinir,
                 const std::string& birim_, bool kucuk_esit, const std::string& aciklama) {
    Denetim d{ad, deger, sinir, birim_, {}, aciklama};
    d.kucuk_esit = kucuk_esit;
    if (!sinir) {
        d.durum = "deger_yok";
        if (aciklama.empty()) d.aciklama = "katalogda değer yok";
        return d;
    }
    const double v = deger.value_or(NaN);
    const bool uygun = kucuk_esit ? v <= *sinir + 1e-12 : v >= *sinir - 1e-12;
    d.durum = uygun ? "uygun" : "asildi";
    return d;
}

Denetim _bilgi(const std::string& ad, std::optional<double> deger, const std::string& birim_,
               const std::string& aciklama) {
    return Denetim{ad, deger, std::nullopt, birim_, "bilgi", aciklama};
}

std::vector<Denetim> denetimler(const Sonuc& sonuc, const Deger* motor) {
    std::vector<Denetim> l;
    const double S = sonuc.ayarlar.emniyet;
    std::string tur;
    if (motor && motor->is_object()) {
        const Deger* t = uye(*motor, "tur");
        if (t && t->is_string()) tur = t->get<std::string>();
    }
    const MotorMili& m = sonuc.motor;
    if (tur == "servo_motor") {
        l.push_back(_denetim("Motor RMS torku × S", m.tork_rms * S, _motor_degeri(motor, "M_anma"), "Nm", true,
                             "anma torkuyla"));
        l.push_back(_denetim("Motor tepe torku × S", m.tork_tepe * S, _motor_degeri(motor, "M_maks"), "Nm", true,
                             "en büyük torkla"));
        l.push_back(_denetim("Motor devri", m.devir_tepe, _motor_degeri(motor, "n_maks"), "d/d", true,
                             "izin verilen en büyük devirle"));
        if (sonuc.atalet.oran_en_buyuk)
            l.push_back(_denetim("Atalet oranı (en büyük)", sonuc.atalet.oran_en_buyuk, sonuc.ayarlar.atalet_siniri,
                                 ""));
        else
            l.push_back(_denetim("Atalet oranı", std::nullopt, std::nullopt, "", true,
                                 sonuc.atalet.yuk_var ? "motor ataleti (J) katalogda yok"
                                                      : "yük ataleti yok (VANDOR serbest hareket)"));
    } else if (tur == "asenkron_motor") {
        const std::optional<double> M = _motor_degeri(motor, "M_anma");
        l.push_back(_denetim("Motor RMS torku × S", m.tork_rms * S, M, "Nm", true, "anma torkuyla"));
        std::optional<double> tepe;
        if (M && *M != 0) tepe = sonuc.ayarlar.tepe_katsayisi * *M;
        l.push_back(_denetim("Motor tepe torku × S", m.tork_tepe * S, tepe, "Nm", true,
                             _metin(sonuc.ayarlar.tepe_katsayisi) +
                                 " × anma torku (sürücünün kısa süreli aşırı yükü)"));
        l.push_back(_denetim("Motor devri", m.devir_tepe, _motor_degeri(motor, "n_anma"), "d/d", true,
                             "anma devri; üstünde alan zayıflaması, tork düşer (hesaplanmadı)"));
        if (sonuc.atalet.oran_en_buyuk)
            l.push_back(_bilgi("Atalet oranı (en büyük)", sonuc.atalet.oran_en_buyuk, "",
                               "asenkron motorda denetlenmez"));
    } else {
        l.push_back(_denetim("Motor", std::nullopt, std::nullopt, "", true,
                             "cihaza servo ya da asenkron motor kaydı atanmamış (katalogdan malzeme seç)"));
    }
    if (sonuc.reduktor.kaynak == "katalog") {
        l.push_back(_denetim("Redüktör çıkış tepe torku × S", sonuc.reduktor_cikisi.tork_tepe * S,
                             sonuc.reduktor.M2_maks, "Nm"));
        l.push_back(_denetim("Redüktör çıkış RMS torku × S", sonuc.reduktor_cikisi.tork_rms * S,
                             sonuc.reduktor.M2_anma, "Nm"));
        l.push_back(_denetim("Redüktör giriş devri", m.devir_tepe, sonuc.reduktor.n1_maks, "d/d"));
    }
    return l;
}

std::string genel_durum(const std::vector<Denetim>& satirlar) {
    bool asildi = false, yok = false;
    for (const Denetim& d : satirlar) {
        asildi = asildi || d.durum == "asildi";
        yok = yok || d.durum == "deger_yok";
    }
    return asildi ? "asildi" : yok ? "deger_yok" : "uygun";
}

std::string genel_durum(const Sonuc& sonuc) { return genel_durum(sonuc.denetimler); }

// ---- Sizing --------------------------------------------------------------------------------

double rms(const std::vector<double>& x, const std::vector<double>& t, double t0) {
    const double sinir = t0 - 1e-12;
    size_t i0 = 0;
    while (i0 < t.size() && !(t[i0] >= sinir)) ++i0;
    // Times are non-decreasing, so the selected samples are the tail; a
    // sample before t0 after a selected one still counts as in the rule.
    std::vector<size_t> secili;
    for (size_t i = i0; i < t.size(); ++i)
        if (t[i] >= sinir) secili.push_back(i);
    if (secili.empty()) return 0.0;
    const double T = secili.size() > 1 ? t[secili.back()] - t[secili.front()] : 0.0;
    if (T <= 0) {
        double m = 0;
        for (size_t i : secili) m = std::max(m, std::abs(x[i]));
        return m;
    }
    double toplam = 0;
    for (size_t k = 0; k + 1 < secili.size(); ++k) {
        const size_t a = secili[k], b = secili[k + 1];
        toplam += (t[b] - t[a]) * (x[a] * x[a] + x[b] * x[b]) / 2;
    }
    return std::sqrt(toplam / T);
}

namespace {

double tepe(const std::vector<double>& x) {
    double m = 0;
    for (double v : x) m = std::max(m, std::abs(v));
    return m;
}

// Smallest and largest element, NaN ignored; nullopt when none is finite-or-inf.
std::optional<std::pair<double, double>> uclar(const std::vector<double>& x) {
    std::optional<std::pair<double, double>> r;
    for (double v : x) {
        if (std::isnan(v)) continue;
        if (!r) r = {v, v};
        else r = {std::min(r->first, v), std::max(r->second, v)};
    }
    return r;
}

bool sonlu(std::optional<double> x) { return !x || std::isfinite(*x); }

}  // namespace

Sonuc hesapla(const Deger& tahrik, const Deger* motor) {
    const Degerler d = degerler(tahrik);
    Yuk y = yuk_tarafi(tahrik, d);
    const size_t n = y.t.size();
    if (n == 0) throw TahrikHatasi("Hareket örneği yok: tahrik hesaplanamadı");
    Sonuc s;
    s.reduktor = reduktor(tahrik, d);
    const double i = s.reduktor.oran, eta = s.reduktor.verim;
    const std::optional<double> J_m = _motor_degeri(motor, "J");
    const double J_ek = d.at("J_ek");
    const double J_ust = J_m.value_or(0.0) + s.reduktor.J + J_ek;
    const double ik = d.at("kademe_orani"), etak = d.at("kademe_verim") / 100.0, kJ = d.at("kademe_J");

    std::vector<double> tau_ro(n), tau_m(n), n_m(n), n2(n), guc(n);
    const double devir = 60.0 / (2 * PI);
    for (size_t k = 0; k < n; ++k) {
        const double t2 = y.tau2[k], yon = y.yon[k], a2 = y.a2[k];
        const double ro = (t2 * yon >= 0 ? t2 / (ik * etak) : t2 * etak / ik) + kJ * ik * a2;
        tau_ro[k] = ro;
        tau_m[k] = (ro * yon >= 0 ? ro / (i * eta) : ro * eta / i) + J_ust * i * ik * a2;
        n_m[k] = y.w2[k] * i * ik * devir;
        n2[k] = y.w2[k] * devir;
        guc[k] = tau_m[k] * n_m[k] / devir;
    }

    s.yuk = {rms(y.tau2, y.t, y.rms_t0), tepe(y.tau2), tepe(n2)};
    s.reduktor_cikisi = {rms(tau_ro, y.t, y.rms_t0), tepe(tau_ro), tepe(n_m) / i};
    s.kademe = {ik, etak, kJ};
    s.motor.tork_rms = rms(tau_m, y.t, y.rms_t0);
    s.motor.tork_tepe = tepe(tau_m);
    s.motor.devir_tepe = tepe(n_m);
    if (y.t.back() > y.t.front()) {
        double integral = 0;
        for (size_t k = 0; k + 1 < n; ++k) integral += (y.t[k + 1] - y.t[k]) * (n_m[k] + n_m[k + 1]) / 2;
        s.motor.devir_ortalama = std::abs(integral) / (y.t.back() - y.t.front());
    }
    s.motor.guc_tepe = tepe(guc);
    s.motor.J = J_m;

    // Inertia reflected to the motor shaft, the motor's own left out.
    const double ii = (i * ik) * (i * ik);
    std::vector<double> yans(y.J2.size());
    for (size_t k = 0; k < y.J2.size(); ++k) yans[k] = y.J2[k] / ii + kJ / (i * i) + s.reduktor.J + J_ek;
    const auto uj = uclar(y.J2);
    s.atalet.yuk_var = std::any_of(y.J2.begin(), y.J2.end(), [](double v) { return std::isfinite(v); });
    if (s.atalet.yuk_var && uj) {
        const auto uy = uclar(yans);
        s.atalet.yuk_en_kucuk = uj->first;
        s.atalet.yuk_en_buyuk = uj->second;
        s.atalet.yansiyan_en_kucuk = uy->first;
        s.atalet.yansiyan_en_buyuk = uy->second;
        if (J_m && *J_m != 0) {
            s.atalet.oran_en_kucuk = uy->first / *J_m;
            s.atalet.oran_en_buyuk = uy->second / *J_m;
        }
    }
    s.ayarlar = {d.at("emniyet"), d.at("tepe_katsayisi"), d.at("atalet_siniri")};

    // Inputs at the edges of their ranges can still overflow; a result is
    // never shown as inf or NaN.
    const Atalet& a = s.atalet;
    const bool hepsi_sonlu = std::isfinite(s.yuk.tork_rms) && std::isfinite(s.yuk.tork_tepe) &&
                             std::isfinite(s.yuk.devir_tepe) && std::isfinite(s.reduktor_cikisi.tork_rms) &&
                             std::isfinite(s.reduktor_cikisi.tork_tepe) &&
                             std::isfinite(s.reduktor_cikisi.devir_tepe) && std::isfinite(s.motor.tork_rms) &&
                             std::isfinite(s.motor.tork_tepe) && std::isfinite(s.motor.devir_tepe) &&
                             std::isfinite(s.motor.devir_ortalama) && std::isfinite(s.motor.guc_tepe) &&
                             sonlu(a.yuk_en_kucuk) && sonlu(a.yuk_en_buyuk) && sonlu(a.yansiyan_en_kucuk) &&
                             sonlu(a.yansiyan_en_buyuk) && sonlu(a.oran_en_kucuk) && sonlu(a.oran_en_buyuk);
    if (!hepsi_sonlu)
        throw TahrikHatasi("Tahrik hesabı sonlu bir sonuç vermedi: girilen değerlerin büyüklüğünü denetleyin");

    s.dizi.t = y.t;
    s.dizi.n_motor = std::move(n_m);
    s.dizi.tork_motor = std::move(tau_m);
    s.dizi.tork_yuk = std::move(y.tau2);

    const Deger* mek = uye(tahrik, "mekanizma");
    if (mek && mek->is_string() && mek->get<std::string>() == "vandor") {
        const Deger* h = uye(tahrik, "hareket");
        if (h) s.uyarilar = hareket_uyarilari(*h);
    }
    s.denetimler = denetimler(s, motor);
    const Deger* kk = uye(tahrik, "kademe_kapasite");
    if (!!ic::dolu(kk)) {
        KademeKapasitesi k = kademe_kapasitesi(s, *kk);
        for (Denetim& r : k.satirlar) s.denetimler.push_back(std::move(r));
        for (std::string& u : k.uyarilar) s.uyarilar.push_back(std::move(u));
    }
    return s;
}

}  // namespace dv::tahrik
