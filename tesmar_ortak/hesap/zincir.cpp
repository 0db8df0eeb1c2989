#include "tesmar_ortak/hesap/zincir.h"

#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tesmar_ortak::hesap::zincir {

using temel::ArgumanOkuyucu;
using temel::pozitif;
namespace ts = tesmar_ortak::sayi;

namespace {
constexpr auto YOK = std::nullopt;
using K = std::pair<double, double>;
constexpr double PI = std::numbers::pi;
}  // namespace

const std::array<Zincir, 19> ZINCIRLER = {{
    {"05B", "B", 8.0, 5.0, 3.0, 5.64, {4.4, 7.8, YOK}, 3, {K{0.16, 0.18}, K{0.34, 0.35}, YOK}},
    {"06B", "B", 9.525, 6.35, 5.72, 10.24, {8.9, 16.9, 23.6}, 3, {K{0.39, 0.39}, K{0.74, 0.75}, K{1.1, 1.11}}},
    {"08B", "B", 12.7, 8.51, 7.75, 13.92, {17.8, 31.1, 44.5}, 3, {K{0.65, 0.7}, K{1.35, 1.35}, K{2.0, 2.03}}},
    {"10B", "B", 15.875, 10.16, 9.65, 16.59, {22.2, 44.5, 66.7}, 3, {K{0.91, 0.95}, K{1.79, 1.85}, K{2.68, 2.8}}},
    {"12B", "B", 19.05, 12.07, 11.68, 19.46, {28.9, 57.8, 86.7}, 3, {K{1.12, 1.25}, K{2.22, 2.5}, K{3.39, 3.8}}},
    {"16B", "B", 25.4, 15.88, 17.02, 31.88, {60.0, 106.0, 160.0}, 3, {K{2.64, 2.7}, K{5.13, 5.4}, K{7.8, 8.0}}},
    {"20B", "B", 31.75, 19.05, 19.56, 36.45, {95.0, 170.0, 250.0}, 3,
     {K{3.68, 3.85}, K{7.65, 7.72}, K{11.45, 11.53}}},
    {"24B", "B", 38.1, 25.4, 25.4, 48.36, {160.0, 280.0, 425.0}, 3,
     {K{7.16, 7.6}, K{14.15, 14.65}, K{21.15, 21.75}}},
    {"28B", "B", 44.45, 27.94, 30.99, 59.56, {200.0, 360.0, 530.0}, 3,
     {K{7.53, 9.45}, K{14.91, 18.8}, K{22.39, 28.2}}},
    {"32B", "B", 50.8, 29.21, 30.99, 58.55, {250.0, 450.0, 670.0}, 3,
     {K{9.84, 10.25}, K{19.68, 20.1}, K{29.52, 29.9}}},
    {"40B", "B", 63.5, 39.37, 38.1, 72.29, {355.0, 630.0, 950.0}, 3,
     {K{16.35, 16.99}, K{32.0, 33.61}, K{47.75, 50.23}}},
    {"08A", "A", 12.7, 7.92, 7.85, 14.38, {13.9, YOK, YOK}, 1, {K{0.63, 0.64}, K{1.2, 1.2}, YOK}},
    {"10A", "A", 15.875, 10.16, 9.4, 18.11, {21.7, YOK, YOK}, 1, {K{1.01, 1.04}, K{1.78, 1.78}, YOK}},
    {"12A", "A", 19.05, 11.91, 12.57, 22.78, {31.3, YOK, YOK}, 1, {K{1.44, 1.53}, K{3.01, 3.15}, YOK}},
    {"16A", "A", 25.4, 15.88, 15.75, 29.29, {55.6, YOK, YOK}, 1, {K{2.63, 2.66}, K{4.9, 5.15}, YOK}},
    {"20A", "A", 31.75, 19.05, 18.9, 35.76, {86.9, YOK, YOK}, 1, {K{3.74, 3.99}, K{7.6, 7.93}, YOK}},
    {"24A", "A", 38.1, 22.23, 25.22, 45.44, {125.0, YOK, YOK}, 1, {K{5.93, 6.18}, K{10.8, 11.37}, YOK}},
    {"28A", "A", 44.45, 25.4, 25.22, 48.87, {170.0, YOK, YOK}, 1, {K{7.49, 7.49}, K{14.3, 15.36}, YOK}},
    {"32A", "A", 50.8, 28.58, 31.55, 58.55, {222.4, YOK, YOK}, 1, {K{10.1, 10.1}, K{19.4, 19.53}, YOK}},
}};

const std::array<SiraKatsayisi, 6> SIRA_KATSAYISI = {{{1, 1.0}, {2, 1.7}, {3, 2.5}, {4, 3.3}, {5, 3.9}, {6, 4.6}}};

const std::array<IsletmeSatiri, 3> ISLETME = {{
    {"duzgun", {1.0, 1.1, 1.3}},
    {"orta", {1.4, 1.5, 1.7}},
    {"agir", {1.8, 1.9, 2.1}},
}};

const std::array<const char*, 3> TAHRIK_EDEN = {"duzgun", "hafif", "orta"};
const std::array<Ad, 3> TAHRIK_EDEN_ADLARI = {
    {{"duzgun", "düzgün çalışan"}, {"hafif", "hafif darbeli"}, {"orta", "orta darbeli"}}};
const std::array<Ad, 3> TAHRIK_EDILEN_ADLARI = {
    {{"duzgun", "düzgün çalışan"}, {"orta", "orta darbeli"}, {"agir", "ağır darbeli"}}};
const Oneriler ONERILER{};
const std::array<Yaglama, 3> YAGLAMA = {{
    {"elle", 2.8, "elle"},
    {"damla", 7.0, "damla"},
    {"banyo", 35.0, "yağ banyosu ya da disk"},
}};
const char* const YAGLAMA_BASINCLI = "basınçlı (pompa ile yağ akımı)";

const Zincir& zincir_kaydi(const Deger& zincir_no) {
    if (zincir_no.metin_mi())
        for (const Zincir& z : ZINCIRLER)
            if (zincir_no.metin() == z.no) return z;
    std::vector<std::string> l;
    for (const Zincir& z : ZINCIRLER) l.push_back(z.no);
    throw GirdiHatasi("Zincir " + zincir_no.literal() + " tanınmıyor (" + temel::anahtar_listesi(l) + ").");
}

double isletme_katsayisi(const Deger& tahrik_eden, const Deger& tahrik_edilen) {
    int sutun = -1;
    if (tahrik_eden.metin_mi())
        for (size_t i = 0; i < TAHRIK_EDEN.size(); ++i)
            if (tahrik_eden.metin() == TAHRIK_EDEN[i]) sutun = static_cast<int>(i);
    if (sutun < 0)
        throw GirdiHatasi("Tahrik eden sınıfı " + tahrik_eden.literal() + " tanınmıyor (duzgun, hafif, orta).");
    if (tahrik_edilen.metin_mi())
        for (const IsletmeSatiri& s : ISLETME)
            if (tahrik_edilen.metin() == s.tahrik_edilen) return s.f1[static_cast<size_t>(sutun)];
    throw GirdiHatasi("Tahrik edilen sınıfı " + tahrik_edilen.literal() + " tanınmıyor (duzgun, orta, agir).");
}

double dis_katsayisi(const Deger& z1) {
    pozitif({{"z1", z1}});
    return std::pow(19 / z1.sayi(), 1.08);
}

double bolum_capi(const Deger& p, const Deger& z) {
    pozitif({{"p", p}, {"z", z}});
    if (z.sayi() < 3) throw GirdiHatasi("Zincir dişlisinin diş sayısı en az 3 olmalı.");
    return p.sayi() / std::sin(PI / z.sayi());
}

double bakla_sayisi(const Deger& z1_, const Deger& z2_, const Deger& C_, const Deger& p_) {
    pozitif({{"z1", z1_}, {"z2", z2_}, {"C", C_}, {"p", p_}});
    double z1 = z1_.sayi(), z2 = z2_.sayi(), C = C_.sayi(), p = p_.sayi();
    double t = (z2 - z1) / (2 * PI);
    return 2 * C / p + (z1 + z2) / 2 + t * t * p / C;
}

double eksen_araligi(const Deger& z1_, const Deger& z2_, const Deger& X_, const Deger& p_) {
    pozitif({{"z1", z1_}, {"z2", z2_}, {"X", X_}, {"p", p_}});
    double z1 = z1_.sayi(), z2 = z2_.sayi(), X = X_.sayi(), p = p_.sayi();
    double a = 2 * X - z1 - z2;
    double kok = a * a - (8 / (PI * PI)) * ((z2 - z1) * (z2 - z1));
    if (a <= 0 || kok < 0) throw GirdiHatasi("Zincir bu dişliler için çok kısa (bakla sayısı az).");
    return p / 8 * (a + std::sqrt(kok));
}

double hiz(double z1, double p, double n1) { return z1 * p * n1 / 60000; }

std::string yaglama(double v, double p) {
    for (const Yaglama& y : YAGLAMA)
        if (v <= y.k * std::pow(p, -0.56)) return y.ad;
    return YAGLAMA_BASINCLI;
}

Kopma kopma(const Zincir& z, int sira) {
    if (std::string_view(z.seri) == "A")
        return {*z.F_B[0] * sira,
                sira == 1 ? std::string()
                          : "A serisinde çok sıralı zincirin kopma kuvveti sıra sayısı × tek sıra alındı "
                            "(ASME B29.1 kuralı; temkinli)."};
    if (sira <= z.F_B_sayisi && z.F_B[static_cast<size_t>(sira - 1)]) return {z.F_B[static_cast<size_t>(sira - 1)], ""};
    return {std::nullopt, ""};
}

Sonuc zincir(const Argumanlar& girdiler) {
    ArgumanOkuyucu a("zincir", girdiler,
                     {{"P", true}, {"n1", true}, {"z1", true}, {"z2", true}, {"zincir_no", true},
                      {"sira", false, 1}, {"C"}, {"X"}, {"f1"}, {"f2"}, {"P_0"}, {"F_B"}, {"kutle"}, {"Smin"}});
    const Deger &P_ = a["P"], &n1_ = a["n1"], &z1_ = a["z1"], &z2_ = a["z2"];
    pozitif({{"P", P_}, {"n1", n1_}, {"z1", z1_}, {"z2", z2_}});
    const Zincir& kayit = zincir_kaydi(a["zincir_no"]);

    // Strands by numeric value; yes/no is not a count.
    const Deger& sira_ = a["sira"];
    int sira = 0;
    double k_sira = 0;
    if (sira_.sayi_mi())
        for (const SiraKatsayisi& s : SIRA_KATSAYISI)
            if (sira_.sayi() == s.sira) { sira = s.sira; k_sira = s.k; }
    if (sira == 0)
        throw GirdiHatasi("Sıra sayısı 1 ile " + std::to_string(SIRA_KATSAYISI.back().sira) +
                          " arasında olmalı (verilen: " + sira_.literal() + ").");
    if (a.verildi("C") == a.verildi("X"))
        throw GirdiHatasi("Eksen aralığı C ya da bakla sayısı X'ten biri verilmeli.");

    double p = kayit.p;
    double d1 = bolum_capi(p, z1_), d2 = bolum_capi(p, z2_);
    double P = P_.sayi(), n1 = n1_.sayi(), z1 = z1_.sayi(), z2 = z2_.sayi();
    Sonuc s;

    Deger C_deger;
    std::optional<int64_t> X;
    if (a.verildi("X")) {
        pozitif({{"X", a["X"]}});
        double x = a["X"].sayi();
        if (x != std::floor(x)) throw GirdiHatasi("Bakla sayısı tam sayı olmalı.");
        X = temel::tama(x, "Bakla sayısı X çok büyük (verilen: " + a["X"].literal() + ").");
        C_deger = eksen_araligi(z1_, z2_, *X, p);
    } else {
        pozitif({{"C", a["C"]}});
        C_deger = a["C"];
    }
    double C = C_deger.sayi();
    if (C <= (d1 + d2) / 2)
        throw GirdiHatasi("Eksen aralığı dişlilerin bölüm dairesi yarıçapları toplamından büyük olmalı.");
    double X_hesap = bakla_sayisi(z1_, z2_, C_deger, p);
    double beta = 180.0 - 2 * temel::derece(std::asin(std::abs(d2 - d1) / (2 * C)));
    double v = hiz(z1, p, n1);
    double F = 1000 * P / v;
    const Deger& zk_ = z1 <= z2 ? z1_ : z2_;
    double zk = zk_.sayi(), zb = std::max(z1, z2);

    s.ekle("p", "Adım p", p, "mm");
    s.ekle("d1", "Bölüm dairesi çapı d1", d1, "mm");
    s.ekle("d2", "Bölüm dairesi çapı d2", d2, "mm");
    s.ekle("i", "Çevrim oranı i = z2 / z1", z2 / z1);
    s.ekle("n2", "Çıkış devri n2", n1 * z1 / z2, "dev/dk");
    s.ekle("nk", "Küçük dişlinin devri (P_0 bu devirde okunur)", n1 * z1 / zk, "dev/dk");
    s.ekle("C", "Eksen aralığı C", C_deger, "mm");
    s.ekle("X_hesap", "Bakla sayısı (hesap)", X_hesap);
    if (!X) {
        auto X_oneri = -temel::tama(-(X_hesap - 1e-09), "Bakla sayısı hesaplanamayacak kadar büyük (eksen aralığı C " +
                                                              C_deger.literal() + ").");
        if (X_oneri % 2 != 0) ++X_oneri;
        s.ekle("X_oneri", "Önerilen bakla sayısı (çift, yukarı)", X_oneri);
        s.ekle("C_oneri", std::to_string(X_oneri) + " baklayla eksen aralığı",
               eksen_araligi(z1_, z2_, X_oneri, p), "mm");
    } else {
        s.ekle("X", "Bakla sayısı X", *X);
        if (*X % 2 != 0)
            s.uyar("bakla_tek", "Bakla sayısı " + std::to_string(*X) +
                                    " tek: ara (cranked) bakla gerekir, zincirin dayanımı düşer — çift sayı önerilir.");
    }
    s.ekle("beta", "Küçük dişlide sarma açısı β", beta, "°");
    s.ekle("v", "Zincir hızı v", v, "m/s");
    s.ekle("F", "Çevresel kuvvet F = P / v", F, "N");
    s.ekle("yaglama", "Önerilen yağlama (hıza göre, tek kaynak)", yaglama(v, p));

    const Oneriler& o = ONERILER;
    // A lone f1 still enters the shock test and the chain force: check it like the others.
    const Deger& f1_ = a["f1"];
    if (f1_.var()) pozitif({{"f1", f1_}});
    if (C < o.C_alt * p || C > o.C_ust * p)
        s.uyar("eksen_araligi", "Eksen aralığı " + ts::sabit(C / p, 1) + " adım; önerilen " + std::to_string(o.C_alt) +
                                    "–" + std::to_string(o.C_ust) + " adım (" + ts::sabit(o.C_alt * p, 0) + "–" +
                                    ts::sabit(o.C_ust * p, 0) + " mm).");
    if (zk < o.z1_min)
        s.uyar("dis_az", "Küçük dişli " + ts::g(zk) + " diş; en az " + std::to_string(o.z1_min) +
                             " önerilir (darbeli yükte " + std::to_string(o.z1_min_darbe) + ").");
    else if (f1_.var() && f1_.sayi() >= 1.4 && zk < o.z1_min_darbe)
        s.uyar("dis_az_darbe", "Darbeli yükte (f1 " + ts::g(f1_.sayi()) + ") küçük dişlide en az " +
                                   std::to_string(o.z1_min_darbe) + " diş önerilir.");
    if (zb > o.z2_max)
        s.uyar("dis_cok", "Büyük dişli " + ts::g(zb) + " diş; " + std::to_string(o.z2_max) +
                              "'den çok dişte aşınma uzaması zinciri dişten erken atlatır.");
    if (zb / zk > o.i_max)
        s.uyar("oran_buyuk", "Çevrim oranı " + ts::sabit(zb / zk, 2) + "; tek kademede en çok " + ts::g(o.i_max) +
                                 ":1 önerilir.");
    if (beta < o.sarma_min)
        s.uyar("sarma_az", "Küçük dişlide sarma açısı " + ts::sabit(beta, 0) + "°; en az " + ts::g(o.sarma_min) +
                               "° önerilir.");

    Deger f2_ = a["f2"];
    if (f2_.var()) pozitif({{"f2", f2_}});
    else f2_ = dis_katsayisi(zk_);
    s.ekle("f2", "Diş sayısı katsayısı f2", f2_);
    s.ekle("k_sira", "Sıra katsayısı", k_sira);

    const Deger& P0_ = a["P_0"];
    if (f1_.var() && P0_.var()) {
        pozitif({{"f1", f1_}, {"P_0", P0_}});
        double P_c = P * f1_.sayi() * f2_.sayi();
        double P_tasinir = P0_.sayi() * k_sira;
        s.ekle("P_c", "Hesap gücü P_c = P·f1·f2", P_c, "kW");
        s.ekle("P_tasinir", "Taşınabilir güç P_0 · sıra katsayısı", P_tasinir, "kW");
        s.ekle("oran", "Kullanım oranı P_c / taşınabilir", P_c / P_tasinir);
        if (P_c > P_tasinir)
            s.uyar("kapasite_asildi", "Hesap gücü " + ts::sabit(P_c, 2) + " kW, taşınabilir " +
                                          ts::sabit(P_tasinir, 2) + " kW: daha büyük adım ya da çok sıralı zincir seçin.");
    } else {
        std::vector<std::string> eksik;
        if (!f1_.var()) eksik.push_back("uygulama katsayısı f1");
        if (!P0_.var()) eksik.push_back("anma gücü P_0 (tek sıra, 19 diş)");
        s.uyar("kapasite_yok", "Kapasite denetlenmedi — değer yok: " + temel::anahtar_listesi(eksik) + ".");
    }

    Deger FB_ = a["F_B"];
    if (FB_.var()) {
        pozitif({{"F_B", FB_}});
    } else {
        Kopma k = kopma(kayit, sira);
        if (!k.F_B) {
            s.uyar("kopma_yok", std::string(kayit.no) + "-" + std::to_string(sira) +
                                    " için ISO 606 kopma kuvveti pakette yok: üreticinin değerini girin. "
                                    "Statik emniyet hesaplanmadı.");
            return s;
        }
        FB_ = *k.F_B;
        if (!k.not_.empty()) s.uyar("kopma_tahmin", k.not_);
    }

    double kutle;
    if (a.verildi("kutle")) {
        pozitif({{"kutle", a["kutle"]}});
        kutle = a["kutle"].sayi();
    } else if (sira <= 3 && kayit.kutle[static_cast<size_t>(sira - 1)]) {
        kutle = kayit.kutle[static_cast<size_t>(sira - 1)]->second;
        s.uyar("kutle_varsayim",
               "Metre kütlesi katalogdan girilmedi: kaynaklardaki en büyük değer " + ts::g(kutle) + " kg/m alındı.");
    } else {
        kutle = kayit.kutle[0]->second * sira;
        s.uyar("kutle_varsayim", "Metre kütlesi katalogdan girilmedi ve kaynaklarda yok: tek sıranın en büyüğü × " +
                                     std::to_string(sira) + " = " + ts::sabit(kutle, 2) + " kg/m alındı.");
    }

    double darbe = 1.0;
    if (f1_.var()) darbe = f1_.sayi();
    else s.uyar("darbe_yok", "Uygulama katsayısı f1 girilmedi: statik emniyette darbe katsayısı 1 alındı.");

    double F_F = kutle * v * v;
    double F_G = F * darbe + F_F;
    double S = 1000 * FB_.sayi() / F_G;
    s.ekle("F_B", "Kopma kuvveti F_B (ISO 606 en küçük, ya da girilen)", FB_, "kN");
    s.ekle("F_F", "Merkezkaç kuvveti q·v²", F_F, "N");
    s.ekle("F_G", "Toplam zincir kuvveti F·f1 + q·v²", F_G, "N");
    s.ekle("S", "Statik emniyet S = F_B / F_G", S);

    if (!a.verildi("Smin")) {
        s.uyar("smin_yok", "En küçük statik emniyet girilmedi (ISO değer vermez; bir üretici ≥ 7 önerir).");
    } else {
        temel::sayi({{"Smin", a["Smin"]}});
        if (S < a["Smin"].sayi())
            s.uyar("emniyet_az", "Statik emniyet " + ts::sabit(S, 1) + ", en küçük " + ts::g(a["Smin"].sayi()) + ".");
    }
    return s;
}

}  // namespace tesmar_ortak::hesap::zincir
