// Document object, operations with undo and redo, lineweights.
#include "sl/iki_boyut/belge.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "sl/iki_boyut/kisit.h"
#include "tesmar_ortak/sayi.h"

namespace sl::iki_boyut::belge {

using dxf::Deger;
using dxf::Varlik;
using dxf::VarlikPtr;

const std::array<const char*, 12> TURKCE{"ç", "ğ", "ı", "ö", "ş", "ü", "Ç", "Ğ", "İ", "Ö", "Ş", "Ü"};
const std::array<const char*, 4> YAZI_TURLERI{"TEXT", "MTEXT", "ATTRIB", "ATTDEF"};
const std::vector<std::pair<std::string, Deger>> OLCU_STILI_OZ{
    {"dimblk", std::string()}, {"dimtxt", 2.5},        {"dimasz", 2.5},          {"dimexe", 1.25},
    {"dimexo", 0.625},         {"dimgap", 0.625},      {"dimdli", 3.75},         {"dimdec", int64_t{2}},
    {"dimadec", int64_t{1}},   {"dimtad", int64_t{1}}, {"dimtih", int64_t{0}},   {"dimtoh", int64_t{0}},
    {"dimdsep", int64_t{44}},  {"dimzin", int64_t{8}}, {"dimazin", int64_t{2}},  {"dimlunit", int64_t{2}},
    {"dimtxsty", std::string(YAZI_STILI)},
};

const std::vector<std::pair<std::string, std::string>> Belge::ANTET_ANAHTARLARI{
    {"ad", "Resim adı"},     {"kod", "Resim no"},   {"malzeme", "Malzeme"},
    {"cizen", "Çizen"},      {"revizyon", "Revizyon"}, {"tolerans", "Genel tolerans"},
    {"firma", "Firma"},
};

std::string hata_ayrintisi(const std::exception& e) {
    std::string tur = "Exception";
    if (auto h = dynamic_cast<const tesmar_ortak::hata::Hata*>(&e)) tur = h->sinif();
    else if (dynamic_cast<const std::bad_alloc*>(&e)) tur = "MemoryError";
    else if (dynamic_cast<const std::filesystem::filesystem_error*>(&e)) tur = "OSError";
    return tur + ": " + e.what();
}

bool _yasak_harf_var(const std::string& ad) { return ad.find_first_of(YASAK_HARFLER) != std::string::npos; }

std::string _kirp(const std::string& s) {
    const char* const bosluk = " \t\n\r\f\v";
    const auto b = s.find_first_not_of(bosluk);
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(bosluk) - b + 1);
}

// ---------------------------------------------------------------- lineweights
std::string kalinlik_metni(std::optional<int> lw) {
    if (lw && *lw == KATMANDAN) return "Katmandan";
    if (lw && *lw == BLOKTAN) return "Bloktan";
    if (!lw || *lw < 0) return "Varsayılan";
    return tesmar_ortak::sayi::virgullu(tesmar_ortak::sayi::sabit(*lw / 100.0, 2)) + " mm";
}

std::pair<int, std::string> kalinlik_coz(double mm) {
    if (std::isnan(mm) || mm < 0) throw BelgeHatasi("Çizgi kalınlığı sıfır ya da sıfırdan büyük olmalı");
    if (mm > KALINLIKLAR.back() / 100.0 + 1e-9)
        throw BelgeHatasi("Çizgi kalınlığı en çok " + kalinlik_metni(KALINLIKLAR.back()) + " olabilir");
    int en_iyi = KALINLIKLAR[0];
    double fark = std::abs(mm * 100 - en_iyi);
    for (int k : KALINLIKLAR) {
        const double f = std::abs(mm * 100 - k);
        if (f < fark) {
            fark = f;
            en_iyi = k;
        }
    }
    if (fark < 0.5) return {en_iyi, ""};
    std::string sayi = tesmar_ortak::sayi::g(mm, 3);
    if (auto p = sayi.find('.'); p != std::string::npos) sayi[p] = ',';
    return {en_iyi, sayi + " mm standart kalınlık değil — " + kalinlik_metni(en_iyi) + " alındı"};
}

std::optional<int> _kalinlik_gecerli(std::optional<int64_t> lw, std::optional<int> varsayilan) {
    if (!lw) return varsayilan;
    if (*lw == KATMANDAN || *lw == BLOKTAN || *lw == VARSAYILAN_KALINLIK) return static_cast<int>(*lw);
    for (int k : KALINLIKLAR)
        if (k == *lw) return k;
    return varsayilan;
}

double Belge::varsayilan_kalinlik() const {
    int64_t lw = 25;
    if (auto d = doc->baslik().al("$LWDEFAULT")) {
        try {
            lw = dxf::deger_tam(*d);
        } catch (const dxf::DxfHatasi&) {
            lw = 25;
        }
    }
    bool std_mu = std::find(KALINLIKLAR.begin(), KALINLIKLAR.end(), lw) != KALINLIKLAR.end();
    return (std_mu ? lw : 25) / 100.0;
}

bool Belge::kalinlik_goster() const {
    auto d = doc->baslik().al("$LWDISPLAY");
    if (!d) return false;
    try {
        return dxf::deger_tam(*d) != 0;
    } catch (const dxf::DxfHatasi&) {
        return false;
    }
}

void Belge::kalinlik_goster(bool goster) { doc->baslik().ata("$LWDISPLAY", int64_t{goster ? 1 : 0}); }

// ---------------------------------------------------------------- document
namespace {

std::string baslik_metni(const dxf::Belge& d, const char* ad, const std::string& varsayilan) {
    auto v = d.baslik().al(ad);
    if (!v || !std::holds_alternative<std::string>(*v)) return varsayilan;
    return std::get<std::string>(*v);
}

std::string buyuk_ascii(std::string s) {
    // Upper case for the ASCII names compared here ("EZDXF", "STANDARD").
    for (auto& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

bool biter(const std::string& s, const char* son) {
    const std::string t(son);
    return s.size() >= t.size() && s.compare(s.size() - t.size(), t.size(), t) == 0;
}

}  // namespace

std::unique_ptr<dxf::Belge> Belge::_yeni_doc() {
    auto d = dxf::Belge::yeni(dxf::R2018);
    d->baslik().ata("$INSUNITS", int64_t{4});
    d->baslik().ata("$MEASUREMENT", int64_t{1});
    d->baslik().ata("$TEXTSTYLE", std::string("Standard"));
    d->baslik().ata("$DIMSTYLE", std::string("Standard"));
    return d;
}

Belge::Belge(std::unique_ptr<dxf::Belge> d, std::optional<std::string> y)
    : doc(d ? std::move(d) : _yeni_doc()), yol(std::move(y)) {
    katman = baslik_metni(*doc, "$CLAYER", "0");
    if (!doc->katmanlar().var_mi(katman)) katman = "0";
    std::optional<int64_t> cel;
    if (auto v = doc->baslik().al("$CELWEIGHT")) {
        try {
            cel = dxf::deger_tam(*v);
        } catch (const dxf::DxfHatasi&) {
            cel = std::nullopt;
        }
    }
    kalinlik = *_kalinlik_gecerli(cel.value_or(KATMANDAN), KATMANDAN);
    etkin_yazi = YAZI_STILI;
    etkin_olcu = OLCU_STILI;
    const std::string dimstyle = baslik_metni(*doc, "$DIMSTYLE", "Standard");
    if (buyuk_ascii(dimstyle) != "EZDXF") {
        const std::string t = baslik_metni(*doc, "$TEXTSTYLE", "Standard");
        if (buyuk_ascii(t) != "STANDARD") {
            if (Varlik* st = doc->yazi_stilleri().bul(t)) {
                std::string font;
                if (auto f = st->al("font"); f && std::holds_alternative<std::string>(*f)) font = std::get<std::string>(*f);
                font = dxf::kucuk_harf(font);
                if (biter(font, ".ttf") || biter(font, ".ttc") || biter(font, ".otf")) etkin_yazi = t;
            }
        }
        if (buyuk_ascii(dimstyle) != "STANDARD" && doc->olcu_stilleri().var_mi(dimstyle)) etkin_olcu = dimstyle;
    }
    auto [liste, uyari] = kisit::oku(*doc);
    kisitlar = liste;
    if (!uyari.empty()) uyarilar.push_back(uyari);
    if (!kisitlar.empty()) {
        auto [kalan, n] = kisit::ayikla(*this, kisitlar);
        kisitlar = kalan;
        if (n > 0) uyarilar.push_back(std::to_string(n) + " kısıtın öğesi yok ya da türü uymuyor — o kısıtlar kaldırıldı");
    }
}

VarlikPtr Belge::kulp(const std::string& h) const {
    if (h.empty()) return nullptr;
    auto k = dxf::kulp_oku(h);
    if (!k) return nullptr;
    VarlikPtr e = doc->kulp_ile_ptr(*k);
    if (!e || !e->canli()) return nullptr;
    if (e->sahip() != 0) {
        // Attributes and vertices live as long as the entity that holds them is linked.
        if (e->tur() == "ATTRIB" || e->tur() == "VERTEX" || e->tur() == "SEQEND") {
            const dxf::Varlik* ust = doc->kulp_ile(e->sahip());
            if (ust && (ust->tur() == "INSERT" || ust->tur() == "POLYLINE"))
                return kulp(dxf::kulp_metni(ust->kulp())) ? e : nullptr;
        }
        return e;
    }
    // Drawings without owner tags (R12): linked means held by a layout.
    if (doc->surum() <= std::string(dxf::R12)) {
        for (const auto& d : doc->bloklar())
            if (d->icerir(*e)) return e;
        for (const auto& t : doc->tablolar())
            for (const auto& g : t->girdiler())
                if (g == e) return e;
    }
    if (!doc->nesneler().empty() && e.get() == doc->nesneler().front().get()) return e;  // the root dictionary
    return nullptr;
}

// ---------------------------------------------------------------- operations
dxf::Matris44 _ters(const dxf::Matris44& m) {
    dxf::Matris44 kopya = m;
    return kopya.ters();
}

void Belge::islem_sonu_(Islem& i) {
    if (i.adimlar.empty()) return;
    kisit::guncelle(*this, i);
    _iliskileri_guncelle(i);
}

void Belge::islem_kaydet_(const IslemPtr& i) {
    islem_ = nullptr;
    if (i->adimlar.empty()) return;
    geri.push_back(i);
    if (geri.size() > GECMIS) geri.erase(geri.begin(), geri.begin() + static_cast<std::ptrdiff_t>(geri.size() - GECMIS));
    ileri.clear();
    ++surum;
}

void Belge::islem_geri_don_(const IslemPtr& i) {
    islem_ = nullptr;
    uygula_yarim_kalirsa_say_(*i, true);
}

void Belge::uygula_yarim_kalirsa_say_(const Islem& i, bool geri_mi) {
    try {
        _uygula(i, geri_mi);
    } catch (...) {
        // Part of the operation is applied: the drawing no longer matches the saved file.
        ++surum;
        throw;
    }
}

void Belge::_uygula(const Islem& i, bool geri_mi) {
    if (geri_mi) {
        for (auto it = i.adimlar.rbegin(); it != i.adimlar.rend(); ++it) adim_uygula_(*it, true);
    } else {
        for (const auto& a : i.adimlar) adim_uygula_(a, false);
    }
}

namespace {

void oz_uygula(Varlik& e, const OzHaritasi& oz) {
    for (const auto& [ad, d] : oz) {
        if (!d) {
            if (e.var_mi(ad)) e.sil(ad);
        } else {
            e.ata(ad, *d);
        }
    }
}

}  // namespace

void Belge::adim_uygula_(const Adim& a, bool geri_mi) {
    const std::string& t = a.tur;
    dxf::Duzen& m = msp();
    if (t == "ekle" || t == "sil") {
        const bool cikar = (t == "ekle") == geri_mi;
        if (cikar) {
            if (m.icerir(*a.varlik)) m.varlik_cikar(*a.varlik);
        } else if (!m.icerir(*a.varlik) && a.varlik->canli()) {
            m.varlik_ekle(a.varlik);
        }
    } else if (t == "donustur") {
        const auto& d = geri_mi ? a.eski_durum : a.yeni_durum;
        if (d) a.varlik->durum_yukle(*d);
        else a.varlik->donustur(geri_mi ? _ters(*a.matris) : *a.matris);
        if (!a.varlik->geometri_blogu().empty()) ++blok_surum;
    } else if (t == "degistir") {
        oz_uygula(*a.varlik, geri_mi ? a.eski_oz : a.yeni_oz);
        if (a.varlik->tur() == "STYLE") ++blok_surum;
    } else if (t == "metin") {
        a.varlik->mtext_metni_ata(geri_mi ? a.eski_metin : a.yeni_metin);
    } else if (t == "koseler") {
        _koseler_yaz(*a.varlik, geri_mi ? a.eski_kose : a.yeni_kose);
    } else if (t == "tarama_yollari") {
        _yollari_yaz(*a.varlik, geri_mi ? a.eski_yol : a.yeni_yol);
    } else if (t == "kisit") {
        kisitlar = geri_mi ? a.eski_kisit : a.yeni_kisit;  // a deep copy
    } else if (t == "iliski") {
        _iliski_yaz(*doc, *a.varlik, geri_mi ? a.eski_iliski : a.yeni_iliski);
    } else if (t == "blok_icerik") {
        _blok_icerik_yaz(a.ad, geri_mi ? a.eski_blok : a.yeni_blok);
    } else if (t == "olcu_stili") {
        _olcu_stili_uygula(*a.varlik, geri_mi ? a.eski_oz : a.yeni_oz);
    } else if (t == "yazi_tipi") {
        _yazi_tipi_yaz(*a.varlik, geri_mi ? a.eski_tip : a.yeni_tip);
        ++blok_surum;
    } else if (t == "tablo_ekle") {
        // The entry object is kept across undo and redo, so later steps that
        // hold it stay attached to the entry in the table.
        dxf::Tablo& tablo = doc->tablo(a.ad == "styles" ? "STYLE" : "DIMSTYLE");
        if (geri_mi) {
            Varlik* v = tablo.bul(a.ad2);
            if (!v) return;
            if (a.varlik && v != a.varlik.get()) {
                tablo.sil(a.ad2);
                return;
            }
            tablo.girdi_cikar_(*v);
            v->sahip_sifirla_();
        } else {
            if (tablo.var_mi(a.ad2)) return;
            if (a.varlik && a.varlik->canli()) {
                tablo.girdi_ekle_(a.varlik);
                if (tablo.bas()) a.varlik->sahip_ata_(tablo.bas()->kulp());
            } else {
                dxf::Ozellikler oz;
                for (const auto& [ad, d] : a.yeni_oz)
                    if (d) oz.emplace_back(ad, *d);
                tablo.ekle(a.ad2, oz);
            }
        }
    } else if (t == "blok_tanim") {
        if (geri_mi) {
            if (doc->blok(a.ad)) {
                doc->blok_sil(a.ad, false);
                ++blok_surum;
            }
        } else if (!doc->blok(a.ad)) {
            _blok_kur(a.ad, {a.yeni_blok.x, a.yeni_blok.y}, a.yeni_blok.kopyalar);
        }
    } else {
        throw BelgeHatasi("Bilinmeyen geri alma adımı: " + t);
    }
}

std::optional<std::string> Belge::geri_al() { return gecmisten_uygula_(geri, ileri, true); }

std::optional<std::string> Belge::yinele() { return gecmisten_uygula_(ileri, geri, false); }

// Undoes (or redoes) the last operation of kaynak and moves it to hedef.
std::optional<std::string> Belge::gecmisten_uygula_(std::vector<IslemPtr>& kaynak, std::vector<IslemPtr>& hedef,
                                                    bool geri_mi) {
    if (kaynak.empty()) return std::nullopt;
    IslemPtr i = kaynak.back();
    kaynak.pop_back();
    uygula_yarim_kalirsa_say_(*i, geri_mi);
    hedef.push_back(i);
    ++surum;
    // Undone, the operation closes the block session it opened and reopens the one it closed; redone, the reverse.
    if (i->oturum_ac) blok_oturumu = geri_mi ? nullptr : i->oturum_ac;
    if (i->oturum_kapat) blok_oturumu = geri_mi ? i->oturum_kapat : nullptr;
    return i->ad;
}

// ---------------------------------------------------------------- constraint bridge
std::pair<nlohmann::ordered_json, nlohmann::ordered_json> Belge::kisit_ekle(const std::string& tur,
                                                                            const nlohmann::ordered_json& ogeler,
                                                                            const std::optional<std::string>& ifade) {
    return _kisit([&] { return kisit::ekle(*this, tur, ogeler, ifade); });
}
int Belge::kisit_sil(const std::optional<std::vector<std::string>>& kulplar, const std::optional<std::vector<int>>& siralar) {
    return _kisit([&] { return kisit::sil(*this, kulplar, siralar); });
}
nlohmann::ordered_json Belge::kisit_ifadeleri(const nlohmann::ordered_json& yeni) {
    return _kisit([&] { return kisit::ifadeleri_degistir(*this, yeni); });
}
std::vector<std::pair<std::string, int>> Belge::otomatik_kisit(const std::vector<std::string>& kulplar) {
    return _kisit([&] { return kisit::otomatik(*this, kulplar); });
}
nlohmann::ordered_json Belge::kisit_durumu(const std::optional<std::vector<std::string>>& kulplar) {
    return _kisit([&] { return kisit::durum(*this, kulplar); });
}

}  // namespace sl::iki_boyut::belge
