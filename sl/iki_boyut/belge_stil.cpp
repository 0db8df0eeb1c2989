// Text styles and dimension styles.
#include <QString>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "sl/dxf/olcu.h"
#include "sl/iki_boyut/belge.h"
#include "tesmar_ortak/sayi.h"

namespace sl::iki_boyut::belge {

using dxf::Deger;
using dxf::Varlik;
using dxf::VarlikPtr;

namespace {

// Adds the entry to the table as an undoable step of the operation.
void tablo_girdisi_ekle(Islem& i, dxf::Tablo& t, const char* tablo, const std::string& ad, const dxf::Ozellikler& oz) {
    Adim s;
    s.tur = "tablo_ekle";
    s.ad = tablo;
    s.ad2 = ad;
    s.varlik = t.ekle(ad, oz);
    for (const auto& [n, d] : oz) s.yeni_oz.emplace_back(n, d);
    i.adimlar.push_back(std::move(s));
}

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

bool ok_degiskeni(const std::string& ad) {
    return ad == "dimblk" || ad == "dimblk1" || ad == "dimblk2" || ad == "dimldrblk";
}

}  // namespace

std::optional<Deger> olcu_degiskeni(const dxf::Belge&, const Varlik& st, const std::string& ad) {
    if (!st.destekler(ad)) throw dxf::DxfOznitelikHatasi("'" + ad + "' ölçü stilinin bir değişkeni değil.");
    if (st.var_mi(ad)) return st.al(ad);
    // No arrow block named: the closed filled arrow, whose name is empty.
    if (ok_degiskeni(ad)) return Deger(std::string());
    return std::nullopt;
}

void olcu_degiskeni_ata(dxf::Belge& doc, Varlik& st, const std::string& ad, const std::optional<Deger>& d) {
    if (!st.destekler(ad)) throw dxf::DxfOznitelikHatasi("'" + ad + "' ölçü stilinin bir değişkeni değil.");
    if (!d || (ok_degiskeni(ad) && dxf::deger_metin(*d).empty())) {
        if (st.var_mi(ad)) st.sil(ad);
        return;
    }
    if (ok_degiskeni(ad) && dxf::standart_ok_mu(dxf::deger_metin(*d)) && doc.surum() > std::string(dxf::R12)) {
        // A standard arrow gets its block on demand, as the arrow setter does.
        st.ata(ad, dxf::ok_blogu_olustur(doc, dxf::deger_metin(*d)));
        return;
    }
    st.ata(ad, *d);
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
    const std::string a = _kirp(ad.value_or(""));
    if (a.empty() || _yasak_harf_var(a)) throw BelgeHatasi("Stil adı boş olamaz; < > / \\ \" : ; ? * | = ` kullanılamaz");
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
    islem("Yeni yazı stili", [&](Islem& i) { tablo_girdisi_ekle(i, t, "styles", a, oz); });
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
    islem("Yeni ölçü stili", [&](Islem& i) { tablo_girdisi_ekle(i, t, "dimstyles", a, oz); });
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
            // The arrow setter also clears dimblk1, dimblk2, dimldrblk and sets dimtsz 0.
            dxf::olcu_okleri_ata(st, d ? dxf::deger_metin(*d) : std::string());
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

bool Belge::_olcu_yeniden_ciz(Varlik& d) {
    auto geometri = [&]() -> std::string {
        if (!d.var_mi("geometry")) return {};
        return dxf::deger_metin(*d.al("geometry"));
    };
    const std::string eski = geometri();
    dxf::olcu_ciz(d, {}, yazi_olcer());
    const std::string yeni = geometri();
    if (eski.empty() || eski == yeni || !doc->blok(eski)) return true;
    // The old geometry goes only when no dimension of the drawing shows it any more.
    for (const auto& duzen : doc->bloklar())
        for (const auto& e : duzen->varliklar())
            if (e->tur() == "DIMENSION" && e->var_mi("geometry") && dxf::deger_metin(*e->al("geometry")) == eski)
                return true;
    doc->blok_sil(eski, false);
    return true;
}

}  // namespace sl::iki_boyut::belge
