// Creating, changing, deleting, moving and copying entities; mirror-plane correction.
#include <cmath>
#include <set>

#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/kisit.h"
#include "tesmar_ortak/sayi.h"

namespace sl::iki_boyut::belge {

using dxf::Deger;
using dxf::Varlik;
using dxf::VarlikPtr;

// ---------------------------------------------------------------- helpers
void _koseler_yaz(Varlik& e, const KoseDurumu& durum) {
    e.lw_noktalar_ata(durum.noktalar);
    e.kapali_ata(durum.kapali);
}

KoseDurumu koseler_oku(const Varlik& e) { return {e.lw_noktalar(), e.kapali()}; }

dxf::Ozellikler Belge::_oznitelik(const dxf::Ozellikler& ek) const {
    dxf::Ozellikler oz{{"layer", katman}};
    if (kalinlik != KATMANDAN) oz.emplace_back("lineweight", int64_t{kalinlik});
    for (const auto& [ad, d] : ek) {
        bool bulundu = false;
        for (auto& [a2, d2] : oz)
            if (a2 == ad) {
                d2 = d;
                bulundu = true;
            }
        if (!bulundu) oz.emplace_back(ad, d);
    }
    return oz;
}

std::string Belge::_yeni(const VarlikPtr& e) {
    Adim a;
    a.tur = "ekle";
    a.varlik = e;
    islem_->adimlar.push_back(std::move(a));
    return dxf::kulp_metni(e->kulp());
}

namespace {

VarlikPtr ptr(Varlik& v) { return v.shared_from_this(); }

std::optional<Deger> oz_oku(const Varlik& e, const std::string& ad) {
    if (!e.destekler(ad) || !e.var_mi(ad)) return std::nullopt;
    return e.al(ad);
}

}  // namespace

// ---------------------------------------------------------------- creators
std::string Belge::cizgi(const Nokta& p1, const Nokta& p2) {
    return islem("Çizgi", [&](Islem&) { return _yeni(ptr(msp().cizgi_ekle(p1, p2, _oznitelik()))); });
}

std::string Belge::coklu_cizgi(const std::vector<std::vector<double>>& noktalar, bool kapali) {
    std::vector<dxf::LwNokta> n;
    for (const auto& v : noktalar) {
        dxf::LwNokta k;
        double* alan[5] = {&k.x, &k.y, &k.bas_genislik, &k.son_genislik, &k.bombe};
        for (size_t i = 0; i < v.size() && i < 5; ++i) *alan[i] = v[i];
        n.push_back(k);
    }
    return islem("Çoklu çizgi", [&](Islem&) { return _yeni(ptr(msp().lwpolyline_ekle(n, kapali, _oznitelik()))); });
}

std::string Belge::cember(const Nokta& merkez, double r) {
    return islem("Çember", [&](Islem&) { return _yeni(ptr(msp().cember_ekle(merkez, r, _oznitelik()))); });
}

std::string Belge::yay(const Nokta& merkez, double r, double a0, double a1) {
    return islem("Yay", [&](Islem&) { return _yeni(ptr(msp().yay_ekle(merkez, r, a0, a1, _oznitelik()))); });
}

std::string Belge::yazi(const std::string& metin, const Nokta& nokta, double boy, double aci) {
    return islem("Yazı", [&](Islem&) {
        dxf::Ozellikler ek{{"style", yazi_stili()}, {"insert", nokta}};
        dxf::Ozellikler oz = _oznitelik(ek);
        oz.emplace_back("height", boy);
        oz.emplace_back("rotation", aci);
        return _yeni(ptr(msp().yazi_ekle(metin, oz)));
    });
}

std::string Belge::cok_satirli_yazi(const std::vector<std::string>& satirlar, const Nokta& nokta, double boy,
                                    double en) {
    std::string metin;
    for (size_t i = 0; i < satirlar.size(); ++i) metin += (i ? "\\P" : "") + satirlar[i];
    return islem("Çok satırlı yazı", [&](Islem&) {
        dxf::Ozellikler ek{{"style", yazi_stili()},
                           {"insert", nokta},
                           {"char_height", boy},
                           {"width", en},
                           {"attachment_point", int64_t{1}}};
        return _yeni(ptr(msp().mtext_ekle(metin, _oznitelik(ek))));
    });
}

// ---------------------------------------------------------------- changing
void Belge::degistir(const std::string& h, const dxf::Ozellikler& oz, const std::optional<std::string>& ad) {
    VarlikPtr e = kulp(h);
    if (!e) throw BelgeHatasi("Öğe yok (silinmiş olabilir)");
    islem(ad && !ad->empty() ? *ad : "Değiştir", [&](Islem& i) {
        Adim a;
        a.tur = "degistir";
        a.varlik = e;
        for (const auto& [n, d] : oz) {
            a.eski_oz.emplace_back(n, oz_oku(*e, n));
            a.yeni_oz.emplace_back(n, d);
        }
        // Recorded before the change: a failure part-way is rolled back whole.
        i.adimlar.push_back(a);
        const size_t yer = i.adimlar.size() - 1;
        try {
            for (const auto& [n, d] : oz) e->ata(n, d);
        } catch (...) {
            // Put back what was set, so the call leaves nothing half done even
            // when an outer operation catches the failure.
            for (const auto& [n, d] : a.eski_oz) {
                try {
                    if (!d) {
                        if (e->destekler(n) && e->var_mi(n)) e->sil(n);
                    } else {
                        e->ata(n, *d);
                    }
                } catch (...) {
                }
            }
            if (i.adimlar.size() == yer + 1) i.adimlar.pop_back();
            throw;
        }
    });
}

void Belge::metin_degistir(const std::string& h, const std::string& yeni) {
    VarlikPtr e = kulp(h);
    if (!e) throw BelgeHatasi("Öğe yok");
    if (e->tur() == "MTEXT") {
        islem("Yazıyı düzenle", [&](Islem& i) {
            Adim a;
            a.tur = "metin";
            a.varlik = e;
            a.eski_metin = e->mtext_metni();
            a.yeni_metin = yeni;
            i.adimlar.push_back(a);
            e->mtext_metni_ata(yeni);
        });
        return;
    }
    if (e->tur() == "TEXT" || e->tur() == "ATTDEF") {
        degistir(h, {{"text", yeni}}, std::string("Yazıyı düzenle"));
        return;
    }
    throw BelgeHatasi("Bu öğe yazı değil (" + e->tur() + ")");
}

void Belge::koseler_degistir(const std::string& h, const std::vector<std::array<double, 3>>& noktalar,
                             std::optional<bool> kapali, const std::optional<std::string>& ad,
                             const std::optional<std::vector<std::pair<double, double>>>& genislikler) {
    VarlikPtr e = kulp(h);
    if (!e || e->tur() != "LWPOLYLINE") throw BelgeHatasi("Çoklu çizgi yok (silinmiş olabilir)");
    islem(ad && !ad->empty() ? *ad : "Değiştir", [&](Islem& i) {
        Adim a;
        a.tur = "koseler";
        a.varlik = e;
        a.eski_kose = koseler_oku(*e);
        std::vector<std::pair<double, double>> g;
        if (genislikler && !genislikler->empty()) g = *genislikler;
        else g.assign(noktalar.size(), {0.0, 0.0});
        for (size_t k = 0; k < noktalar.size() && k < g.size(); ++k)
            a.yeni_kose.noktalar.push_back({noktalar[k][0], noktalar[k][1], g[k].first, g[k].second, noktalar[k][2]});
        a.yeni_kose.kapali = kapali.value_or(a.eski_kose.kapali);
        i.adimlar.push_back(a);
        _koseler_yaz(*e, a.yeni_kose);
    });
}

int Belge::sil(const std::vector<std::string>& kulplar) {
    return islem("Sil", [&](Islem& i) {
        int sayi = 0;
        for (const auto& h : kulplar) {
            VarlikPtr e = kulp(h);
            if (!e) continue;
            msp().varlik_cikar(*e);  // unlinked, not destroyed: undo links the same object
            Adim a;
            a.tur = "sil";
            a.varlik = e;
            i.adimlar.push_back(std::move(a));
            ++sayi;
        }
        return sayi;
    });
}

std::vector<std::string> Belge::sanal_ekle(const std::vector<VarlikPtr>& ogeler, const std::string& ad) {
    return islem(ad, [&](Islem&) {
        std::vector<std::string> sonuc;
        for (const auto& e : ogeler) {
            msp().varlik_ekle(e);
            sonuc.push_back(_yeni(e));
        }
        return sonuc;
    });
}

int Belge::kalinlik_degistir(const std::vector<std::string>& kulplar, int64_t lw) {
    if (!_kalinlik_gecerli(lw, std::nullopt)) throw BelgeHatasi("Geçersiz çizgi kalınlığı: " + std::to_string(lw));
    return islem("Çizgi kalınlığı", [&](Islem&) {
        int sayi = 0;
        for (const auto& h : kulplar) {
            VarlikPtr e = kulp(h);
            if (!e || !e->destekler("lineweight")) continue;
            int64_t simdiki = KATMANDAN;
            if (auto d = oz_oku(*e, "lineweight")) simdiki = dxf::deger_tam(*d);
            if (simdiki == lw) continue;
            degistir(h, {{"lineweight", lw}});
            ++sayi;
        }
        return sayi;
    });
}

// ---------------------------------------------------------------- mirror-plane correction
bool _ters_duzlem(const Varlik& e) {
    const std::string& t = e.tur();
    if (t != "ARC" && t != "CIRCLE" && t != "LWPOLYLINE") return false;
    if (!e.var_mi("extrusion")) return false;
    const dxf::Vek3 u = e.nokta("extrusion");
    return std::abs(u.x) < 1e-9 && std::abs(u.y) < 1e-9 && u.z < 0;
}

void dik_cevir(Varlik& e) {
    // The default +Z extrusion is left unwritten, as on entities drawn upright.
    if (dxf::yukari_cevir(e) && e.var_mi("extrusion") && e.nokta("extrusion").yakin({0, 0, 1}, 1e-12))
        e.sil("extrusion");
}

namespace {

const std::vector<std::string>& duzeltme_adlari(const std::string& tur) {
    static const std::vector<std::string> yay{"center", "radius", "start_angle", "end_angle", "extrusion"};
    static const std::vector<std::string> cember{"center", "extrusion"};
    static const std::vector<std::string> lw{"elevation", "extrusion"};
    static const std::vector<std::string> bos;
    if (tur == "ARC") return yay;
    if (tur == "CIRCLE") return cember;
    if (tur == "LWPOLYLINE") return lw;
    return bos;
}

OzHaritasi oz_haritasi(const Varlik& e, const std::vector<std::string>& adlar) {
    OzHaritasi h;
    for (const auto& n : adlar) h.emplace_back(n, oz_oku(e, n));
    return h;
}

}  // namespace

void Belge::_duzlemine_cevir(Islem& i, const VarlikPtr& e) {
    if (!_ters_duzlem(*e)) return;
    const auto& adlar = duzeltme_adlari(e->tur());
    Adim d;
    d.tur = "degistir";
    d.varlik = e;
    d.eski_oz = oz_haritasi(*e, adlar);
    const bool lw = e->tur() == "LWPOLYLINE";
    Adim k;
    if (lw) {
        k.tur = "koseler";
        k.varlik = e;
        k.eski_kose = koseler_oku(*e);
    }
    dik_cevir(*e);
    d.yeni_oz = oz_haritasi(*e, adlar);
    i.adimlar.push_back(std::move(d));
    if (lw) {
        k.yeni_kose = koseler_oku(*e);
        i.adimlar.push_back(std::move(k));
    }
}

dxf::Ozellikler ortak_oznitelik(const Varlik& e) {
    dxf::Ozellikler oz;
    for (const char* n : {"layer", "color", "linetype", "lineweight", "true_color", "ltscale"})
        if (auto d = oz_oku(e, n)) oz.emplace_back(n, *d);
    return oz;
}

void Belge::olcu_kopyala_(Islem& i, const VarlikPtr& e, const VarlikPtr& c, const dxf::Matris44& matris) {
    std::string ad;
    for (int n = 1;; ++n)
        if (!doc->blok("*D" + std::to_string(n))) {
            ad = "*D" + std::to_string(n);
            break;
        }
    BlokDurumu icerik;
    try {
        icerik = _blok_kopyalari(e->geometri_blogu());
    } catch (const BelgeHatasi& h) {
        // Reported for this entity alone, as the library's refusals are.
        throw dxf::DxfKopyaHatasi(h.what());
    }
    _blok_kur(ad, {icerik.x, icerik.y}, icerik.kopyalar);
    try {
        c->ata("geometry", ad);
        msp().varlik_ekle(c);
        c->donustur(matris);
        if (_ters_duzlem(*c)) dik_cevir(*c);
    } catch (...) {
        if (msp().icerir(*c)) msp().varlik_cikar(*c);
        doc->blok_sil(ad, false);
        throw;
    }
    // Redo builds the block as it is now, already transformed.
    Adim b;
    b.tur = "blok_tanim";
    b.ad = ad;
    b.yeni_blok = _blok_kopyalari(ad);
    i.adimlar.push_back(std::move(b));
    _yeni(c);
}

std::pair<std::vector<std::string>, std::vector<Belge::DonusumHatasi>> Belge::donustur(
    const std::vector<std::string>& kulplar, const dxf::Matris44& matris, bool kopya,
    const std::optional<std::string>& ad) {
    const std::string islem_adi = ad && !ad->empty() ? *ad : kopya ? "Kopyala" : "Taşı";
    return islem(islem_adi, [&](Islem& i) {
        std::vector<std::string> sonuc;
        std::vector<DonusumHatasi> hatalar;
        std::map<std::string, std::string> harita;
        for (const auto& h : kulplar) {
            VarlikPtr e = kulp(h);
            if (!e) continue;
            try {
                if (kopya) {
                    VarlikPtr c = e->kopya();
                    if (!e->geometri_blogu().empty() && doc->blok(e->geometri_blogu())) {
                        // A dimension's copy draws into a geometry block of its own.
                        olcu_kopyala_(i, e, c, matris);
                        sonuc.push_back(c->kulp() ? dxf::kulp_metni(c->kulp()) : std::string());
                        harita[h] = sonuc.back();
                        continue;
                    }
                    c->donustur(matris);
                    if (_ters_duzlem(*c)) dik_cevir(*c);
                    msp().varlik_ekle(c);
                    const std::string ch = _yeni(c);
                    sonuc.push_back(ch);
                    harita[h] = ch;
                } else {
                    auto once = std::make_shared<const dxf::VarlikDurumu>(e->durum());
                    e->donustur(matris);
                    if (!e->geometri_blogu().empty()) ++blok_surum;
                    Adim a;
                    a.tur = "donustur";
                    a.varlik = e;
                    a.matris = matris;
                    a.eski_durum = std::move(once);
                    a.yeni_durum = std::make_shared<const dxf::VarlikDurumu>(e->durum());
                    i.adimlar.push_back(std::move(a));
                    _duzlemine_cevir(i, e);
                    sonuc.push_back(h);
                }
            } catch (const dxf::DxfHatasi& x) {
                hatalar.push_back({h, e->tur(), hata_ayrintisi(x)});
            }
        }
        if (kopya && !harita.empty() && !kisitlar.empty()) kisit::kopyala(*this, i, harita, matris);
        return std::make_pair(sonuc, hatalar);
    });
}

}  // namespace sl::iki_boyut::belge
