// Load capacity of a gear pair: inputs and geometry report, load factors,
// pitting, tooth root and the verdict against the minimum safeties.
#include "tesmar_ortak/hesap/disli.h"

#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tesmar_ortak::hesap::disli {

using temel::ArgumanOkuyucu;
using temel::pozitif;
using temel::sayi;
namespace ts = tesmar_ortak::sayi;

namespace {

constexpr double PI = std::numbers::pi;
double kare(double x) { return x * x; }
std::string n_(int n) { return std::to_string(n); }

}  // namespace

Sonuc hesapla(const Argumanlar& girdiler) {
    ArgumanOkuyucu a("hesapla", girdiler,
                     {{"T1", true},
                      {"n1", true},
                      {"mn", true},
                      {"z1", true},
                      {"z2", true},
                      {"b", true},
                      {"sigma_Hlim", true},
                      {"sigma_Flim", true},
                      {"malzeme", true},
                      {"KA", true},
                      {"KHb", true},
                      {"KHa", true},
                      {"Kv"},
                      {"kalite"},
                      {"beta", false, 0.0},
                      {"x1", false, 0.0},
                      {"x2", false, 0.0},
                      {"x_imalat", false, Deger::liste({Deger(), Deger()})},
                      {"alfa_n", false, 20.0},
                      {"ha", false, 1.0},
                      {"hf", false, 1.25},
                      {"rho_f", false, 0.38},
                      {"Re"},
                      {"E", false, E_CELIK},
                      {"nu", false, NU_CELIK},
                      {"nu40"},
                      {"Rz_yanak"},
                      {"Rz_dib"},
                      {"ZNT", false, 1.0},
                      {"YNT", false, 1.0},
                      {"ZW", false, 1.0},
                      {"ZX", false, 1.0},
                      {"YB", false, 1.0},
                      {"SHmin"},
                      {"SFmin"}});

    // ------------------------------------------------ inputs and geometry
    auto [b1_, b2_] = ikili("b", a["b"]);
    const Deger &KA_ = a["KA"], &KHb_ = a["KHb"], &KHa_ = a["KHa"];
    pozitif({{"T1", a["T1"]}, {"n1", a["n1"]}, {"b1", b1_}, {"b2", b2_}, {"KA", KA_}, {"KHb", KHb_}, {"KHa", KHa_}});
    for (const auto& [sembol, d] : {std::pair<const char*, const Deger*>{"K_A", &KA_}, {"K_Hβ", &KHb_}, {"K_Hα", &KHa_}})
        if (d->sayi() < 1) throw GirdiHatasi(std::string(sembol) + " 1'den küçük olamaz.");
    double b1 = b1_.sayi(), b2 = b2_.sayi();
    const Deger& bo_ = b2 < b1 ? b2_ : b1_;
    double bo = bo_.sayi();
    Geometri g(a["mn"], a["z1"], a["z2"], bo_, a["beta"], a["x1"], a["x2"], a["alfa_n"], a["ha"], a["hf"],
               a["rho_f"]);
    Sonuc s;

    auto sH = ikili("sigma_Hlim", a["sigma_Hlim"]);
    auto sF = ikili("sigma_Flim", a["sigma_Flim"]);
    auto mlz = ikili("malzeme", a["malzeme"]);
    auto Res = ikili("Re", a["Re"]);
    auto Es = ikili("E", a["E"]);
    auto nus = ikili("nu", a["nu"]);
    auto znt = ikili("ZNT", a["ZNT"]);
    auto ynt = ikili("YNT", a["YNT"]);
    auto xim = ikili("x_imalat", a["x_imalat"]);
    auto rzd = ikili("Rz_dib", a["Rz_dib"]);
    auto ikinci = [](const std::pair<Deger, Deger>& p, int i) -> const Deger& { return i == 0 ? p.first : p.second; };

    std::array<const Malzeme*, 2> malzeme{};
    for (int i = 0; i < 2; ++i) {
        pozitif({{"sigma_Hlim", ikinci(sH, i)},
                 {"sigma_Flim", ikinci(sF, i)},
                 {"E", ikinci(Es, i)},
                 {"ZNT", ikinci(znt, i)},
                 {"YNT", ikinci(ynt, i)}});
        malzeme[static_cast<size_t>(i)] = malzeme_bul(ikinci(mlz, i));
        if (!malzeme[static_cast<size_t>(i)]) {
            std::vector<std::string> l;
            for (const Malzeme& m : MALZEMELER) l.push_back(m.anahtar);
            throw GirdiHatasi("Malzeme " + ikinci(mlz, i).literal() + " tanınmıyor (" + temel::anahtar_listesi(l) +
                              ").");
        }
        if (std::string_view(malzeme[static_cast<size_t>(i)]->anahtar) == "islah") pozitif({{"Re", ikinci(Res, i)}});
        sayi({{"nu", ikinci(nus, i)}});
        double nu = ikinci(nus, i).sayi();
        if (!(0 <= nu && nu < 0.5)) throw GirdiHatasi("Poisson oranı 0–0,5 arasında olmalı.");
        if (ikinci(rzd, i).var()) pozitif({{"Rz_dib", ikinci(rzd, i)}});
    }
    const Deger& nu40_ = a["nu40"];
    if (nu40_.var()) pozitif({{"nu40", nu40_}});
    std::pair<Deger, Deger> rzy;
    bool rz_yanak = a.verildi("Rz_yanak");
    if (rz_yanak) {
        rzy = ikili("Rz_yanak", a["Rz_yanak"]);
        pozitif({{"Rz_yanak1", rzy.first}, {"Rz_yanak2", rzy.second}});
    }
    // Single factors multiply the limits: they must at least be numbers.
    sayi({{"ZW", a["ZW"]}, {"ZX", a["ZX"]}, {"YB", a["YB"]}});

    s.ekle("d1", "Bölüm dairesi çapı d1", g.d1, "mm");
    s.ekle("d2", "Bölüm dairesi çapı d2", g.d2, "mm");
    s.ekle("da1", "Uç dairesi çapı da1", g.da1, "mm");
    s.ekle("da2", "Uç dairesi çapı da2", g.da2, "mm");
    s.ekle("df1", "Taban dairesi çapı df1", g.df1, "mm");
    s.ekle("df2", "Taban dairesi çapı df2", g.df2, "mm");
    s.ekle("aw", "Eksen aralığı a_w", g.aw, "mm");
    s.ekle("k", "Baş kısaltma katsayısı k", g.k);
    s.ekle("alfa_wt", "İşletme kavrama açısı α_wt", temel::derece(g.awt), "°");
    s.ekle("eps_a", "Profil kavrama oranı ε_α", g.eps_a);
    s.ekle("eps_b", "Yanak kavrama oranı ε_β", g.eps_b);
    s.ekle("eps_g", "Toplam kavrama oranı ε_γ", g.eps_g);
    s.ekle("sa1", "Uç kalınlığı s_a1 (normal)", g.sa1, "mm");
    s.ekle("sa2", "Uç kalınlığı s_a2 (normal)", g.sa2, "mm");

    const int zz[2] = {g.z1, g.z2};
    const double xx[2] = {g.x1, g.x2}, yuv[2] = {g.yuv1, g.yuv2}, xmin[2] = {g.xmin1, g.xmin2};
    const double uzun[2] = {g.uzun1, g.uzun2}, dNf[2] = {g.dNf1, g.dNf2}, dFf[2] = {g.dFf1, g.dFf2};
    const double sa[2] = {g.sa1, g.sa2};
    for (int i = 0; i < 2; ++i)
        if (yuv[i] < 0)
            s.uyar("alttan_kesilme" + n_(i + 1), "Dişli " + n_(i + 1) + " (z = " + n_(zz[i]) + ") alttan kesiliyor: x ≥ " +
                                                     ts::sabit(xmin[i], 3) + " olmalı (şimdi " + ts::g(xx[i]) + ").");
    for (int i = 0; i < 2; ++i) {
        if (uzun[i] < 0)
            s.uyar("girisim" + n_(i + 1),
                   "Girişim: karşı dişlinin ucu dişli " + n_(i + 1) + "'in taban dairesinin altına değiyor.");
        else if (dNf[i] < dFf[i] - 1e-09)
            s.uyar("evolvent_disi" + n_(i + 1), "Karşı dişlinin ucu dişli " + n_(i + 1) +
                                                     "'te evolventin başladığı çapın altına değiyor (d_Nf " +
                                                     ts::sabit(dNf[i], 2) + " < d_Ff " + ts::sabit(dFf[i], 2) + " mm).");
    }
    for (int i = 0; i < 2; ++i)
        if (sa[i] < 0.2 * g.mn)
            s.uyar("uc_ince" + n_(i + 1), "Dişli " + n_(i + 1) + "'in ucu çok ince (s_a " + ts::sabit(sa[i], 2) +
                                               " mm < 0,2·m_n; sertleştirilmiş dişte 0,4·m_n önerilir).");
    if (g.eps_a < 1) s.uyar("kavrama_az", "Profil kavrama oranı 1'den küçük: sürekli kavrama yok.");

    // ------------------------------------------------ load factors
    double Ft = 2000 * a["T1"].sayi() / g.d1;
    double v = PI * g.d1 * a["n1"].sayi() / 60000;
    s.ekle("Ft", "Çevresel kuvvet F_t", Ft, "N");
    s.ekle("v", "Çevre hızı v", v, "m/s");
    double KA = KA_.sayi(), KHb = KHb_.sayi(), KHa = KHa_.sayi();
    double Kv;
    std::string kv_adi;
    const Deger& kalite = a["kalite"];
    if (!a.verildi("Kv")) {
        if (kalite.yok()) throw GirdiHatasi("K_v ya da doğruluk sınıfı (kalite) verilmeli.");
        auto [k, uyarilar] = kv_yontem_c(g, Ft, bo, KA, kalite, v);
        Kv = k;
        for (const Uyari& u : uyarilar) s.uyar(u.kod, u.metin);
        kv_adi = "Dinamik katsayı K_v (yöntem C)";
    } else {
        pozitif({{"Kv", a["Kv"]}});
        Kv = a["Kv"].sayi();
        kv_adi = "Dinamik katsayı K_v (girilen)";
    }
    double ea = g.eps_a, eb = g.eps_b, eg = g.eps_g;
    double zeps_ic = eb == 0 ? (4 - ea) / 3 : eb < 1 ? (4 - ea) / 3 * (1 - eb) + eb / ea : 1 / ea;
    // Far beyond usual racks ε_α exceeds 4 and the factor has no real value.
    if (!(zeps_ic > 0))
        throw GirdiHatasi("Kavrama oranı katsayısı Z_ε hesaplanamadı (profil kavrama oranı ε_α = " + ts::sabit(ea, 3) +
                          " çok büyük).");
    double Zeps = std::sqrt(zeps_ic);
    double KHa_ust = std::max(1.0, eg / (ea * Zeps * Zeps));
    double KFa_ust = std::max(1.0, eg / (0.25 * ea + 0.75));
    double KHa_h = std::min(KHa, KHa_ust);
    double KFa = std::min(KHa, KFa_ust);
    // An input below its limit is shown exactly as given.
    Deger KHa_satir = KHa_ust < KHa ? Deger(KHa_ust) : KHa_;
    Deger KFa_satir = KFa_ust < KHa ? Deger(KFa_ust) : KHa_;
    if (KHa_h < KHa)
        s.uyar("kha_sinir",
               "K_Hα üst sınırı ε_γ / (ε_α·Z_ε²) = " + ts::sabit(KHa_ust, 3) + ": yüzeyde bu değer alındı.");
    double h1 = (g.da1 - g.df1) / 2, h2 = (g.da2 - g.df2) / 2;
    double bh = std::max(std::min(b1 / h1, b2 / h2), 3.0);
    double NF = bh * bh / (1 + bh + bh * bh);
    double KFb = std::pow(KHb, NF);
    s.ekle("KA", "Uygulama katsayısı K_A", KA_);
    s.ekle("Kv", kv_adi, a.verildi("Kv") ? a["Kv"] : Deger(Kv));
    s.ekle("KHb", "Yük dağılımı K_Hβ", KHb_);
    s.ekle("KFb", "Yük dağılımı K_Fβ = K_Hβ^N_F", KFb);
    s.ekle("KHa", "Enine yük dağılımı K_Hα", KHa_satir);
    s.ekle("KFa", "Enine yük dağılımı K_Fα", KFa_satir);

    // ------------------------------------------------ pitting
    double ZH = std::sqrt(2 * std::cos(g.bb) * std::cos(g.awt) / (kare(std::cos(g.at)) * std::sin(g.awt)));
    double nu1 = nus.first.sayi(), nu2 = nus.second.sayi();
    double ZE = std::sqrt(1 / (PI * ((1 - nu1 * nu1) / Es.first.sayi() + (1 - nu2 * nu2) / Es.second.sayi())));
    double Zbeta = std::sqrt(1 / std::cos(g.beta));
    double ZB = 1.0, ZD = 1.0;
    if (eb < 1) {
        double a1 = std::sqrt(kare(g.da1 / g.db1) - 1), a2 = std::sqrt(kare(g.da2 / g.db2) - 1);
        double c1 = (a1 - 2 * PI / g.z1) * (a2 - (ea - 1) * 2 * PI / g.z2);
        double c2 = (a2 - 2 * PI / g.z2) * (a1 - (ea - 1) * 2 * PI / g.z1);
        // No real single-pair contact point: the pinion has too few teeth for this rack.
        if (!(c1 > 0) || !(c2 > 0))
            throw GirdiHatasi(
                "Tek çift kavrama katsayıları Z_B, Z_D hesaplanamadı: bu profilde küçük dişlinin diş sayısı çok az.");
        double M1 = std::tan(g.awt) / std::sqrt(c1), M2 = std::tan(g.awt) / std::sqrt(c2);
        ZB = std::max(1.0, M1 - eb * (M1 - 1));
        ZD = std::max(1.0, M2 - eb * (M2 - 1));
    }
    double sH0 = ZH * ZE * Zeps * Zbeta * std::sqrt(Ft / (g.d1 * bo) * (g.u + 1) / g.u);
    double kok = std::sqrt(KA * Kv * KHb * KHa_h);
    s.ekle("ZH", "Bölge katsayısı Z_H", ZH);
    s.ekle("ZE", "Elastiklik katsayısı Z_E", ZE, "√(N/mm²)");
    s.ekle("Zeps", "Kavrama oranı katsayısı Z_ε", Zeps);
    s.ekle("Zbeta", "Helis açısı katsayısı Z_β", Zbeta);
    s.ekle("ZB", "Tek çift kavrama katsayısı Z_B", ZB);
    s.ekle("ZD", "Tek çift kavrama katsayısı Z_D", ZD);
    s.ekle("sigma_H0", "Anma Hertz basıncı σ_H0", sH0, "N/mm²");
    if (nu40_.yok()) s.uyar("zl_yok", "Yağ viskozitesi (ν40) girilmedi: Z_L = 1 alındı.");
    double rz10 = 0;
    if (!rz_yanak) {
        s.uyar("zr_yok", "Yanak pürüzlülüğü (Rz) girilmedi: Z_R = 1 alındı.");
    } else {
        double r1 = 0.5 * g.db1 * std::tan(g.awt), r2 = 0.5 * g.db2 * std::tan(g.awt);
        double rred = r1 * r2 / (r1 + r2);
        rz10 = ((rzy.first.sayi() + rzy.second.sayi()) / 2) * std::pow(10 / rred, 0.3333333333333333);
    }
    double ZW = a["ZW"].sayi(), ZX = a["ZX"].sayi();
    std::array<double, 2> SH{};
    for (int i = 0; i < 2; ++i) {
        std::string n = n_(i + 1);
        double sHlim = ikinci(sH, i).sayi();
        double sigma_H = (i == 0 ? ZB : ZD) * sH0 * kok;
        double ZL = nu40_.var() ? zl(sHlim, nu40_.sayi()) : 1.0;
        double Zv = zv(sHlim, v);
        double ZR = rz_yanak ? zr(sHlim, rz10) : 1.0;
        double sHG = sHlim * ikinci(znt, i).sayi() * ZL * Zv * ZR * ZW * ZX;
        SH[static_cast<size_t>(i)] = sHG / sigma_H;
        s.ekle("ZL" + n, "Yağlama katsayısı Z_L" + n, ZL);
        s.ekle("Zv" + n, "Hız katsayısı Z_v" + n, Zv);
        s.ekle("ZR" + n, "Pürüzlülük katsayısı Z_R" + n, ZR);
        s.ekle("sigma_H" + n, "Hertz basıncı σ_H" + n, sigma_H, "N/mm²");
        s.ekle("sigma_HG" + n, "Çukurlaşma sınırı σ_HG" + n, sHG, "N/mm²");
        s.ekle("SH" + n, "Çukurlaşma emniyeti S_H" + n, SH[static_cast<size_t>(i)]);
    }

    // ------------------------------------------------ tooth root
    double Ybeta = 1 - std::min(eb, 1.0) * std::min(temel::derece(g.beta), 30.0) / 120;
    s.ekle("Ybeta", "Helis açısı katsayısı Y_β", Ybeta);
    if (rzd.first.yok() || rzd.second.yok())
        s.uyar("yr_yok", "Diş dibi pürüzlülüğü (Rz) girilmedi: Y_RrelT = 1 alındı.");
    double YB = a["YB"].sayi();
    std::array<double, 2> SF{};
    const double bb_[2] = {b1, b2};
    for (int i = 0; i < 2; ++i) {
        std::string n = n_(i + 1);
        BicimKatsayilari k = bicim_katsayilari(g, i + 1, ikinci(xim, i));
        double YDT = 1.0;
        if (k.eps_an > 2.05 && kalite.sayi_mi() && kalite.sayi() <= 4) YDT = k.eps_an <= 2.5 ? 2.366 - 0.666 * k.eps_an : 0.7;
        double bF = std::min(bb_[i], bb_[1 - i] + 2 * g.mn);
        double sF0 = Ft / (bF * g.mn) * k.YF * k.YS * Ybeta * YB * YDT;
        double sigma_F = sF0 * KA * Kv * KFb * KFa;
        const Malzeme& m = *malzeme[static_cast<size_t>(i)];
        double rho_p;
        if (m.rho) {
            rho_p = *m.rho;
        } else {
            double Re = ikinci(Res, i).sayi();
            rho_p = rho_islah(Re);
            if (Re < RHO_ISLAH.front().first || Re > RHO_ISLAH.back().first)
                s.uyar("re_aralik" + n, "Dişli " + n + ": akma sınırı 500–1000 N/mm² dışında; ρ' uç değerden alındı.");
        }
        double Yd = (1 + std::sqrt(0.2 * rho_p * (1 + 2 * k.qs))) / (1 + std::sqrt(1.2 * rho_p));
        double YR = ikinci(rzd, i).yok() ? 1.0 : yrrelt(m.bicim, ikinci(rzd, i).sayi());
        double YX = yx(m.grup, g.mn);
        double sFG = ikinci(sF, i).sayi() * Y_ST * ikinci(ynt, i).sayi() * Yd * YR * YX;
        SF[static_cast<size_t>(i)] = sFG / sigma_F;
        if (!(1 <= k.qs && k.qs < 8))
            s.uyar("qs_aralik" + n, "Dişli " + n + ": çentik parametresi q_s = " + ts::sabit(k.qs, 2) +
                                        ", Y_S formülünün 1–8 aralığı dışında.");
        s.ekle("YF" + n, "Biçim katsayısı Y_F" + n, k.YF);
        s.ekle("YS" + n, "Gerilme düzeltme katsayısı Y_S" + n, k.YS);
        s.ekle("sFn" + n, "Kritik kesit kalınlığı s_Fn" + n, k.sFn, "mm");
        s.ekle("rhoF" + n, "Diş dibi eğrilik yarıçapı ρ_F" + n, k.rhoF, "mm");
        s.ekle("hFe" + n, "Eğilme kolu h_Fe" + n, k.hFe, "mm");
        s.ekle("Yd" + n, "Çentik duyarlığı Y_δrelT" + n, Yd);
        s.ekle("YR" + n, "Yüzey katsayısı Y_RrelT" + n, YR);
        s.ekle("YX" + n, "Boyut katsayısı Y_X" + n, YX);
        s.ekle("sigma_F0" + n, "Anma diş dibi gerilmesi σ_F0" + n, sF0, "N/mm²");
        s.ekle("sigma_F" + n, "Diş dibi gerilmesi σ_F" + n, sigma_F, "N/mm²");
        s.ekle("sigma_FG" + n, "Diş dibi sınırı σ_FG" + n, sFG, "N/mm²");
        s.ekle("SF" + n, "Diş kırılma emniyeti S_F" + n, SF[static_cast<size_t>(i)]);
    }

    // ------------------------------------------------ verdict
    struct Hukum {
        const char* ad;
        const std::array<double, 2>* emniyet;
        const char* girdi;
        const char* onek;
    };
    for (const Hukum& h : {Hukum{"S_H", &SH, "SHmin", "sh"}, Hukum{"S_F", &SF, "SFmin", "sf"}}) {
        const Deger& en_az = a[h.girdi];
        if (en_az.yok()) {
            s.uyar(std::string(h.onek) + "min_yok",
                   std::string(h.ad) + " için en küçük değer girilmedi (ISO değer vermez): karşılaştırma yapılmadı.");
            continue;
        }
        pozitif({{std::string(h.ad) + "min", en_az}});
        for (int i = 0; i < 2; ++i) {
            double S = (*h.emniyet)[static_cast<size_t>(i)];
            if (S < en_az.sayi())
                s.uyar(std::string(h.onek) + "_az" + n_(i + 1), "Dişli " + n_(i + 1) + ": " + h.ad + " = " +
                                                                    ts::sabit(S, 2) + ", en küçük " +
                                                                    ts::g(en_az.sayi()) + "'in altında.");
        }
    }
    return s;
}

}  // namespace tesmar_ortak::hesap::disli
