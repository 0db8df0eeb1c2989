// The extra transmission stage of a drive: its input forms, the reading of
// typed values, its capacity through the family calculations, the chain rows
// and the one-line summary of the drive list.
#include "dv/tahrik.h"
#include "dv/tahrik_ic.h"

#include "tesmar_ortak/hesap/disli.h"
#include "tesmar_ortak/hesap/kayis.h"
#include "tesmar_ortak/hesap/zincir.h"
#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace dv::tahrik {

namespace hs = tesmar_ortak::hesap;
using HDeger = hs::temel::Deger;

namespace {

using ic::uye;
using ic::kirp;

using ic::PI;



KademeAlani serbest(const char* a, const char* ad, const char* birim_ = "") { return {a, ad, birim_, std::nullopt}; }

std::vector<Ad> tekli(std::initializer_list<const char*> l) {
    std::vector<Ad> r;
    for (const char* s : l) r.push_back({s, s});
    return r;
}

const HDeger* arguman(const hs::temel::Argumanlar& d, const std::string& ad) {
    for (const auto& a : d.liste())
        if (a.ad == ad) return &a.deger;
    return nullptr;
}

std::optional<double> sayi_mi(const HDeger* v) {
    if (!v || !v->sayi_mi()) return std::nullopt;
    return v->sayi();
}

}  // namespace

// ---- Forms --------------------------------------------------------------------------

std::vector<KademeAlani> _kademe_hesap_alanlari(const std::string& tur, const KademeAlani& P, const KademeAlani& c2) {
    if (tur == "v_kayis") {
        std::vector<Ad> kesitler;
        for (const auto& k : hs::kayis::KESITLER) kesitler.push_back({k.kod, k.kod});
        return {{"kesit", "Kesit", "", kesitler},
                serbest("d1", "Tahrik eden kasnak hesap çapı d1", "mm"),
                serbest("d2", "Tahrik edilen kasnak hesap çapı d2", "mm"),
                serbest("C", "Eksen aralığı C (ya da hesap boyu L)", "mm"),
                serbest("L", "Kayış hesap boyu L (ya da eksen aralığı C)", "mm"),
                c2,
                serbest("P_N", "Kayış başına anma gücü P_N (katalog)", "kW"),
                serbest("dP", "Çevrim oranı eki ΔP (katalog)", "kW"),
                serbest("c3", "Boy katsayısı c3 (katalog)"),
                serbest("z", "Kayış sayısı (boşsa hesaplanır)", "adet"),
                serbest("kutle", "Kayışın metre kütlesi (katalog)", "kg/m"),
                {"gerginlik",
                 "Gerginlik sınıfı",
                 "",
                 std::vector<Ad>{{"hafif", "hafif"}, {"orta", "orta (sık kalkış)"}, {"agir", "ağır (darbeli)"}}},
                P};
    }
    if (tur == "triger") {
        std::vector<Ad> adimlar;
        for (const auto& a : hs::kayis::ADIMLAR) adimlar.push_back({a.kod, a.kod});
        return {{"adim", "Adım", "", adimlar},
                serbest("z1", "Tahrik eden kasnağın diş sayısı z1"),
                serbest("z2", "Tahrik edilen kasnağın diş sayısı z2"),
                serbest("C", "Eksen aralığı C (ya da kayışın diş sayısı)", "mm"),
                serbest("zb", "Kayışın diş sayısı (ya da eksen aralığı C)"),
                c2,
                serbest("P_N", "Kayış genişliği için anma gücü P_N (katalog)", "kW"),
                serbest("c7", "Boy katsayısı c7 (katalog)"),
                P};
    }
    if (tur == "disli") {
        std::vector<Ad> malzemeler;
        for (const auto& m : hs::disli::MALZEMELER) malzemeler.push_back({m.anahtar, m.ad});
        return {serbest("mn", "Normal modül m_n", "mm"),
                serbest("z1", "Pinyonun diş sayısı z1 (tahrik eden)"),
                serbest("z2", "Çarkın diş sayısı z2"),
                serbest("b", "Diş genişliği b (farklıysa b1 / b2)", "mm"),
                serbest("beta", "Helis açısı β", "°"),
                serbest("x1", "Profil kaydırma x1"),
                serbest("x2", "Profil kaydırma x2"),
                {"malzeme", "Malzeme ve ısıl işlem", "", malzemeler},
                serbest("Re", "Akma sınırı (ıslah çeliğinde; 1 / 2)", "N/mm²"),
                serbest("sigma_Hlim", "σ_Hlim (ISO 6336-5; 1 / 2)", "N/mm²"),
                serbest("sigma_Flim", "σ_Flim (ISO 6336-5; 1 / 2)", "N/mm²"),
                serbest("KA", "Uygulama katsayısı K_A"),
                serbest("KHb", "Yük dağılımı K_Hβ"),
                serbest("KHa", "Enine yük dağılımı K_Hα"),
                serbest("kalite", "Doğruluk sınıfı (ISO 1328-1; K_v için)"),
                serbest("Kv", "Dinamik katsayı K_v (boşsa sınıftan, yöntem C)"),
                serbest("nu40", "Yağın 40 °C viskozitesi ν40", "mm²/s"),
                serbest("Rz_yanak", "Yanak pürüzlülüğü Rz", "µm"),
                serbest("Rz_dib", "Diş dibi pürüzlülüğü Rz", "µm"),
                serbest("SHmin", "En küçük çukurlaşma emniyeti"),
                serbest("SFmin", "En küçük kırılma emniyeti")};
    }
    if (tur == "zincir") {
        std::vector<Ad> zincirler;
        for (const auto& z : hs::zincir::ZINCIRLER) zincirler.push_back({z.no, z.no});
        return {{"zincir_no", "Zincir (ISO 606)", "", zincirler},
                {"sira",
                 "Sıra sayısı",
                 "",
                 std::vector<Ad>{{"1", "1 (tek sıra)"}, {"2", "2 (çift sıra)"}, {"3", "3 (üç sıra)"}}},
                serbest("z1", "Tahrik eden dişlinin diş sayısı z1"),
                serbest("z2", "Tahrik edilen dişlinin diş sayısı z2"),
                serbest("C", "Eksen aralığı C (ya da bakla sayısı)", "mm"),
                serbest("X", "Bakla sayısı (ya da eksen aralığı C)"),
                serbest("f1", "Uygulama katsayısı f1 (ISO 10823 Tablo 2: 1,0 … 2,1)"),
                serbest("f2", "Diş katsayısı f2 (boşsa (19 / z)^1,08)"),
                serbest("P_0", "Anma gücü P_0 (tek sıra, 19 diş; katalog / ISO diyagramı)", "kW"),
                serbest("F_B", "Kopma kuvveti (boşsa ISO 606 en küçük)", "kN"),
                serbest("kutle", "Zincirin metre kütlesi (katalog)", "kg/m"),
                serbest("Smin", "En küçük statik emniyet"),
                P};
    }
    return {};
}

std::vector<KademeAlani> kademe_alanlari(const std::string& tur) {
    const KademeAlani P = serbest("P", "İletilen güç (boşsa RMS tork × en büyük devir)", "kW");
    const KademeAlani c2 = serbest("c2", "İşletme katsayısı c2 (yük sınıfı, günlük saat)");
    std::vector<KademeAlani> l = _kademe_hesap_alanlari(tur, P, c2);
    const KademeAlani uretici = serbest("uretici", "Üretici (satın alma; Parça listesi)");
    if (tur == "v_kayis") {
        l.push_back(uretici);
        l.push_back(serbest("siparis_no", "Kayışın sipariş no'su (satın alma)"));
    } else if (tur == "triger") {
        l.push_back(serbest("genislik", "Kayış genişliği (satın alma)", "mm"));
        l.push_back(uretici);
        l.push_back(serbest("siparis_no", "Kayışın sipariş no'su (satın alma)"));
    } else if (tur == "disli") {
        l.push_back(uretici);
        l.push_back(serbest("siparis_no1", "Pinyonun sipariş no'su (satın alma)"));
        l.push_back(serbest("siparis_no2", "Çarkın sipariş no'su (satın alma)"));
    } else {
        l.push_back(uretici);
        l.push_back(serbest("siparis_no", "Zincirin sipariş no'su (satın alma)"));
    }
    return l;
}

// ---- Reading stored values --------------------------------------------------------------

namespace {

HDeger json_degeri(const Deger& v) {
    if (v.is_null()) return HDeger();
    if (v.is_boolean()) return HDeger(v.get<bool>());
    if (v.is_number_integer()) return HDeger(static_cast<long long>(v.get<std::int64_t>()));
    if (v.is_number()) return HDeger(v.get<double>());
    if (v.is_string()) return HDeger(v.get<std::string>());
    return HDeger(v.dump());
}

HDeger metin_degeri(const std::string& ham) {
    const std::string k = kirp(ham);
    std::vector<std::string> parcalar;
    size_t bas = 0;
    for (;;) {
        const size_t i = k.find('/', bas);
        parcalar.push_back(kirp(k.substr(bas, i == std::string::npos ? std::string::npos : i - bas)));
        if (i == std::string::npos) break;
        bas = i + 1;
    }
    if (parcalar.size() == 2) {
        const HDeger a = metin_degeri(parcalar[0]), b = metin_degeri(parcalar[1]);
        if (a.gercek_mi() && b.gercek_mi()) return HDeger::liste({a, b});
    }
    std::string s = k;
    std::replace(s.begin(), s.end(), ',', '.');
    if (s.find(' ') == std::string::npos)
        if (const std::optional<double> x = _ondalik(s)) return HDeger(*x);
    return HDeger(k);
}

}  // namespace

HDeger _kk_degeri(const Deger& v) {
    if (v.is_array()) {
        HDeger::Liste l;
        for (const Deger& e : v) l.push_back(_kk_degeri(e));
        return HDeger(std::move(l));
    }
    if (!v.is_string()) return json_degeri(v);
    return metin_degeri(v.get<std::string>());
}

int _sira(const Deger& d) {
    const Deger* v = uye(d, "sira");
    if (!v || v->is_null()) return 1;
    std::string s;
    if (v->is_string()) {
        s = v->get<std::string>();
        if (s.empty()) return 1;
    } else if (v->is_boolean()) {
        s = v->get<bool>() ? "1" : "0";
    } else if (v->is_number_integer()) {
        s = v->dump();
    } else if (v->is_number()) {
        s = tesmar_ortak::sayi::repr(v->get<double>());
    } else {
        return 1;
    }
    std::replace(s.begin(), s.end(), ',', '.');
    const std::optional<double> x = _ondalik(kirp(s));
    if (!x || !std::isfinite(*x)) return 1;
    const double t = std::trunc(*x);
    if (t < 1) return 1;
    return t > 1e9 ? 1000000000 : static_cast<int>(t);
}

// ---- Chain rows -------------------------------------------------------------------------

std::vector<Denetim> _zincir_satirlari(const hs::temel::Sonuc& s, const hs::temel::Argumanlar& d, const Mil& ro) {
    std::vector<Denetim> l;
    const auto& v = s.degerler;
    if (v.contains("oran"))
        l.push_back(_denetim("Zincir: hesap gücü / taşınabilir", s.sayi("oran"), 1.0, "", true, "ISO 10823, P·f1·f2"));
    else
        l.push_back(Denetim{"Zincir kapasitesi", std::nullopt, std::nullopt, "", "deger_yok",
                            "değer yok (anma gücü P_0, f1)"});
    if (v.contains("X_oneri"))
        l.push_back(_bilgi("Zincir: önerilen bakla sayısı", s.sayi("X_oneri"), "",
                           "çift; " + metin(s.sayi("C_oneri"), 5) + " mm eksen aralığıyla"));
    l.push_back(_bilgi("Zincir hızı", s.sayi("v"), "m/s", "yağlama önerisi: " + s["yaglama"].metin()));
    if (!v.contains("S")) {
        l.push_back(Denetim{"Zincir statik emniyeti", std::nullopt, std::nullopt, "", "deger_yok",
                            "kopma kuvveti yok (üreticinin değerini girin)"});
        return l;
    }
    const double S_tepe = s.sayi("F_B") * 1000 / (2000 * ro.tork_tepe / s.sayi("d1") + s.sayi("F_F"));
    const std::optional<double> Smin = sayi_mi(arguman(d, "Smin"));
    const std::pair<const char*, std::pair<double, const char*>> satirlar[] = {
        {"Zincir statik emniyeti", {s.sayi("S"), "RMS kuvvet × f1"}},
        {"Zincir statik emniyeti (tepe tork)", {S_tepe, "tepe kuvvet, f1'siz"}}};
    for (const auto& [ad, dv] : satirlar) {
        if (!Smin) l.push_back(_bilgi(ad, dv.first, "", std::string(dv.second) + "; en küçük emniyet girilmedi"));
        else l.push_back(_denetim(ad, dv.first, *Smin, "", false, dv.second));
    }
    return l;
}

// ---- Capacity ----------------------------------------------------------------------------

namespace {

// Argument faults of a family calculation are worded by the calculation as
// "… 'ad' adlı girdi …"; they are faults of the stage input, not of a value.
std::optional<std::string> arguman_hatasi(const std::string& ileti) {
    const size_t i = ileti.find(" adlı girdi ");
    if (i == std::string::npos) return std::nullopt;
    const size_t a = ileti.rfind('\'', i - 2);
    std::string ad = a == std::string::npos ? std::string() : ileti.substr(a, i - a);
    const std::string geri = ileti.substr(i + std::string(" adlı girdi ").size());
    if (geri.rfind("verilmeli", 0) == 0) return ad;
    if (geri.rfind("iki kez", 0) == 0) return ad + " iki kez verildi";
    return ad + " tanınmıyor";
}

}  // namespace

KademeKapasitesi kademe_kapasitesi(const Sonuc& sonuc, const Deger& kk) {
    const Deger* turp = uye(kk, "tur");
    std::string tur = turp && turp->is_string() ? turp->get<std::string>() : std::string();
    const auto& turler = KADEME_TURLERI();
    const bool bilinen = std::any_of(turler.begin(), turler.end(), [&](const Ad& a) { return a.anahtar == tur; });
    if (!kk.is_object() || !bilinen) {
        std::string s;
        for (const Ad& a : turler) s += (s.empty() ? "" : ", ") + a.ad;
        throw TahrikHatasi("Aktarma kademesi türü tanınmıyor (" + s + ")");
    }
    const std::string etiket = ad_bul(turler, tur);
    hs::temel::Argumanlar d;
    if (const Deger* dd = uye(kk, "degerler"); dd && dd->is_object())
        for (const auto& [k, v] : dd->items()) {
            if (v.is_null() || (v.is_string() && v.get_ref<const std::string&>().empty())) continue;
            if (std::find(SATIN_ALMA_ALANLARI.begin(), SATIN_ALMA_ALANLARI.end(), k) != SATIN_ALMA_ALANLARI.end())
                continue;
            d.ekle(k, _kk_degeri(v));
        }
    const double T = sonuc.reduktor_cikisi.tork_rms, n = sonuc.reduktor_cikisi.devir_tepe, ik = sonuc.kademe.oran;
    if (n <= 0 || T <= 0) throw TahrikHatasi("Aktarma kademesi: kademe girişinde tork ya da devir yok");

    KademeKapasitesi k;
    double oran = 0;
    auto yanlis = [&](const std::string& ne) {
        return TahrikHatasi("Aktarma kademesi (" + etiket + "): girdi eksik ya da yanlış (" + ne + ")");
    };
    try {
        for (const char* yuk_adi : {"n1", "T1"}) {
            if (std::string(yuk_adi) == "T1" && tur != "disli") continue;
            if (arguman(d, yuk_adi)) throw yanlis(std::string("'") + yuk_adi + "' kademe girişinden alınır");
        }
        if (tur == "disli") {
            const std::optional<double> SHmin = sayi_mi(arguman(d, "SHmin"));
            const std::optional<double> SFmin = sayi_mi(arguman(d, "SFmin"));
            hs::temel::Argumanlar a;
            a.ekle("T1", T);
            a.ekle("n1", n);
            for (const auto& e : d.liste()) a.ekle(e.ad, e.deger);
            k.s = hs::disli::hesapla(a);
            const std::optional<double> z1 = sayi_mi(arguman(d, "z1")), z2 = sayi_mi(arguman(d, "z2"));
            if (!z1) throw yanlis("'z1'");
            if (!z2) throw yanlis("'z2'");
            oran = *z2 / *z1;
            const std::pair<const char*, const char*> gruplar[] = {{"Dişli çukurlaşma emniyeti", "SH"},
                                                                   {"Dişli diş kırılma emniyeti", "SF"}};
            for (const auto& [ad, kok] : gruplar) {
                const std::optional<double> en_az = std::string(kok) == "SH" ? SHmin : SFmin;
                for (const char* dis : {"1", "2"}) {
                    const std::string anahtar = std::string(kok) + dis;
                    const std::string etik = std::string(ad) + " " + kok[1] + dis;
                    if (en_az)
                        k.satirlar.push_back(_denetim(etik, k.s.sayi(anahtar), *en_az, "", false,
                                                      "ISO 6336 yöntem B, RMS torkla"));
                    else
                        k.satirlar.push_back(_bilgi(etik, k.s.sayi(anahtar), "",
                                                    "en küçük emniyet girilmedi (ISO değer vermez)"));
                }
            }
            k.satirlar.push_back(_bilgi("Dişli: tepe / RMS tork", sonuc.reduktor_cikisi.tork_tepe / T, "",
                                        "tepe torkta statik dayanım denetlenmedi"));
        } else {
            std::optional<HDeger> P_girilen;
            if (const HDeger* p = arguman(d, "P")) {
                P_girilen = *p;
                d.sil("P");
            }
            const char* boy_anahtari = tur == "v_kayis" ? "L" : tur == "triger" ? "zb" : "X";
            bool C_atildi = false;
            if (arguman(d, boy_anahtari) && arguman(d, "C")) {
                d.sil("C");
                C_atildi = true;
            }
            const HDeger P = P_girilen ? *P_girilen : HDeger(T * 2 * PI * n / 60 / 1000);
            hs::temel::Argumanlar a;
            a.ekle("P", P);
            a.ekle("n1", n);
            for (const auto& e : d.liste()) a.ekle(e.ad, e.deger);
            k.s = tur == "v_kayis" ? hs::kayis::v_kayis(a) : tur == "triger" ? hs::kayis::triger(a)
                                                                              : hs::zincir::zincir(a);
            oran = k.s.sayi("i");
            k.satirlar.push_back(_bilgi("Kademe: iletilen güç", P.sayi_mi() ? std::optional<double>(P.sayi()) : std::nullopt,
                                        "kW", P_girilen ? "girilen" : "RMS tork × en büyük devir"));
            if (C_atildi) {
                if (tur == "zincir")
                    k.satirlar.push_back(_bilgi("Kademe: eksen aralığı (bakla sayısından)", k.s.sayi("C"), "mm",
                                                "girilen eksen aralığı yerine bakla sayısından"));
                else
                    k.satirlar.push_back(_bilgi("Kademe: eksen aralığı (kayış boyundan)", k.s.sayi("C"), "mm",
                                                "girilen eksen aralığı yerine standart boydan"));
            }
            if (tur == "v_kayis") {
                const HDeger* kesit = arguman(d, "kesit");
                if (!kesit || !kesit->metin_mi()) throw yanlis("'kesit'");
                const hs::kayis::Kesit* ks = hs::kayis::kesit_bul(kesit->metin());
                if (!ks) throw yanlis("'kesit'");
                const std::optional<double> z = sayi_mi(arguman(d, "z"));
                if (k.s.degerler.contains("z_hesap")) {
                    if (!arguman(d, "z"))
                        k.satirlar.push_back(_bilgi("Gerekli kayış sayısı", k.s.sayi("z_gerek"), "adet",
                                                    "hesap " + metin(k.s.sayi("z_hesap"), 3)));
                    else
                        k.satirlar.push_back(_denetim("Gerekli kayış sayısı", k.s.sayi("z_hesap"), z, "adet", true,
                                                      "girilen kayış sayısıyla"));
                } else {
                    k.satirlar.push_back(Denetim{"Kayış sayısı", std::nullopt, std::nullopt, "adet", "deger_yok",
                                                 "katalog değeri yok (P_N, c3, c2)"});
                }
                const std::string cins = ks->tur;
                k.satirlar.push_back(_denetim("Kayış hızı", k.s.sayi("v"), hs::kayis::sinir(cins).v_max, "m/s", true,
                                              "sarılı " + cins + " kayış"));
                const std::optional<double> d1 = sayi_mi(arguman(d, "d1")), d2 = sayi_mi(arguman(d, "d2"));
                if (!d1) throw yanlis("'d1'");
                if (!d2) throw yanlis("'d2'");
                k.satirlar.push_back(_denetim("Küçük kasnak hesap çapı", std::min(*d1, *d2), ks->d_min, "mm", false,
                                              "ISO 4183 en küçük"));
                if (k.s.degerler.contains("F_mil"))
                    k.satirlar.push_back(_bilgi("Kayış mil yükü (statik)", k.s.sayi("F_mil"), "N", ""));
            } else if (tur == "triger") {
                if (k.s.degerler.contains("oran"))
                    k.satirlar.push_back(
                        _denetim("Triger: hesap gücü / taşınabilir", k.s.sayi("oran"), 1.0, "", true, ""));
                else
                    k.satirlar.push_back(Denetim{"Triger kapasitesi", std::nullopt, std::nullopt, "", "deger_yok",
                                                 "katalog değeri yok (P_N, c2)"});
                k.satirlar.push_back(_bilgi("Triger: kavrayan diş", k.s.sayi("zm"), "", "6'dan azsa kapasite düşer"));
            } else {
                for (Denetim& r : _zincir_satirlari(k.s, d, sonuc.reduktor_cikisi)) k.satirlar.push_back(std::move(r));
            }
        }
    } catch (const hs::temel::GirdiHatasi& e) {
        const std::string ileti = e.what();
        if (const auto ne = arguman_hatasi(ileti)) std::throw_with_nested(yanlis(*ne));
        std::throw_with_nested(TahrikHatasi("Aktarma kademesi (" + etiket + "): " + ileti));
    } catch (const std::out_of_range& e) {
        std::throw_with_nested(yanlis(std::string("'") + e.what() + "'"));
    } catch (const std::bad_variant_access&) {
        std::throw_with_nested(yanlis("değer türü yanlış"));
    }
    for (Denetim& r : k.satirlar) r.kademe = true;
    for (const auto& u : k.s.uyarilar)
        if (std::find(_SESSIZ_UYARILAR.begin(), _SESSIZ_UYARILAR.end(), u.kod) == _SESSIZ_UYARILAR.end())
            k.uyarilar.push_back(u.metin);
    if (std::abs(oran / ik - 1) > 0.01)
        k.uyarilar.push_back("Aktarma kademesi: kapasite girdisinin oranı " + metin(oran, 4) + ", kademe oranı " +
                             metin(ik, 4) + " — biri düzeltilmeli");
    return k;
}

// ---- Summary text --------------------------------------------------------------------------

std::string kademe_ozeti(const Sonuc& sonuc, const Deger& kk) {
    if (kk.is_null() || (kk.is_object() && kk.empty()) || !kk.is_object()) return {};
    const Deger* turp = uye(kk, "tur");
    const std::string tur = turp && turp->is_string() ? turp->get<std::string>() : std::string();
    static const Deger bos = Deger::object();
    const Deger* dd = uye(kk, "degerler");
    const Deger& d = dd && dd->is_object() ? *dd : bos;
    // Last stage row of each name wins, in first-seen order.
    std::vector<const Denetim*> satirlar;
    for (const Denetim& r : sonuc.denetimler) {
        if (!r.kademe) continue;
        auto it = std::find_if(satirlar.begin(), satirlar.end(), [&](const Denetim* x) { return x->ad == r.ad; });
        if (it != satirlar.end()) *it = &r;
        else satirlar.push_back(&r);
    }
    auto satir = [&](const std::string& ad) -> const Denetim* {
        for (const Denetim* r : satirlar)
            if (r->ad == ad) return r;
        return nullptr;
    };
    auto deger = [&](const char* a) -> std::string {
        const Deger* v = uye(d, a);
        if (!v) return {};
        if (v->is_string()) return v->get<std::string>();
        return literal(*v);
    };
    auto sag_kirp = [](std::string s) {
        while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
        return s;
    };
    std::string ana, sonuc_parcasi;
    if (tur == "v_kayis") {
        ana = sag_kirp("V kayış " + deger("kesit"));
        if (const Denetim* r = satir("Gerekli kayış sayısı")) sonuc_parcasi = ", " + metin(r->deger, 3) + " kayış gerekli";
    } else if (tur == "triger") {
        ana = sag_kirp("Triger " + deger("adim"));
        if (const Denetim* r = satir("Triger: hesap gücü / taşınabilir")) sonuc_parcasi = ", kullanım " + metin(r->deger, 3);
    } else if (tur == "disli") {
        ana = "Dişli m " + deger("mn") + " · z " + deger("z1") + " / " + deger("z2");
        std::optional<double> sh, sf;
        for (const Denetim* r : satirlar) {
            if (!r->deger) continue;
            if (r->ad.rfind("Dişli çukurlaşma", 0) == 0) sh = sh ? std::min(*sh, *r->deger) : *r->deger;
            if (r->ad.rfind("Dişli diş kırılma", 0) == 0) sf = sf ? std::min(*sf, *r->deger) : *r->deger;
        }
        if (sh && sf) sonuc_parcasi = ", S_H " + metin(sh, 3) + " · S_F " + metin(sf, 3);
    } else if (tur == "zincir") {
        ana = "Zincir " + deger("zincir_no") + "-" + std::to_string(_sira(d));
        if (const Denetim* r = satir("Zincir: hesap gücü / taşınabilir")) sonuc_parcasi = ", kullanım " + metin(r->deger, 3);
    } else {
        ana = turp ? (turp->is_string() ? ad_bul(KADEME_TURLERI(), tur) : literal(*turp)) : "None";
    }
    std::vector<Denetim> liste;
    for (const Denetim* r : satirlar) liste.push_back(*r);
    return ana + sonuc_parcasi + " — " + ad_bul(DURUMLAR(), genel_durum(liste));
}

}  // namespace dv::tahrik
