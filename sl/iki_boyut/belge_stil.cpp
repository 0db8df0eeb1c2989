// Text styles and dimension styles.
#include <QString>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "sl/iki_boyut/belge.h"
#include "tesmar_ortak/sayi.h"

namespace sl::iki_boyut::belge {

using dxf::Deger;
using dxf::Varlik;
using dxf::VarlikPtr;

namespace {

const char* const BOSLUK = " \t\n\r\f\v";

std::string kirp(const std::string& s) {
    const auto b = s.find_first_not_of(BOSLUK);
    if (b == std::string::npos) return {};
    const auto e = s.find_last_not_of(BOSLUK);
    return s.substr(b, e - b + 1);
}

bool yasak_var(const std::string& s) { return s.find_first_of("<>/\\\":;?*|=`") != std::string::npos; }

std::optional<Deger> oz_oku(const Varlik& e, const std::string& ad) {
    if (!e.destekler(ad) || !e.var_mi(ad)) return std::nullopt;
    return e.al(ad);
}

double sayiya(const Belge::SayiGirdisi& g) {
    if (std::holds_alternative<double>(g)) return std::get<double>(g);
    const std::string& s = std::get<std::string>(g);
    auto d = tesmar_ortak::sayi::python_float(s);
    if (!d) throw std::invalid_argument("could not convert string to float: '" + s + "'");
    return *d;
}

bool deger_esit(const std::optional<Deger>& a, const std::optional<Deger>& b) {
    if (!a || !b) return !a && !b;
    const bool sa = std::holds_alternative<int64_t>(*a) || std::holds_alternative<double>(*a);
    const bool sb = std::holds_alternative<int64_t>(*b) || std::holds_alternative<double>(*b);
    if (sa && sb) return dxf::deger_sayi(*a) == dxf::deger_sayi(*b);
    return *a == *b;
}

std::vector<std::string> sirali(std::vector<std::string> v) {
    std::sort(v.begin(), v.end());  // byte order of UTF-8 = code point order
    return v;
}

std::string buyuk(const std::string& s) { return QString::fromUtf8(s.c_str()).toUpper().toStdString(); }

// Arrow variables of a dimension style as handles to BLOCK_RECORD entries
// (R2000 and later) or block names (R12).
struct OkDegiskeni {
    const char* ad;
    const char* kulp;
    const char* isim;  // nullptr when R12 has no name attribute for it
};
constexpr OkDegiskeni OK_DEGISKENLERI[] = {{"dimblk", "dimblk_handle", "dimblk_name"},
                                           {"dimblk1", "dimblk1_handle", "dimblk1_name"},
                                           {"dimblk2", "dimblk2_handle", "dimblk2_name"},
                                           {"dimldrblk", "dimldrblk_handle", nullptr}};

const OkDegiskeni* ok_degiskeni(const std::string& ad) {
    for (const auto& o : OK_DEGISKENLERI)
        if (ad == o.ad) return &o;
    return nullptr;
}

// The block name of an arrow name ("" → "_CLOSEDFILLED", "dot" → "_DOT", "EZ_ARROW" → itself).
std::string ok_blok_adi(const std::string& ok) {
    std::string b = buyuk(ok);
    if (b.empty()) return "_CLOSEDFILLED";
    if (b.rfind("EZ_", 0) == 0) return b;
    return "_" + b;
}

bool standart_ok(const std::string& blok) {
    for (const char* n : OK_BLOKLARI)
        if (blok == n) return true;
    return false;
}

// Standard arrow blocks are made on demand: a filled unit arrowhead pointing at the origin.
dxf::Duzen& ok_blogu(dxf::Belge& doc, const std::string& ok) {
    const std::string ad = ok_blok_adi(ok);
    if (dxf::Duzen* d = doc.blok(ad)) return *d;
    if (!standart_ok(ad)) throw dxf::DxfDegerHatasi("'" + ok + "' adlı ok bloğu yok.");
    dxf::Duzen& d = doc.blok_olustur(ad);
    d.solid_ekle({{0, 0}, {-1, -1.0 / 6}, {-1, 1.0 / 6}}, {{"layer", std::string("0")}, {"color", int64_t{0}}});
    return d;
}

}  // namespace

std::optional<Deger> olcu_degiskeni(const dxf::Belge& doc, const Varlik& st, const std::string& ad) {
    if (const OkDegiskeni* o = ok_degiskeni(ad)) {
        if (auto k = oz_oku(st, o->kulp)) {
            const Varlik* kayit = doc.kulp_ile(dxf::deger_metin(*k));
            if (kayit && kayit->destekler("name")) {
                const std::string b = kayit->metin("name");
                if (b == "_CLOSEDFILLED") return Deger(std::string());
                if (!b.empty() && b[0] == '_') return Deger(b.substr(1));
                return Deger(b);
            }
            return std::nullopt;
        }
        if (o->isim)
            if (auto d = oz_oku(st, o->isim)) return d;
        // No arrow block named: the closed filled arrow, whose name is empty.
        return Deger(std::string());
    }
    if (ad == "dimtxsty") {
        auto k = oz_oku(st, "dimtxsty_handle");
        if (!k) return std::nullopt;
        const Varlik* s = doc.kulp_ile(dxf::deger_metin(*k));
        if (!s) return std::nullopt;
        return Deger(s->metin("name"));
    }
    if (!st.destekler(ad)) throw dxf::DxfOznitelikHatasi("'" + ad + "' ölçü stilinin bir değişkeni değil.");
    return oz_oku(st, ad);
}

void olcu_degiskeni_ata(dxf::Belge& doc, Varlik& st, const std::string& ad, const std::optional<Deger>& d) {
    auto sil = [&](const char* n) {
        if (n && st.var_mi(n)) st.sil(n);
    };
    if (const OkDegiskeni* o = ok_degiskeni(ad)) {
        const std::string ok = d ? dxf::deger_metin(*d) : std::string();
        if (!d || ok.empty()) {
            sil(o->kulp);
            sil(o->isim);
            return;
        }
        dxf::Duzen& blok = ok_blogu(doc, ok);
        if (doc.surum() > std::string(dxf::R12) && blok.blok_kaydi()) {
            st.ata(o->kulp, dxf::kulp_metni(blok.blok_kaydi()));
            sil(o->isim);
        } else if (o->isim) {
            st.ata(o->isim, blok.ad());
        }
        return;
    }
    if (ad == "dimtxsty") {
        if (!d) {
            sil("dimtxsty_handle");
            return;
        }
        Varlik* s = doc.yazi_stilleri().bul(dxf::deger_metin(*d));
        if (!s) throw dxf::DxfDegerHatasi("'" + dxf::deger_metin(*d) + "' adlı yazı stili yok.");
        st.ata("dimtxsty_handle", dxf::kulp_metni(s->kulp()));
        return;
    }
    if (!st.destekler(ad)) throw dxf::DxfOznitelikHatasi("'" + ad + "' ölçü stilinin bir değişkeni değil.");
    if (!d) sil(ad.c_str());
    else st.ata(ad, *d);
}

void _yazi_tipi_yaz(Varlik& st, const YaziTipi& durum) {
    st.ata("font", durum.dosya);
    if (!durum.aile.empty()) st.genis_yazi_tipi_ata(durum.aile, false, false);
    else if (st.genis_yazi_tipi_var()) st.genis_yazi_tipi_sil();
}

// ---------------------------------------------------------------- text styles
std::string Belge::yazi_stili() {
    dxf::Tablo& t = doc->yazi_stilleri();
    if (etkin_yazi != YAZI_STILI && t.var_mi(etkin_yazi)) return etkin_yazi;
    if (!t.var_mi(YAZI_STILI)) t.ekle(YAZI_STILI, {{"font", std::string(YAZI_TIPI)}});
    return YAZI_STILI;
}

std::vector<std::string> Belge::yazi_stilleri() {
    yazi_stili();
    std::vector<std::string> adlar;
    for (const auto& e : doc->yazi_stilleri().girdiler()) {
        const std::string ad = e->metin("name");
        int64_t bayrak = 0;
        if (auto f = oz_oku(*e, "flags")) bayrak = dxf::deger_tam(*f);
        if (!ad.empty() && !(bayrak & 1)) adlar.push_back(ad);
    }
    return sirali(adlar);
}

void Belge::etkin_yazi_stili_yap(const std::string& ad) {
    if (!doc->yazi_stilleri().var_mi(ad)) throw BelgeHatasi("“" + ad + "” yazı stili yok");
    etkin_yazi = ad;
}

std::string Belge::_stil_adi_denetle(dxf::Tablo& tablo, const std::optional<std::string>& ad) {
    const std::string a = kirp(ad.value_or(""));
    if (a.empty() || yasak_var(a)) throw BelgeHatasi("Stil adı boş olamaz; < > / \\ \" : ; ? * | = ` kullanılamaz");
    if (tablo.var_mi(a)) throw BelgeHatasi("“" + a + "” stili zaten var");
    return a;
}

std::string Belge::yeni_yazi_stili(const std::optional<std::string>& ad, const std::optional<std::string>& kaynak) {
    dxf::Tablo& t = doc->yazi_stilleri();
    const std::string a = _stil_adi_denetle(t, ad);
    dxf::Ozellikler oz{{"font", std::string(YAZI_TIPI)}};
    if (kaynak && !kaynak->empty())
        if (Varlik* k = t.bul(*kaynak)) {
            oz.clear();
            for (const char* n : {"font", "width", "oblique", "height"})
                if (auto d = oz_oku(*k, n)) oz.emplace_back(n, *d);
        }
    islem("Yeni yazı stili", [&](Islem& i) {
        VarlikPtr e = t.ekle(a, oz);
        Adim s;
        s.tur = "tablo_ekle";
        s.ad = "styles";
        s.ad2 = a;
        s.varlik = e;
        for (const auto& [n, d] : oz) s.yeni_oz.emplace_back(n, d);
        i.adimlar.push_back(std::move(s));
    });
    return a;
}

void Belge::yazi_stili_degistir(const std::string& ad, const std::optional<std::string>& yazi_tipi,
                                const std::optional<SayiGirdisi>& en, const std::optional<SayiGirdisi>& egik,
                                const std::optional<SayiGirdisi>& yukseklik) {
    VarlikPtr st = doc->yazi_stilleri().bul_ptr(ad);
    if (!st) throw BelgeHatasi("“" + ad + "” yazı stili yok");
    islem("Yazı stili", [&](Islem& i) {
        std::string font;
        if (auto f = oz_oku(*st, "font")) font = dxf::deger_metin(*f);
        if (yazi_tipi && *yazi_tipi != font) {
            Adim a;
            a.tur = "yazi_tipi";
            a.varlik = st;
            std::string aile;
            if (auto g = st->genis_yazi_tipi()) aile = g->first;
            a.eski_tip = {font, aile};
            a.yeni_tip = {*yazi_tipi, ""};
            i.adimlar.push_back(a);
            _yazi_tipi_yaz(*st, a.yeni_tip);
        }
        Adim a;
        a.tur = "degistir";
        a.varlik = st;
        const std::pair<const char*, const std::optional<SayiGirdisi>*> sayilar[] = {
            {"width", &en}, {"oblique", &egik}, {"height", &yukseklik}};
        for (const auto& [n, g] : sayilar) {
            if (!*g) continue;
            const double yeni = sayiya(**g);
            const auto eski = oz_oku(*st, n);
            const double simdiki = eski ? dxf::deger_sayi(*eski) : (std::string(n) == "width" ? 1.0 : 0.0);
            if (std::abs(yeni - simdiki) > 1e-12) {
                a.eski_oz.emplace_back(n, eski);
                a.yeni_oz.emplace_back(n, Deger(yeni));
            }
        }
        if (!a.yeni_oz.empty()) {
            i.adimlar.push_back(a);
            for (const auto& [n, d] : a.yeni_oz) st->ata(n, *d);
        }
        ++blok_surum;
    });
}

// ---------------------------------------------------------------- dimension styles
std::string Belge::olcu_stili() {
    dxf::Tablo& t = doc->olcu_stilleri();
    if (etkin_olcu != OLCU_STILI && t.var_mi(etkin_olcu)) return etkin_olcu;
    if (!doc->yazi_stilleri().var_mi(YAZI_STILI))
        doc->yazi_stilleri().ekle(YAZI_STILI, {{"font", std::string(YAZI_TIPI)}});
    if (!t.var_mi(OLCU_STILI)) {
        VarlikPtr st = t.ekle(OLCU_STILI);
        for (const auto& [n, d] : OLCU_STILI_OZ) olcu_degiskeni_ata(*doc, *st, n, d);
    }
    return OLCU_STILI;
}

std::vector<std::string> Belge::olcu_stilleri() {
    olcu_stili();
    std::vector<std::string> adlar;
    for (const auto& e : doc->olcu_stilleri().girdiler()) adlar.push_back(e->metin("name"));
    return sirali(adlar);
}

void Belge::etkin_olcu_stili_yap(const std::string& ad) {
    if (!doc->olcu_stilleri().var_mi(ad)) throw BelgeHatasi("“" + ad + "” ölçü stili yok");
    etkin_olcu = ad;
}

std::string Belge::yeni_olcu_stili(const std::optional<std::string>& ad, const std::optional<std::string>& kaynak) {
    dxf::Tablo& t = doc->olcu_stilleri();
    const std::string a = _stil_adi_denetle(t, ad);
    Varlik* k = kaynak && !kaynak->empty() ? t.bul(*kaynak) : nullptr;
    if (!k) k = t.bul(olcu_stili());
    dxf::Ozellikler oz;
    for (auto& [n, d] : k->oznitelikler())
        if (n != "handle" && n != "owner" && n != "name") oz.emplace_back(n, d);
    islem("Yeni ölçü stili", [&](Islem& i) {
        VarlikPtr e = t.ekle(a, oz);
        Adim s;
        s.tur = "tablo_ekle";
        s.ad = "dimstyles";
        s.ad2 = a;
        s.varlik = e;
        for (const auto& [n, d] : oz) s.yeni_oz.emplace_back(n, d);
        i.adimlar.push_back(std::move(s));
    });
    return a;
}

int Belge::olcu_stili_degistir(const std::string& ad, const OzHaritasi& oz) {
    VarlikPtr st = doc->olcu_stilleri().bul_ptr(ad);
    if (!st) throw BelgeHatasi("“" + ad + "” ölçü stili yok");
    OzHaritasi kalan;
    for (const auto& [n, d] : oz)
        if (!deger_esit(olcu_degiskeni(*doc, *st, n), d)) kalan.emplace_back(n, d);
    if (kalan.empty()) return 0;
    return islem("Ölçü stili", [&](Islem& i) {
        Adim a;
        a.tur = "olcu_stili";
        a.varlik = st;
        auto var = [&](const std::string& n) {
            return std::any_of(a.eski_oz.begin(), a.eski_oz.end(), [&](const auto& p) { return p.first == n; });
        };
        for (const auto& [n, d] : kalan) a.eski_oz.emplace_back(n, olcu_degiskeni(*doc, *st, n));
        // The arrow setter also clears the separate arrows and the tick size:
        // keep their old values so that undo brings them back too.
        if (var("dimblk"))
            for (const char* n : {"dimblk1", "dimblk2", "dimldrblk", "dimtsz"})
                if (!var(n)) a.eski_oz.emplace_back(n, olcu_degiskeni(*doc, *st, n));
        a.yeni_oz = kalan;
        // Recorded before the change: a failure part-way is rolled back whole.
        i.adimlar.push_back(a);
        return _olcu_stili_uygula(*st, kalan);
    });
}

int Belge::_olcu_stili_uygula(Varlik& st, const OzHaritasi& oz) {
    for (const auto& [n, d] : oz) {
        if (n == "dimblk") {
            olcu_degiskeni_ata(*doc, st, "dimblk", d ? *d : Deger(std::string()));
            for (const char* k : {"dimblk1", "dimblk2", "dimldrblk"}) olcu_degiskeni_ata(*doc, st, k, std::nullopt);
            st.ata("dimtsz", 0.0);
        } else {
            olcu_degiskeni_ata(*doc, st, n, d);
        }
    }
    const std::string ad = buyuk(st.metin("name"));
    int sayi = 0;
    for (const auto& d : msp().sorgula("DIMENSION")) {
        std::string s = "Standard";
        if (auto v = oz_oku(*d, "dimstyle")) s = dxf::deger_metin(*v);
        if (buyuk(s) == ad && _olcu_yeniden_ciz(*d)) ++sayi;
    }
    if (sayi > 0) ++blok_surum;
    return sayi;
}

bool Belge::_olcu_yeniden_ciz(Varlik&) {
    // The dimension renderer of the document is not part of it yet: the old
    // geometry block stays until dimensions can be drawn again.
    return false;
}

}  // namespace sl::iki_boyut::belge
