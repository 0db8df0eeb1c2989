// Block table, block names, block content and block attributes.
#include <algorithm>
#include <filesystem>
#include <set>

#include "sl/iki_boyut/belge.h"

namespace sl::iki_boyut::belge {

using dxf::Deger;
using dxf::Varlik;
using dxf::VarlikPtr;

namespace {

std::string buyuk_ascii(std::string s) {
    for (auto& c : s)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return s;
}

std::string metin_oz(const Varlik& e, const char* ad) {
    if (!e.destekler(ad) || !e.var_mi(ad)) return {};
    auto d = e.al(ad);
    return d && std::holds_alternative<std::string>(*d) ? std::get<std::string>(*d) : std::string();
}

}  // namespace

std::string dosyadan_blok_adi(const std::string& yol) {
    const auto u8 = std::filesystem::u8path(yol).filename().u8string();
    std::string ad(u8.begin(), u8.end());
    const auto nokta = ad.rfind('.');
    if (nokta != std::string::npos && ad.find_first_not_of('.') < nokta) ad = ad.substr(0, nokta);
    for (auto& c : ad)
        if (std::string_view(YASAK_HARFLER).find(c) != std::string_view::npos) c = '_';
    return ad;
}

std::array<double, 3> ekleme_olcekleri(const Varlik& e) {
    std::array<double, 3> o{1.0, 1.0, 1.0};
    const char* adlar[3] = {"xscale", "yscale", "zscale"};
    for (int i = 0; i < 3; ++i)
        if (e.var_mi(adlar[i])) o[static_cast<size_t>(i)] = e.sayi(adlar[i]);
    return o;
}

// ---------------------------------------------------------------- block table
std::vector<std::string> Belge::bloklar() const {
    std::set<std::string> oklar;
    for (const auto& o : dxf::standart_oklar()) oklar.insert(dxf::ok_blok_adi(o));
    std::vector<std::string> adlar;
    for (const auto& d : doc->bloklar()) {
        const std::string ad = d->ad();
        if (ad.empty() || ad[0] == '*') continue;
        if (oklar.count(buyuk_ascii(ad))) continue;
        if (d->blok_bayraklari() & (4 | 8)) continue;
        adlar.push_back(ad);
    }
    std::sort(adlar.begin(), adlar.end());
    return adlar;
}

std::string Belge::blok_adi_oner(const std::string& kok) const {
    for (int i = 1;; ++i) {
        const std::string ad = kok + std::to_string(i);
        if (!doc->blok(ad)) return ad;
    }
}

std::string Belge::blok_adi_denetle(const std::optional<std::string>& ad) const {
    const std::string a = _kirp(ad.value_or(""));
    if (a.empty()) throw BelgeHatasi("Blok adı boş olamaz");
    if (a[0] == '*' || _yasak_harf_var(a))
        throw BelgeHatasi("Blok adında < > / \\ \" : ; ? * | = ` kullanılamaz");
    if (doc->blok(a)) throw BelgeHatasi("“" + a + "” bloğu zaten var — başka ad verin");
    return a;
}

std::vector<VarlikPtr> Belge::eklemeler(const std::string& ad) const {
    std::vector<VarlikPtr> s;
    for (const auto& e : msp().varliklar())
        if (e->tur() == "INSERT" && metin_oz(*e, "name") == ad) s.push_back(e);
    return s;
}

bool Belge::_icinde_blok(const std::vector<VarlikPtr>& varliklar, const std::string& ad, int derinlik) const {
    for (const auto& e : varliklar) {
        if (e->tur() != "INSERT") continue;
        const std::string n = metin_oz(*e, "name");
        if (n == ad) return true;
        if (derinlik < dxf::BLOK_IC_ICE_SINIRI)
            if (dxf::Duzen* b = doc->blok(n))
                if (_icinde_blok(b->varliklar(), ad, derinlik + 1)) return true;
    }
    return false;
}

// ---------------------------------------------------------------- block content
dxf::Duzen& Belge::_blok_kur(const std::string& ad, std::pair<double, double> taban,
                             const std::vector<VarlikPtr>& kopyalar) {
    // Copies first: a refusal leaves the drawing as it was.
    std::vector<VarlikPtr> yeni;
    for (const auto& k : kopyalar) yeni.push_back(k->kopya());
    dxf::Duzen& b = doc->blok_olustur(ad, {taban.first, taban.second, 0.0});
    try {
        for (auto& k : yeni) b.varlik_ekle(k);
    } catch (...) {
        doc->blok_sil(ad, false);
        throw;
    }
    ++blok_surum;
    return b;
}

BlokDurumu Belge::_blok_kopyalari(const std::string& ad) const {
    dxf::Duzen* b = doc->blok(ad);
    if (!b) throw BelgeHatasi("“" + ad + "” bloğu yok");
    BlokDurumu d;
    for (const auto& e : b->varliklar()) {
        try {
            d.kopyalar.push_back(e->kopya());
        } catch (const std::exception& x) {
            throw BelgeHatasi("“" + ad + "” bloğunda kopyalanamayan öğe var (" + e->tur() +
                                  ") — bu blok burada değiştirilemez",
                              hata_ayrintisi(x));
        }
    }
    const dxf::Vek3 t = b->blok_varligi() && b->blok_varligi()->var_mi("base_point") ? b->taban_noktasi() : dxf::Vek3{};
    d.x = t.x;
    d.y = t.y;
    return d;
}

void Belge::_blok_icerik_yaz(const std::string& ad, const BlokDurumu& durum) {
    dxf::Duzen* b = doc->blok(ad);
    if (!b) throw BelgeHatasi("“" + ad + "” bloğu yok");
    // Fresh copies before anything is removed, so a refused copy changes nothing.
    std::vector<VarlikPtr> yeni;
    for (const auto& k : durum.kopyalar) yeni.push_back(k->kopya());
    const std::vector<VarlikPtr> eski = b->varliklar();
    for (const auto& e : eski) b->varlik_yok_et(*e);
    b->taban_noktasi_ata({durum.x, durum.y, 0.0});
    for (auto& k : yeni) b->varlik_ekle(k);
    ++blok_surum;
}

std::string Belge::blok_ekle(const std::string& ad, const Nokta& nokta, double olcek, double aci,
                             const std::optional<std::map<std::string, std::optional<std::string>>>& oznitelikler) {
    if (!doc->blok(ad)) throw BelgeHatasi("“" + ad + "” bloğu yok");
    return islem("Blok ekle", [&](Islem&) {
        dxf::Ozellikler oz = _oznitelik({{"xscale", olcek}, {"yscale", olcek}, {"zscale", olcek}, {"rotation", aci}});
        Varlik& e = msp().blok_ref_ekle(ad, {nokta.x, nokta.y, 0.0}, oz);
        VarlikPtr p = e.shared_from_this();
        try {
            _oznitelik_ekle(e, oznitelikler.value_or(std::map<std::string, std::optional<std::string>>{}));
        } catch (...) {
            msp().varlik_cikar(e);
            throw;
        }
        return _yeni(p);
    });
}

// ---------------------------------------------------------------- attributes
std::vector<Belge::OznitelikSatiri> Belge::blok_oznitelikleri(const std::string& ad) const {
    std::vector<OznitelikSatiri> s;
    dxf::Duzen* b = doc->blok(ad);
    if (!b) return s;
    for (const auto& e : b->varliklar()) {
        if (e->tur() != "ATTDEF") continue;
        int64_t bayrak = e->var_mi("flags") ? e->tam("flags") : 0;
        if (bayrak & 2) continue;
        s.push_back({metin_oz(*e, "tag"), metin_oz(*e, "prompt"), metin_oz(*e, "text")});
    }
    return s;
}

void Belge::_oznitelik_ekle(Varlik& ekleme, const std::map<std::string, std::optional<std::string>>& degerler) {
    dxf::Duzen* b = doc->blok(metin_oz(ekleme, "name"));
    if (!b) return;
    const bool var = std::any_of(b->varliklar().begin(), b->varliklar().end(),
                                 [](const VarlikPtr& e) { return e->tur() == "ATTDEF"; });
    if (!var) return;
    std::vector<std::pair<std::string, std::string>> d;
    for (const auto& [etiket, deger] : degerler)
        if (deger) d.emplace_back(etiket, *deger);
    dxf::otomatik_oznitelikler(ekleme, d);
}

int Belge::oznitelik_degistir(const std::string& h, const std::map<std::string, std::optional<std::string>>& degerler) {
    VarlikPtr e = kulp(h);
    if (!e || e->tur() != "INSERT") throw BelgeHatasi("Blok eklemesi yok");
    return islem("Öznitelik düzenle", [&](Islem&) {
        int sayi = 0;
        const std::vector<VarlikPtr> alt = e->alt();
        for (const auto& a : alt) {
            if (a->tur() != "ATTRIB") continue;
            auto it = degerler.find(metin_oz(*a, "tag"));
            if (it == degerler.end() || !it->second) continue;
            if (*it->second == metin_oz(*a, "text")) continue;
            degistir(dxf::kulp_metni(a->kulp()), {{"text", *it->second}});
            ++sayi;
        }
        return sayi;
    });
}

}  // namespace sl::iki_boyut::belge
