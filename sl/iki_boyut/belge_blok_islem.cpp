// Block operations of the document: blocks from a selection or a drawing file,
// attribute definitions, in-place block editing, entities in the look of a
// source entity and dimensions.
#include <algorithm>
#include <cmath>
#include <set>

#include <QString>

#include "sl/dxf/aktarici.h"
#include "sl/dxf/olcu.h"
#include "sl/iki_boyut/belge.h"

namespace sl::iki_boyut::belge {

using dxf::Varlik;
using dxf::VarlikPtr;

namespace {

std::string metin_oz(const Varlik& e, const char* ad) {
    if (!e.destekler(ad) || !e.var_mi(ad)) return {};
    auto d = e.al(ad);
    return d && std::holds_alternative<std::string>(*d) ? std::get<std::string>(*d) : std::string();
}

// "Seçilen öğeler bloğa konamıyor" and, when given, the distinct skipped kinds.
[[noreturn]] void konamiyor(const std::vector<std::string>& atlanan) {
    std::string m = "Seçilen öğeler bloğa konamıyor";
    if (!atlanan.empty()) {
        const std::set<std::string> turler(atlanan.begin(), atlanan.end());
        m += " (";
        bool ilk = true;
        for (const auto& t : turler) {
            if (!ilk) m += ", ";
            m += t;
            ilk = false;
        }
        m += ")";
    }
    throw BelgeHatasi(m);
}

}  // namespace

// ---------------------------------------------------------------- blocks from a selection
void Belge::blok_icerigi_degistir_(Islem& i, const std::string& ad, const BlokDurumu& eski, const BlokDurumu& yeni) {
    Adim a;
    a.tur = "blok_icerik";
    a.ad = ad;
    a.eski_blok = eski;
    a.yeni_blok = yeni;
    // Recorded before the rewrite: a failure in it writes the old content back.
    i.adimlar.push_back(a);
    _blok_icerik_yaz(ad, yeni);
}

Belge::Secim Belge::secim_kopyalari_(const std::vector<std::string>& kulplar, std::vector<std::string>& atlanan) const {
    Secim s;
    for (const auto& h : kulplar) {
        VarlikPtr e = kulp(h);
        if (!e) continue;
        try {
            s.kopyalar.push_back(e->kopya());
            s.kulplar.push_back(h);
        } catch (const std::exception&) {
            atlanan.push_back(e->tur());
        }
    }
    return s;
}

std::string Belge::secimi_ekleme_yap_(const Secim& s, const std::string& ad, std::pair<double, double> taban) {
    sil(s.kulplar);
    Varlik& e = msp().blok_ref_ekle(ad, {taban.first, taban.second, 0.0}, _oznitelik());
    // Recorded before its attributes: a failure there reverts the insert too.
    const std::string h = _yeni(e.shared_from_this());
    _oznitelik_ekle(e, {});
    return h;
}

std::pair<std::string, std::vector<std::string>> Belge::blok_olustur(const std::optional<std::string>& ad,
                                                                     std::pair<double, double> taban,
                                                                     const std::vector<std::string>& kulplar) {
    const std::string a = blok_adi_denetle(ad);
    std::vector<std::string> atlanan;
    Secim s = secim_kopyalari_(kulplar, atlanan);
    if (s.kopyalar.empty()) konamiyor(atlanan);
    const std::string h = islem("Blok", [&](Islem& i) {
        _blok_kur(a, taban, s.kopyalar);
        Adim adim;
        adim.tur = "blok_tanim";
        adim.ad = a;
        adim.yeni_blok = {taban.first, taban.second, s.kopyalar};
        i.adimlar.push_back(adim);
        return secimi_ekleme_yap_(s, a, taban);
    });
    return {h, atlanan};
}

std::tuple<std::string, std::vector<std::string>, int> Belge::blok_yeniden_tanimla(
    const std::string& ad, std::pair<double, double> taban, const std::vector<std::string>& kulplar) {
    if (ad.empty() || ad[0] == '*' || !doc->blok(ad)) throw BelgeHatasi("“" + ad + "” bloğu yok");
    BlokDurumu eski = _blok_kopyalari(ad);
    std::vector<VarlikPtr> secilen;
    for (const auto& h : kulplar)
        if (VarlikPtr e = kulp(h)) secilen.push_back(e);
    if (_icinde_blok(secilen, ad))
        throw BelgeHatasi("Seçimde “" + ad + "” bloğunun kendisi var — blok kendini içeremez");
    std::vector<std::string> atlanan;
    Secim s = secim_kopyalari_(kulplar, atlanan);
    if (s.kopyalar.empty()) konamiyor({});
    const int diger = static_cast<int>(eklemeler(ad).size());
    const std::string h = islem("Bloğu yeniden tanımla", [&](Islem& i) {
        blok_icerigi_degistir_(i, ad, eski, {taban.first, taban.second, s.kopyalar});
        return secimi_ekleme_yap_(s, ad, taban);
    });
    return {h, atlanan, diger};
}

// ---------------------------------------------------------------- block from a drawing file
std::string Belge::blok_dosyadan(const std::string& yol) {
    auto kaynak = Belge::ac(yol);
    std::string kok = _kirp(dosyadan_blok_adi(yol));
    if (kok.empty()) kok = "DOSYA";
    std::string ad = kok;
    for (int n = 2; doc->blok(ad); ++n) ad = kok + "-" + std::to_string(n);
    double x = 0, y = 0;
    if (auto t = kaynak->doc->baslik().al("$INSBASE")) {
        const dxf::Vek3 p = dxf::deger_nokta(*t);
        x = p.x;
        y = p.y;
    }
    islem("Dosyadan blok", [&](Islem& i) {
        dxf::Duzen& blok = doc->blok_olustur(ad, {x, y, 0.0});
        try {
            dxf::Aktarici aktarici(*kaynak->doc, *doc);
            aktarici.varliklari_aktar(kaynak->msp().varliklar(), blok);
            aktarici.bitir();
        } catch (...) {
            // A half-filled block is not left behind.
            if (doc->blok(ad)) doc->blok_sil(ad, false);
            throw;
        }
        if (blok.varliklar().empty()) {
            doc->blok_sil(ad, false);
            throw BelgeHatasi("Dosyanın çiziminde aktarılabilen öğe yok");
        }
        BlokDurumu d;
        d.x = x;
        d.y = y;
        for (const auto& e : blok.varliklar()) d.kopyalar.push_back(e->kopya());
        ++blok_surum;
        Adim adim;
        adim.tur = "blok_tanim";
        adim.ad = ad;
        adim.yeni_blok = d;
        i.adimlar.push_back(adim);
    });
    return ad;
}

// ---------------------------------------------------------------- attribute definitions
std::string Belge::oznitelik_tanimi(const std::optional<std::string>& etiket, const std::optional<std::string>& soru,
                                    const std::optional<std::string>& varsayilan, const Nokta& nokta, double boy) {
    const QString e = QString::fromStdString(etiket.value_or("")).trimmed().toUpper();
    if (e.isEmpty() || std::any_of(e.begin(), e.end(), [](QChar c) { return c.isSpace(); }))
        throw BelgeHatasi("Öznitelik etiketi boş olamaz, boşluk içeremez (ör. RESIM_NO)");
    const std::string tag = e.toStdString();
    const std::string istem = soru && !soru->empty() ? *soru : tag;
    const std::string stil = yazi_stili();
    return islem("Öznitelik tanımı", [&](Islem&) {
        dxf::Ozellikler oz = _oznitelik({{"height", boy}, {"prompt", istem}, {"style", stil}});
        Varlik& a = msp().attdef_ekle(tag, {nokta.x, nokta.y, 0.0}, varsayilan.value_or(""), oz);
        return _yeni(a.shared_from_this());
    });
}

// ---------------------------------------------------------------- in-place block editing
std::vector<std::string> Belge::blok_duzenle_ac(const std::string& h) {
    if (islem_) throw BelgeHatasi("Blok düzenleme başka bir işlemin içinden açılamaz");
    if (blok_oturumu)
        throw BelgeHatasi("Zaten “" + blok_oturumu->ad + "” bloğu düzenleniyor — önce BLOKKAYDET ya da BLOKVAZGEÇ");
    VarlikPtr e = kulp(h);
    if (!e || e->tur() != "INSERT") throw BelgeHatasi("Bir blok eklemesi seçin");
    const std::string ad = metin_oz(*e, "name");
    if (ad.empty() || ad[0] == '*' || !doc->blok(ad)) throw BelgeHatasi("“" + ad + "” düzenlenebilen bir blok değil");
    const auto [sx, sy, sz] = ekleme_olcekleri(*e);
    const double pay = 1e-9 * std::max(1.0, std::abs(sx));
    auto sayi = [&](const char* ad_, double varsayilan) { return e->var_mi(ad_) ? e->sayi(ad_) : varsayilan; };
    const double satir = sayi("row_spacing", 0.0) != 0.0 ? sayi("row_count", 1.0) : 1.0;
    const double sutun = sayi("column_spacing", 0.0) != 0.0 ? sayi("column_count", 1.0) : 1.0;
    if (!(sx > 0) || std::abs(sx - sy) > pay || std::abs(sx - sz) > pay || satir * sutun != 1.0)
        throw BelgeHatasi("Ölçeği eşit olmayan, aynalanmış ya da dizili eklemede düzenlenemez — eşit ölçekli bir ekleme seçin");
    const dxf::Matris44 m = e->matris44();
    std::vector<VarlikPtr> kopyalar;
    for (const auto& v : doc->blok(ad)->varliklar()) {
        try {
            auto k = v->kopya();
            k->donustur(m);
            kopyalar.push_back(k);
        } catch (const std::exception& x) {
            throw BelgeHatasi("“" + ad + "” bloğunda açılamayan öğe var (" + v->tur() + ")", hata_ayrintisi(x));
        }
    }
    auto kayit = std::make_shared<BlokOturumu>();
    kayit->ad = ad;
    kayit->ekleme = e;
    kayit->matris = m;
    for (const auto& v : msp().varliklar())
        if (v != e) kayit->oncesi.insert(dxf::kulp_metni(v->kulp()));
    islem("Blok düzenlemeyi aç", [&](Islem& i) {
        sil({h});
        for (auto& k : kopyalar) kayit->acilan.push_back(_yeni(msp().varlik_ekle(k).shared_from_this()));
        i.oturum_ac = kayit;
    });
    blok_oturumu = kayit;
    return kayit->acilan;
}

int Belge::blok_duzenle_bitir(bool kaydet) {
    if (islem_) throw BelgeHatasi("Blok düzenleme başka bir işlemin içinden kapatılamaz");
    if (!blok_oturumu) throw BelgeHatasi("Düzenlenen blok yok (BLOKDÜZENLE ile açın)");
    auto kayit = blok_oturumu;
    const std::string& ad = kayit->ad;
    std::vector<VarlikPtr> icerik;
    std::vector<std::string> kulplar;
    for (const auto& v : msp().varliklar()) {
        const std::string h = dxf::kulp_metni(v->kulp());
        if (kayit->oncesi.count(h)) continue;
        icerik.push_back(v);
        kulplar.push_back(h);
    }
    BlokDurumu eski, yeni;
    if (kaydet) {
        if (icerik.empty()) throw BelgeHatasi("Blok boş kalamaz — değişiklikleri atmak için BLOKVAZGEÇ");
        if (_icinde_blok(icerik, ad))
            throw BelgeHatasi("İçerikte “" + ad + "” bloğunun kendisi var — blok kendini içeremez");
        const dxf::Matris44 ters = _ters(kayit->matris);
        for (const auto& v : icerik) {
            try {
                auto k = v->kopya();
                k->donustur(ters);
                yeni.kopyalar.push_back(k);
            } catch (const std::exception& x) {
                throw BelgeHatasi("Bu öğe bloğa konamıyor (" + v->tur() + ") — silin ya da patlatın", hata_ayrintisi(x));
            }
        }
        eski = _blok_kopyalari(ad);
        yeni.x = eski.x;
        yeni.y = eski.y;
    }
    islem(kaydet ? "Blok düzenlemeyi kaydet" : "Blok düzenlemeden vazgeç", [&](Islem& i) {
        if (kaydet) blok_icerigi_degistir_(i, ad, eski, yeni);
        sil(kulplar);
        if (!msp().icerir(*kayit->ekleme)) {
            msp().varlik_ekle(kayit->ekleme);
            _yeni(kayit->ekleme);
        }
        i.oturum_kapat = kayit;
    });
    blok_oturumu = nullptr;
    return static_cast<int>(eklemeler(ad).size()) - 1;
}

// ---------------------------------------------------------------- entities in the look of a source
std::string Belge::oge_ekle(const std::string& tur, const std::optional<std::string>& kaynak,
                            const std::optional<std::string>& ad, const OgeGeometrisi& g) {
    auto gerekli = [&](bool var, const char* alan) {
        if (!var) throw BelgeHatasi(std::string("Eksik geometri değeri: ") + alan);
    };
    if (tur == "LINE") {
        gerekli(g.start.has_value(), "start");
        gerekli(g.end.has_value(), "end");
    } else if (tur == "ARC" || tur == "CIRCLE") {
        gerekli(g.center.has_value(), "center");
        gerekli(g.radius.has_value(), "radius");
        if (tur == "ARC") {
            gerekli(g.start_angle.has_value(), "start_angle");
            gerekli(g.end_angle.has_value(), "end_angle");
        }
    } else if (tur == "LWPOLYLINE") {
        gerekli(g.points.has_value(), "points");
    }
    VarlikPtr k = kaynak ? kulp(*kaynak) : nullptr;
    const dxf::Ozellikler oz = k ? ortak_oznitelik(*k) : _oznitelik();
    return islem(ad && !ad->empty() ? *ad : tur, [&](Islem&) {
        Varlik* e = nullptr;
        if (tur == "LINE") {
            e = &msp().cizgi_ekle(*g.start, *g.end, oz);
        } else if (tur == "ARC") {
            e = &msp().yay_ekle(*g.center, *g.radius, *g.start_angle, *g.end_angle, oz);
        } else if (tur == "CIRCLE") {
            e = &msp().cember_ekle(*g.center, *g.radius, oz);
        } else if (tur == "LWPOLYLINE") {
            std::vector<dxf::LwNokta> noktalar;
            for (const auto& p : *g.points) {
                dxf::LwNokta n;
                for (size_t j = 0; j < g.bicim.size() && j < p.size(); ++j) {
                    switch (g.bicim[j]) {
                    case 'x': n.x = p[j]; break;
                    case 'y': n.y = p[j]; break;
                    case 's': n.bas_genislik = p[j]; break;
                    case 'e': n.son_genislik = p[j]; break;
                    case 'b': n.bombe = p[j]; break;
                    default: break;
                    }
                }
                noktalar.push_back(n);
            }
            e = &msp().lwpolyline_ekle(noktalar, g.closed, oz);
        } else {
            throw BelgeHatasi("Desteklenmeyen öğe türü: " + tur);
        }
        return _yeni(e->shared_from_this());
    });
}

// ---------------------------------------------------------------- dimensions
std::string Belge::olcu(const std::string& tur, double olcek, const OlcuGirdisi& g) {
    static const std::set<std::string> TURLER{"dogrusal", "hizali", "yaricap", "cap", "aci"};
    const std::string stil = olcu_stili();
    const dxf::Ozellikler oz = _oznitelik();
    dxf::Ozellikler gecersiz;
    if (std::abs(olcek - 1.0) > 1e-12) gecersiz.emplace_back("dimscale", olcek);
    auto al = [](const auto& d, const char* ad) {
        if (!d) throw std::out_of_range(ad);
        return *d;
    };
    return islem("Ölçü", [&](Islem&) {
        if (!TURLER.count(tur)) throw BelgeHatasi("Bilinmeyen ölçü türü: " + tur);
        Varlik* e = nullptr;
        if (tur == "dogrusal")
            e = &dxf::dogrusal_olcu_ekle(msp(), al(g.base, "base"), al(g.p1, "p1"), al(g.p2, "p2"), g.aci.value_or(0.0),
                                         stil, gecersiz, oz);
        else if (tur == "hizali")
            e = &dxf::hizali_olcu_ekle(msp(), al(g.p1, "p1"), al(g.p2, "p2"), al(g.mesafe, "mesafe"), stil, gecersiz, oz);
        else if (tur == "yaricap")
            e = &dxf::yaricap_olcu_ekle(msp(), al(g.merkez, "merkez"), al(g.r, "r"), al(g.yer, "yer"), stil, gecersiz, oz);
        else if (tur == "cap")
            e = &dxf::cap_olcu_ekle(msp(), al(g.merkez, "merkez"), al(g.r, "r"), al(g.yer, "yer"), stil, gecersiz, oz);
        else
            e = &dxf::aci_olcu_ekle(msp(), al(g.yer, "yer"), al(g.cizgi1, "cizgi1"), al(g.cizgi2, "cizgi2"), stil,
                                    gecersiz, oz);
        // Recorded before it is drawn again with the font's own metrics: a failed
        // drawing reverts the dimension too.
        const std::string h = _yeni(e->shared_from_this());
        _olcu_yeniden_ciz(*e);
        return h;
    });
}

}  // namespace sl::iki_boyut::belge
