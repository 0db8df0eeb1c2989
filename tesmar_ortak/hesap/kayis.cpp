#include "tesmar_ortak/hesap/kayis.h"

#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tesmar_ortak::hesap::kayis {

using temel::ArgumanOkuyucu;
using temel::Parametre;
using temel::pozitif;
namespace ts = tesmar_ortak::sayi;

const std::array<Kesit, 9> KESITLER = {{
    {"SPZ", "dar", 8.5, 9.7, 8.0, 63.0, {0.066, 0.076}},
    {"SPA", "dar", 11.0, 12.7, 10.0, 90.0, {0.1, 0.134}},
    {"SPB", "dar", 14.0, 16.3, 13.0, 140.0, {0.17, 0.223}},
    {"SPC", "dar", 19.0, 22.0, 18.0, 224.0, {0.32, 0.38}},
    {"Z", "klasik", 8.5, 10.0, 6.0, 50.0, {0.05, 0.06}},
    {"A", "klasik", 11.0, 13.0, 8.0, 75.0, {0.09, 0.115}},
    {"B", "klasik", 14.0, 17.0, 11.0, 125.0, {0.14, 0.193}},
    {"C", "klasik", 19.0, 22.0, 14.0, 200.0, {0.26, 0.32}},
    {"D", "klasik", 27.0, 32.0, std::nullopt, 355.0, {0.52, 0.69}},
}};

const std::array<Sinir, 2> SINIRLAR = {{{"dar", 40.0, 100.0}, {"klasik", 30.0, 60.0}}};

const std::array<int, 27> DAR_BOYLAR = {630,  710,  800,  900,  1000, 1120, 1250, 1400, 1600,
                                        1800, 2000, 2240, 2500, 2800, 3150, 3550, 4000, 4500,
                                        5000, 5600, 6300, 7100, 8000, 9000, 10000, 11200, 12500};

const std::array<Isletme, 4> ISLETME = {{
    {"hafif", {{{1.0, 1.1, 1.2}, {1.1, 1.2, 1.3}}}},
    {"orta", {{{1.1, 1.2, 1.3}, {1.2, 1.3, 1.4}}}},
    {"agir", {{{1.2, 1.3, 1.4}, {1.4, 1.5, 1.6}}}},
    {"cok_agir", {{{1.3, 1.4, 1.5}, {1.5, 1.6, 1.8}}}},
}};

const std::array<Ad, 4> ISLETME_ADLARI = {{
    {"hafif", "hafif"}, {"orta", "orta"}, {"agir", "ağır"}, {"cok_agir", "çok ağır"}}};

const std::array<Gerginlik, 3> GERGINLIK_EKI = {{{"hafif", 0.0}, {"orta", 0.2}, {"agir", 0.4}}};

const std::array<Adim, 17> ADIMLAR = {{
    {"MXL", 2.032}, {"XXL", 3.175}, {"XL", 5.08},  {"L", 9.525},  {"H", 12.7},   {"XH", 22.225},
    {"XXH", 31.75}, {"3M", 3.0},    {"5M", 5.0},   {"8M", 8.0},   {"14M", 14.0}, {"T5", 5.0},
    {"T10", 10.0},  {"T20", 20.0},  {"AT5", 5.0},  {"AT10", 10.0}, {"AT20", 20.0},
}};

namespace {

constexpr double PI = std::numbers::pi;

template <class Tablo, class Anahtar>
std::string anahtarlar(const Tablo& t, Anahtar a) {
    std::vector<std::string> l;
    for (const auto& x : t) l.push_back(a(x));
    return temel::anahtar_listesi(l);
}

// The record of a text key, or nullptr (also for a value that is not a text).
template <class Tablo, class Anahtar>
auto bul(const Tablo& t, const Deger& d, Anahtar a) -> decltype(&t[0]) {
    if (!d.metin_mi()) return nullptr;
    for (const auto& x : t)
        if (d.metin() == a(x)) return &x;
    return nullptr;
}

}  // namespace

const Kesit* kesit_bul(std::string_view kod) {
    for (const Kesit& k : KESITLER)
        if (kod == k.kod) return &k;
    return nullptr;
}

const Sinir& sinir(std::string_view tur) {
    for (const Sinir& s : SINIRLAR)
        if (tur == s.tur) return s;
    return SINIRLAR[0];
}

double boy(const Deger& d1_, const Deger& d2_, const Deger& C_) {
    pozitif({{"d1", d1_}, {"d2", d2_}, {"C", C_}});
    double d1 = d1_.sayi(), d2 = d2_.sayi(), C = C_.sayi();
    double kucuk = std::min(d1, d2), buyuk = std::max(d1, d2);
    if (C <= (d1 + d2) / 2) throw GirdiHatasi("Eksen aralığı kasnakların yarıçapları toplamından büyük olmalı.");
    double g = std::asin((buyuk - kucuk) / (2 * C));
    return 2 * C * std::cos(g) + PI * (d1 + d2) / 2 + g * (buyuk - kucuk);
}

double eksen_araligi(const Deger& d1_, const Deger& d2_, const Deger& L_) {
    pozitif({{"d1", d1_}, {"d2", d2_}, {"L", L_}});
    double d1 = d1_.sayi(), d2 = d2_.sayi(), L = L_.sayi();
    double kucuk = std::min(d1, d2), buyuk = std::max(d1, d2);
    double p = L / 4 - PI * (d1 + d2) / 8;
    double q = (buyuk - kucuk) * (buyuk - kucuk) / 8;
    const char* kisa = "Kayış bu kasnaklar için çok kısa.";
    if (p <= 0 || p * p - q <= 0) throw GirdiHatasi(kisa);
    double C = p + std::sqrt(p * p - q);
    double alt = (d1 + d2) / 2 * 1.000000001;
    for (int adim = 0; adim < 60; ++adim) {
        C = std::max(C, alt);
        double f = boy(d1, d2, C) - L;
        double g = std::asin((buyuk - kucuk) / (2 * C));
        double C2 = C - f / (2 * std::cos(g));
        bool bitti = std::abs(C2 - C) < 1e-10;
        C = C2;
        if (bitti) break;
    }
    if (C <= (d1 + d2) / 2 || std::abs(boy(d1, d2, C) - L) > 1e-06) throw GirdiHatasi(kisa);
    return C;
}

double sarma_acisi(const Deger& d1_, const Deger& d2_, const Deger& C_) {
    pozitif({{"d1", d1_}, {"d2", d2_}, {"C", C_}});
    double fark = std::abs(d2_.sayi() - d1_.sayi()), C = C_.sayi();
    if (C <= fark / 2) throw GirdiHatasi("Eksen aralığı çok küçük.");
    return 180.0 - 2 * temel::derece(std::asin(fark / (2 * C)));
}

double hiz(double d, double n) { return PI * d * n / 60000.0; }

double isletme_katsayisi(const Deger& yuk, const Deger& saat, const Deger& agir_kalkis) {
    const Isletme* s = bul(ISLETME, yuk, [](const Isletme& x) { return x.yuk; });
    if (!s)
        throw GirdiHatasi("Yük sınıfı " + yuk.literal() + " tanınmıyor (" +
                          anahtarlar(ISLETME, [](const Isletme& x) { return std::string(x.yuk); }) + ").");
    pozitif({{"saat", saat}});
    double h = saat.sayi();
    int sutun = h <= 10 ? 0 : h <= 16 ? 1 : 2;
    return s->c2[agir_kalkis.dogru() ? 1 : 0][sutun];
}

double sarma_katsayisi(double beta) { return 1.25 * (1 - std::pow(5.0, -beta / 180)); }

double kavrayan_dis_katsayisi(double zm) {
    if (zm >= 6) return 1.0;
    return std::max(1 - 0.2 * (6 - zm), 0.0);
}

Sonuc v_kayis(const Argumanlar& girdiler) {
    ArgumanOkuyucu a("v_kayis", girdiler,
                     {{"P", true},  {"n1", true}, {"d1", true},  {"d2", true},
                      {"kesit", true}, {"C"},     {"L"},         {"c2"},
                      {"P_N"},      {"dP", false, 0.0}, {"c3"},  {"z"},
                      {"kutle"},    {"gerginlik", false, "hafif"}});
    const Deger &P_ = a["P"], &n1_ = a["n1"], &d1_ = a["d1"], &d2_ = a["d2"];
    pozitif({{"P", P_}, {"n1", n1_}, {"d1", d1_}, {"d2", d2_}});
    const Kesit* k = bul(KESITLER, a["kesit"], [](const Kesit& x) { return x.kod; });
    if (!k)
        throw GirdiHatasi("Kesit " + a["kesit"].literal() + " tanınmıyor (" +
                          anahtarlar(KESITLER, [](const Kesit& x) { return std::string(x.kod); }) + ").");
    if (a.verildi("C") == a.verildi("L"))
        throw GirdiHatasi("Eksen aralığı C ya da kayış boyu L'den biri verilmeli.");
    const Gerginlik* gerg = bul(GERGINLIK_EKI, a["gerginlik"], [](const Gerginlik& x) { return x.sinif; });
    if (!gerg)
        throw GirdiHatasi("Gerginlik sınıfı " + a["gerginlik"].literal() + " tanınmıyor (" +
                          anahtarlar(GERGINLIK_EKI, [](const Gerginlik& x) { return std::string(x.sinif); }) +
                          ").");
    const Sinir& sn = sinir(k->tur);
    Sonuc s;

    double P = P_.sayi(), n1 = n1_.sayi(), d1 = d1_.sayi(), d2 = d2_.sayi();
    Deger C_deger, L_deger;
    double C, L;
    if (a.verildi("L")) {
        C = eksen_araligi(d1_, d2_, a["L"]);
        L_deger = a["L"];
        L = L_deger.sayi();
        C_deger = C;
    } else {
        L = boy(d1_, d2_, a["C"]);
        C_deger = a["C"];
        C = C_deger.sayi();
        L_deger = L;
    }
    double beta = sarma_acisi(d1_, d2_, C_deger);
    double c1 = sarma_katsayisi(beta);
    double v = hiz(d1, n1);
    double dk = std::min(d1, d2);
    double nk = n1 * d1 / dk;
    double fB = 2 * v * 1000 / L;

    s.ekle("i", "Çevrim oranı i = d2 / d1", d2 / d1);
    s.ekle("n2", "Çıkış devri n2", n1 * d1 / d2, "dev/dk");
    s.ekle("nk", "Küçük kasnağın devri (P_N bu devirde okunur)", nk, "dev/dk");
    s.ekle("C", "Eksen aralığı C", C_deger, "mm");
    s.ekle("L", "Kayış hesap boyu L", L_deger, "mm");
    s.ekle("beta", "Küçük kasnakta sarma açısı β", beta, "°");
    s.ekle("c1", "Sarma açısı katsayısı c1", c1);
    s.ekle("v", "Kayış hızı v", v, "m/s");
    s.ekle("fB", "Eğilme frekansı f_B", fB, "1/s");

    if (std::string_view(k->tur) == "dar") {
        std::optional<int> alt, ust;
        for (int b : DAR_BOYLAR) {
            if (b <= L) alt = b;
            if (b >= L && !ust) ust = b;
        }
        if (alt != ust) {
            auto yaz = [](std::optional<int> x) { return x ? std::to_string(*x) : std::string("—"); };
            s.ekle("L_std", "ISO 4184 standart boyları (alt / üst)", yaz(alt) + " / " + yaz(ust), "mm");
        }
    }

    if (dk < k->d_min)
        s.uyar("cap_kucuk", "Küçük kasnak " + ts::g(dk) + " mm, " + k->kod + " için en küçük hesap çapı " +
                                ts::g(k->d_min) + " mm (ISO 4183).");
    if (v > sn.v_max)
        s.uyar("hiz_yuksek", "Kayış hızı " + ts::sabit(v, 1) + " m/s, sarılı " + k->tur + " kayışta üst sınır " +
                                 ts::g(sn.v_max) + " m/s.");
    if (fB > sn.fB_max)
        s.uyar("egilme_yuksek", "Eğilme frekansı " + ts::sabit(fB, 0) + " 1/s, üst sınır " + ts::g(sn.fB_max) +
                                    " 1/s: kayış çabuk yorulur (boyu uzatın).");
    if (C < 0.7 * (d1 + d2) || C > 2 * (d1 + d2))
        s.uyar("eksen_araligi", "Eksen aralığı önerilen 0,7·(d1 + d2) – 2·(d1 + d2) aralığının dışında (" +
                                    ts::sabit(0.7 * (d1 + d2), 0) + "–" + ts::sabit(2 * (d1 + d2), 0) + " mm).");

    std::optional<double> z_hesap;
    std::optional<int64_t> z_gerek;
    std::vector<std::string> eksik;
    if (!a.verildi("c2")) eksik.push_back("işletme katsayısı c2");
    if (!a.verildi("P_N")) eksik.push_back("kayış başına güç P_N");
    if (!a.verildi("c3")) eksik.push_back("boy katsayısı c3");
    if (!eksik.empty()) {
        s.uyar("kapasite_yok", "Kayış sayısı hesaplanmadı — katalog değeri yok: " + temel::anahtar_listesi(eksik) + ".");
    } else {
        pozitif({{"c2", a["c2"]}, {"P_N", a["P_N"]}, {"c3", a["c3"]}});
        temel::sayi({{"dP", a["dP"]}});
        double c2 = a["c2"].sayi(), PN = a["P_N"].sayi(), c3 = a["c3"].sayi(), dP = a["dP"].sayi();
        // A supplement that cancels the rated power leaves no capacity per belt.
        if (!(PN + dP > 0))
            throw GirdiHatasi("Kayış başına güç P_N + ΔP sıfırdan büyük olmalı (P_N " + a["P_N"].literal() +
                              ", ΔP " + a["dP"].literal() + ").");
        double PB = P * c2;
        double P_kayis = (PN + dP) * c1 * c3;
        z_hesap = PB / P_kayis;
        s.ekle("PB", "Hesap gücü P_B = P·c2", PB, "kW");
        s.ekle("P_kayis", "Kayış başına taşınabilir güç (P_N + ΔP)·c1·c3", P_kayis, "kW");
        s.ekle("z_hesap", "Kayış sayısı (hesap)", *z_hesap);
        z_gerek = -temel::tama(-(*z_hesap - 1e-09),
                               "Gerekli kayış sayısı hesaplanamayacak kadar büyük (" + ts::g(*z_hesap) +
                                   "): güç P ya da kayış başına güç P_N olağan değil.");
        s.ekle("z_gerek", "Gerekli kayış sayısı", *z_gerek);
    }

    Deger z_ = a["z"];
    if (z_.yok() && z_gerek) z_ = *z_gerek;
    if (z_.yok()) return s;
    pozitif({{"z", z_}});
    double z = z_.sayi();
    double kutle;
    if (!a.verildi("kutle")) {
        kutle = k->kutle.second;
        s.uyar("kutle_varsayim",
               "Metre kütlesi katalogdan girilmedi: kaynaklardaki en büyük değer " + ts::g(kutle) + " kg/m alındı.");
    } else {
        pozitif({{"kutle", a["kutle"]}});
        kutle = a["kutle"].sayi();
    }
    double k1 = (2.5 - c1) / c1 + gerg->ek;
    double F = 500 * k1 * P / (z * v) + kutle * v * v;
    s.ekle("z", "Gerginlikte kayış sayısı z", z_);
    s.ekle("Fu", "Çevresel kuvvet F_u = P / v", 1000 * P / v, "N");
    s.ekle("F_kol", "Montaj gerginliği (kayış başına, kol kuvveti)", F, "N");
    s.ekle("F_mil", "Statik mil yükü 2·F·z·sin(β/2)", 2 * F * z * std::sin(temel::radyan(beta) / 2), "N");
    if (z_hesap && z < *z_hesap - 1e-09)
        s.uyar("z_az", "Girilen kayış sayısı " + ts::g(z) + ", gereken " + ts::sabit(*z_hesap, 2) + ".");
    return s;
}

Sonuc triger(const Argumanlar& girdiler) {
    ArgumanOkuyucu a("triger", girdiler,
                     {{"P", true}, {"n1", true}, {"z1", true}, {"z2", true}, {"adim", true},
                      {"C"}, {"zb"}, {"c2"}, {"P_N"}, {"c7", false, 1.0}});
    const Deger &P_ = a["P"], &n1_ = a["n1"], &z1_ = a["z1"], &z2_ = a["z2"];
    pozitif({{"P", P_}, {"n1", n1_}, {"z1", z1_}, {"z2", z2_}});
    Deger p_ = a["adim"];
    if (p_.metin_mi()) {
        const Adim* ad = bul(ADIMLAR, p_, [](const Adim& x) { return x.kod; });
        if (!ad)
            throw GirdiHatasi("Adım " + p_.literal() + " tanınmıyor (" +
                              anahtarlar(ADIMLAR, [](const Adim& x) { return std::string(x.kod); }) + ").");
        p_ = ad->p;
    }
    pozitif({{"adim", p_}});
    if (a.verildi("C") == a.verildi("zb"))
        throw GirdiHatasi("Eksen aralığı C ya da kayışın diş sayısı zb'den biri verilmeli.");
    double P = P_.sayi(), n1 = n1_.sayi(), z1 = z1_.sayi(), z2 = z2_.sayi(), p = p_.sayi();
    double d1 = z1 * p / PI, d2 = z2 * p / PI;
    Sonuc s;

    Deger C_deger;
    if (a.verildi("zb")) {
        pozitif({{"zb", a["zb"]}});
        C_deger = eksen_araligi(d1, d2, a["zb"].sayi() * p);
    } else {
        C_deger = a["C"];
    }
    double L = boy(d1, d2, C_deger);
    double C = C_deger.sayi();
    double beta = sarma_acisi(d1, d2, C_deger);
    double zk = std::min(z1, z2);
    const int64_t zm = temel::tama(zk * beta / 360 + 1e-09, "Kavrayan diş sayısı hesaplanamayacak kadar büyük (z1, z2).");
    double kz = kavrayan_dis_katsayisi(static_cast<double>(zm));
    double v = hiz(d1, n1);

    s.ekle("p", "Adım", p_, "mm");
    s.ekle("d1", "Hatve çapı d1", d1, "mm");
    s.ekle("d2", "Hatve çapı d2", d2, "mm");
    s.ekle("i", "Çevrim oranı i = z2 / z1", z2 / z1);
    s.ekle("n2", "Çıkış devri n2", n1 * z1 / z2, "dev/dk");
    s.ekle("C", "Eksen aralığı C", C_deger, "mm");
    s.ekle("L", "Kayış hatve boyu L", L, "mm");
    s.ekle("zb_hesap", "Kayışın diş sayısı (L / p)", L / p);
    if (!a.verildi("zb")) {
        const std::string cok = "Kayışın diş sayısı hesaplanamayacak kadar büyük (eksen aralığı C ya da kasnaklar olağan değil).";
        const int64_t alt = temel::tama(L / p, cok), ust = -temel::tama(-(L / p), cok);
        double C_alt = eksen_araligi(d1, d2, static_cast<double>(alt) * p);
        double C_ust = eksen_araligi(d1, d2, static_cast<double>(ust) * p);
        s.ekle("C_alt", std::to_string(alt) + " dişli kayışla eksen aralığı", C_alt, "mm");
        s.ekle("C_ust", std::to_string(ust) + " dişli kayışla eksen aralığı", C_ust, "mm");
    }
    s.ekle("beta", "Küçük kasnakta sarma açısı β", beta, "°");
    s.ekle("zm", "Küçük kasnakta kavrayan diş sayısı", zm);
    s.ekle("kz", "Kavrayan diş katsayısı k_z", kz);
    s.ekle("v", "Kayış hızı v", v, "m/s");
    s.ekle("Fu", "Çevresel kuvvet F_u = P / v", 1000 * P / v, "N");

    if (zm < 6)
        s.uyar("kavrayan_az", "Küçük kasnakta " + std::to_string(zm) + " diş kavruyor (< 6): kapasite k_z = " +
                                  ts::sabit(kz, 1) + " ile düşer.");
    if (C < 0.5 * (d1 + d2) + 15 || C > 2 * (d1 + d2))
        s.uyar("eksen_araligi", "Eksen aralığı önerilen 0,5·(d1 + d2) + 15 mm – 2·(d1 + d2) aralığının dışında.");

    std::vector<std::string> eksik;
    if (!a.verildi("c2")) eksik.push_back("işletme katsayısı c2");
    if (!a.verildi("P_N")) eksik.push_back("anma gücü P_N");
    if (!eksik.empty()) {
        s.uyar("kapasite_yok", "Kapasite denetlenmedi — katalog değeri yok: " + temel::anahtar_listesi(eksik) + ".");
        return s;
    }
    pozitif({{"c2", a["c2"]}, {"P_N", a["P_N"]}, {"c7", a["c7"]}});
    // With one tooth or none in mesh the belt carries nothing: no utilisation exists.
    if (kz <= 0)
        throw GirdiHatasi("Küçük kasnakta kavrayan diş sayısı " + std::to_string(zm) +
                          "; kapasite için en az 2 diş kavramalı.");
    double PB = P * a["c2"].sayi();
    double P_tasinir = a["P_N"].sayi() * kz * a["c7"].sayi();
    s.ekle("PB", "Hesap gücü P_B = P·c2", PB, "kW");
    s.ekle("P_tasinir", "Taşınabilir güç P_N·k_z·c7", P_tasinir, "kW");
    s.ekle("oran", "Kullanım oranı P_B / taşınabilir", PB / P_tasinir);
    if (PB > P_tasinir)
        s.uyar("kapasite_asildi", "Hesap gücü " + ts::sabit(PB, 2) + " kW, taşınabilir " + ts::sabit(P_tasinir, 2) +
                                      " kW: daha geniş kayış ya da büyük adım seçin.");
    return s;
}

}  // namespace tesmar_ortak::hesap::kayis
