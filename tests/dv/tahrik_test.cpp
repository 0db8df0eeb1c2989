// Drive sizing: input validation, number text, profiles, load side, sizing
// against hand calculations, checks, motion files and copies, stages.
#include "dv/listeler.h"
#include "dv/ornek.h"
#include "dv/tahrik.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

namespace t = dv::tahrik;
using t::Deger;
constexpr double PI = std::numbers::pi;

std::string hata(auto&& f) {
    try {
        f();
    } catch (const t::TahrikHatasi& e) {
        return e.what();
    }
    return "(hata yok)";
}

Deger girdi(const char* mek, const char* pro, Deger d) {
    return Deger{{"mekanizma", mek}, {"profil", pro}, {"degerler", std::move(d)}};
}

// The self-test's lead-screw record.
Deger vidali() {
    return girdi("vidali_mil", "yamuk",
                 {{"kutle", 200}, {"adim", 2}, {"mil_capi", 50}, {"mil_boyu", 195}, {"yol", 300}, {"sure", 20},
                  {"hizlanma_payi", 0.075}});
}

const t::Denetim* satir(const std::vector<t::Denetim>& l, const std::string& ad) {
    for (const auto& d : l)
        if (d.ad == ad) return &d;
    return nullptr;
}

// ---- Input ---------------------------------------------------------------------------

TEST(TahrikGirdi, EksikVeYanlisDegerlerBirArada) {
    EXPECT_EQ(hata([] { t::degerler(girdi("vidali_mil", "yamuk", Deger::object())); }),
              "Taşınan kütle girilmedi; Vida adımı girilmedi; Mil çapı girilmedi; Mil boyu girilmedi; Hareket yolu "
              "girilmedi; Hareket süresi girilmedi");
    struct Durum {
        const char* anahtar;
        Deger deger;
        std::string ileti;
    };
    const Durum durumlar[] = {
        {"adim", 600, "Vida adımı: 600 mm — 0,1 ile 500 arasında olmalı"},
        {"adim", "2 mm", "Vida adımı: sayı değil ('2 mm')"},
        {"yol", 0, "Hareket yolu: 0 mm — 1,000e-06 ile 1,000e+09 arasında olmalı"},
        {"kutle", "inf", "Taşınan kütle: — kg — 0 ile 1000000 arasında olmalı"},
        {"kutle", true, "Taşınan kütle: sayı değil (True)"},
        {"hizlanma_payi", "0,6", "Hızlanma payı (0,5 = üçgen): 0,6 — 0,001 ile 0,5 arasında olmalı"},
        {"kutle", "1.000,5", "Taşınan kütle: sayı değil ('1.000,5')"},
    };
    for (const Durum& d : durumlar) {
        Deger g = vidali();
        g["degerler"][d.anahtar] = d.deger;
        EXPECT_EQ(hata([&] { t::degerler(g); }), d.ileti) << d.anahtar;
    }
    // Two faults in field order in one message.
    Deger g = vidali();
    g["degerler"].erase("kutle");
    g["degerler"]["adim"] = "x";
    EXPECT_EQ(hata([&] { t::degerler(g); }), "Taşınan kütle girilmedi; Vida adımı: sayı değil ('x')");
    EXPECT_EQ(hata([] { t::degerler(girdi("vandor", "yamuk", {})); }),
              "VANDOR hareketi yalnız kendi dosyasının profiliyle kullanılır");
    EXPECT_EQ(hata([] { t::degerler(Deger{{"profil", "yamuk"}}); }),
              "Tanımsız mekanizma: None (doner, vidali_mil, kayis, vandor)");
}

TEST(TahrikGirdi, OzTestKaydiVeVarsayilanlar) {
    Deger g = vidali();
    g["degerler"]["yabanci"] = "x";  // a key of another mechanism stays out
    g["degerler"]["kutle"] = " 1 000 ";
    const t::Degerler d = t::degerler(g);
    EXPECT_EQ(d.size(), 22u);
    EXPECT_EQ(d.at("kutle"), 1000);
    EXPECT_EQ(d.at("verim_mil"), 90);
    EXPECT_EQ(d.at("mu"), 0.01);
    EXPECT_EQ(d.at("emniyet"), 1.5);
    EXPECT_EQ(d.at("atalet_siniri"), 10);
    EXPECT_EQ(d.count("yabanci"), 0u);
    EXPECT_EQ(t::_sayi(Deger("12,5")), 12.5);
    EXPECT_EQ(t::_sayi(Deger("1,5e3")), 1500);
    EXPECT_FALSE(t::_sayi(Deger("0x10")));
    EXPECT_EQ(t::birim("doner", "hiz"), "d/d");
    EXPECT_EQ(t::birim("kayis", "yol"), "mm");
    EXPECT_EQ(t::birim("vandor", "yol"), "°");
}

TEST(TahrikMetin, Tablo) {
    const std::pair<std::optional<double>, const char*> dort[] = {
        {0.0, "0"},        {std::nullopt, "—"}, {NAN, "—"},          {INFINITY, "—"},       {0.0005, "5,000e-04"},
        {0.000999, "9,990e-04"}, {0.001, "0,001"}, {10000000.0, "1,000e+07"}, {9999999.6, "10000000"},
        {0.99996, "1"},    {999.96, "1000"},    {1.5, "1,5"},        {12.3456, "12,35"},    {123.456, "123,5"},
        {100.0, "100"},    {200, "200"},        {0.25, "0,25"},      {0.00123, "0,0012"},   {-0.25, "-0,25"},
        {-1e7, "-1,000e+07"}, {12345.6, "12346"}};
    for (const auto& [x, beklenen] : dort) EXPECT_EQ(t::metin(x), beklenen) << (x ? *x : -1);
    EXPECT_EQ(t::metin(123.4567, 6), "123,457");
    EXPECT_EQ(t::metin(0.00123, 6), "0,00123");
    EXPECT_EQ(t::metin(0.000001, 6), "1,00000e-06");
    EXPECT_EQ(t::metin(123.4, 2), "123");
    EXPECT_EQ(t::metin(99.7, 2), "100");
    EXPECT_EQ(t::metin(0.0004, 3), "4,00e-04");
}

// ---- Motion profile ----------------------------------------------------------------------

TEST(TahrikProfil, OrnekSayilariVeEklemler) {
    auto sayi = [](const char* pro, Deger d) {
        Deger g = girdi("kayis", pro, d);
        return t::profil(g, [&] {
                   t::Degerler v{{"yol", 100}, {"sure", 1}, {"hizlanma_payi", 0.25}, {"bekleme", 0},
                                 {"hiz", 100}, {"hizlanma_suresi", 2}};
                   for (const auto& [k, x] : d.items()) v[k] = x.get<double>();
                   return v;
               }())
            .t.size();
    };
    EXPECT_EQ(sayi("yamuk", Deger::object()), 1998u);
    EXPECT_EQ(sayi("yamuk", {{"bekleme", 2.0}}), 2000u);
    EXPECT_EQ(sayi("yamuk", {{"hizlanma_payi", 0.5}}), 1332u);
    EXPECT_EQ(sayi("yamuk", {{"hizlanma_payi", 0.5}, {"bekleme", 1.0}}), 1334u);
    EXPECT_EQ(sayi("sabit_hiz", Deger::object()), 1002u);

    const t::Profil p = t::profil(girdi("kayis", "yamuk", {}),
                                  {{"yol", 100}, {"sure", 1}, {"hizlanma_payi", 0.25}, {"bekleme", 2}});
    const double v = 0.1 / 0.75, a = v / 0.25;
    EXPECT_EQ(p.t[665], 0.25);
    EXPECT_EQ(p.t[666], 0.25);
    EXPECT_EQ(p.a[665], a);
    EXPECT_EQ(p.a[666], 0.0);
    EXPECT_NEAR(p.x[1997], 0.1, 1e-15);
    EXPECT_EQ(p.yon[1997], 1.0);
    EXPECT_EQ(p.yon[1998], 0.0);
    EXPECT_EQ(p.t[1999], 3.0);
    EXPECT_EQ(t::_parca(0, 1, 2.9).size(), 2u);
    EXPECT_EQ(t::_parca(0, 1, 0).size(), 2u);
}

// ---- Sizing against hand calculations -------------------------------------------------------

// A rotary motion copy with given torque, speed and acceleration.
Deger kopya(std::vector<double> tork, std::vector<double> hiz, std::vector<double> ivme) {
    Deger z = Deger::array(), m = Deger::object();
    for (size_t i = 0; i < tork.size(); ++i) z.push_back(double(i));
    m["tur"] = "doner";
    m["hiz"] = hiz;
    m["tork"] = tork;
    m["ivme"] = ivme;
    return Deger{{"bicim", "vn-hareket-1"}, {"surtunme", true}, {"adim", 500}, {"zaman", z}, {"motor", m}};
}

TEST(TahrikHesap, SurenVeFrenlenenYukVeDevirler) {
    Deger g = girdi("vandor", "vandor", {{"oran", 10}, {"verim_red", 90}});
    g["hareket"] = kopya({100, -100, 100}, {1, 1, 0}, {0, 0, 0});
    const t::Sonuc s = t::hesapla(g, nullptr);
    ASSERT_EQ(s.dizi.tork_motor.size(), 3u);
    EXPECT_NEAR(s.dizi.tork_motor[0], 11.1111111, 1e-6);
    EXPECT_NEAR(s.dizi.tork_motor[1], -9.0, 1e-12);
    EXPECT_NEAR(s.dizi.tork_motor[2], 11.1111111, 1e-6);  // standing counts as driving

    g["hareket"] = kopya({1, 1}, {10, 10}, {0, 0});
    const t::Sonuc h = t::hesapla(g, nullptr);
    EXPECT_NEAR(h.motor.devir_tepe, 954.93, 0.01);
    EXPECT_NEAR(h.reduktor_cikisi.devir_tepe, 95.49, 0.01);
    EXPECT_EQ(h.yuk.tork_rms, h.reduktor_cikisi.tork_rms);
    EXPECT_EQ(t::rms({0, 2}, {0, 1}, 0), std::sqrt(2.0));
    EXPECT_EQ(t::rms({3, 3}, {0, 1}, 5), 0.0);
    EXPECT_EQ(t::rms({-4, 3}, {0, 1}, 1), 4 > 3 ? 3.0 : 4.0);
}

// Own case: lead screw, trapezoid, servo with known inertia, gearbox 5:1.
// Torque, RMS, peak power and inertia ratio against the textbook formulas.
TEST(TahrikHesap, VidaliMilDersKitabiFormulleri) {
    const double m = 100, lead = 0.010, eta_s = 0.9, mu = 0.1, S = 0.2, T = 1.0, p = 0.25, i = 5, eta_r = 0.95;
    const double Jm = 2e-4, Jred = 1e-5, D = 0.02, L = 1.0;
    Deger g = girdi("vidali_mil", "yamuk",
                    {{"kutle", m}, {"adim", "10"}, {"verim_mil", "90"}, {"mu", "0,1"}, {"mil_capi", 20},
                     {"mil_boyu", 1000}, {"yol", 200}, {"sure", 1}, {"oran", 5}, {"verim_red", 95},
                     {"J_red", 1e-5}});
    const Deger motor{{"tur", "servo_motor"},
                      {"degerler", {{"J", Jm}, {"M_anma", 1.0}, {"M_maks", 3.0}, {"n_maks", 6000}}}};
    const t::Sonuc s = t::hesapla(g, &motor);

    const double r = lead / (2 * PI);
    const double Jdon = 7850 * PI * std::pow(D / 2, 4) / 2 * L;
    const double ta = p * T, v = S / (T - ta), a = v / ta;
    const double Ff = m * 9.80665 * mu;
    // Load torque at the screw, per phase, efficiency by power direction.
    auto vida = [&](double F, double acc) {
        const double q = F * r;
        return (q >= 0 ? q / eta_s : q * eta_s) + Jdon * acc / r;
    };
    const double t_hiz = vida(m * a + Ff, a), t_sabit = vida(Ff, 0), t_yav = vida(-m * a + Ff, -a);
    const double Jkatli = Jm + Jred;
    auto motor_t = [&](double tau, double acc) {
        return (tau >= 0 ? tau / (i * eta_r) : tau * eta_r / i) + Jkatli * i * acc / r;
    };
    const double m_hiz = motor_t(t_hiz, a), m_sabit = motor_t(t_sabit, 0), m_yav = motor_t(t_yav, -a);
    const double rms_beklenen =
        std::sqrt((m_hiz * m_hiz * ta + m_sabit * m_sabit * (T - 2 * ta) + m_yav * m_yav * ta) / T);
    const double n_max = v / r * i * 60 / (2 * PI);
    EXPECT_NEAR(s.motor.tork_tepe, std::max(std::abs(m_hiz), std::abs(m_yav)), 1e-9);
    EXPECT_NEAR(s.motor.tork_rms, rms_beklenen, 1e-9);
    EXPECT_NEAR(s.motor.devir_tepe, n_max, 1e-6);
    EXPECT_NEAR(s.motor.guc_tepe, std::abs(m_hiz) * v / r * i, 1e-6);
    const double J2 = m * r * r + Jdon;
    EXPECT_NEAR(*s.atalet.yuk_en_buyuk, J2, 1e-15);
    EXPECT_NEAR(*s.atalet.oran_en_buyuk, (J2 / (i * i) + Jred) / Jm, 1e-9);
    // Mean speed of the trapezoid: stroke over cycle time.
    EXPECT_NEAR(s.motor.devir_ortalama, S / T / r * i * 60 / (2 * PI), 1e-6);
    // Servo checks with S = 1.5: RMS × S against 1 Nm, peak against 3 Nm.
    ASSERT_EQ(s.denetimler.size(), 4u);
    EXPECT_EQ(s.denetimler[0].durum, rms_beklenen * 1.5 <= 1.0 ? "uygun" : "asildi");
    EXPECT_EQ(s.denetimler[3].ad, "Atalet oranı (en büyük)");
}

TEST(TahrikHesap, ServoAsenkronVeKatalogRedukturSatirlari) {
    Deger g = girdi("doner", "yamuk", {{"J_yuk", 1}, {"yol", 360}, {"sure", 1}});
    Deger servo{{"tur", "servo_motor"}, {"degerler", {{"M_anma", 100}, {"M_maks", 0}}}};
    auto s = t::hesapla(g, &servo);
    EXPECT_EQ(s.denetimler[1].durum, "asildi");  // a stored 0 is a limit like any other
    EXPECT_EQ(s.denetimler[2].aciklama, "izin verilen en büyük devirle");
    EXPECT_EQ(s.denetimler[2].durum, "deger_yok");
    EXPECT_EQ(s.denetimler[3].ad, "Atalet oranı");
    EXPECT_EQ(s.denetimler[3].aciklama, "motor ataleti (J) katalogda yok");

    Deger as{{"tur", "asenkron_motor"}, {"degerler", {{"M_anma", "0,0012"}, {"J", 0.01}}}};
    s = t::hesapla(g, &as);
    ASSERT_EQ(s.denetimler.size(), 4u);
    EXPECT_EQ(s.denetimler[1].aciklama, "1,5 × anma torku (sürücünün kısa süreli aşırı yükü)");
    EXPECT_EQ(s.denetimler[3].durum, "bilgi");

    g["reduktor_kaydi"] = Deger{{"siparis_no", "R-1"}, {"degerler", {{"oran", "12,5"}, {"verim", 95}}}};
    s = t::hesapla(g, nullptr);
    EXPECT_EQ(s.reduktor.oran, 12.5);
    EXPECT_EQ(s.reduktor.verim, 0.95);
    ASSERT_EQ(s.denetimler.size(), 4u);
    EXPECT_EQ(s.denetimler[0].ad, "Motor");
    EXPECT_EQ(s.denetimler[3].aciklama, "katalogda değer yok");
    EXPECT_EQ(t::genel_durum(s), "deger_yok");

    // Catalogue values that would give inf or NaN are refused by name.
    const std::pair<Deger, std::string> bozuk[] = {
        {{{"oran", 0.8}}, "Redüktör kaydında oran yok ya da 1'den küçük (R-1)"},
        {{{"oran", 10}, {"verim", 0}}, "Redüktör kaydında verim sıfır ya da sıfırdan küçük (0) (R-1)"},
        {{{"oran", "nan"}}, "Redüktör kaydında oran sonlu bir sayı değil ('nan') (R-1)"},
        {{{"oran", 10}, {"J", "inf"}}, "Redüktör kaydında J sonlu bir sayı değil ('inf') (R-1)"},
    };
    for (const auto& [d, ileti] : bozuk) {
        g["reduktor_kaydi"]["degerler"] = d;
        EXPECT_EQ(hata([&] { t::hesapla(g, nullptr); }), ileti);
    }
    g["reduktor_kaydi"] = Deger{{"degerler", Deger::object()}};
    EXPECT_EQ(hata([&] { t::hesapla(g, nullptr); }), "Redüktör kaydında oran yok ya da 1'den küçük (?)");
}

// ---- Motion files ------------------------------------------------------------------------------

class HareketDosyasi : public ::testing::Test {
protected:
    QTemporaryDir dizin;
    QString yaz(const std::string& icerik) {
        const QString yol = dizin.filePath(QStringLiteral("m%1_hareket.json").arg(++n));
        QFile f(yol);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray::fromStdString(icerik));
        return yol;
    }
    int n = 0;
};

TEST_F(HareketDosyasi, OkumaReddiSirayla) {
    const std::string motor = R"("motorlar": [{"no": 1, "tur": "doner", "hiz": [1, 1], "tork": [1, 1]}])";
    const std::pair<std::string, std::string> durumlar[] = {
        {"[1]", "VANDOR hareket özeti değil (biçim None; beklenen vn-hareket-1)"},
        {"{\"bicim\": \"VN-HAREKET-1\"}", "VANDOR hareket özeti değil (biçim 'VN-HAREKET-1'; beklenen vn-hareket-1)"},
        {"\xEF\xBB\xBF{\"bicim\": \"vn-hareket-1\"}", "Hareket dosyası JSON değil (bozuk ya da başka bir dosya)"},
        {"{\"bicim\": \"vn-hareket-2\"}", "Daha yeni bir hareket biçimi (vn-hareket-2): TESMAR DRAVON'i güncelleyin"},
        {"{\"bicim\": \"vn-hareket-0\"}",
         "Eski bir hareket biçimi (vn-hareket-0): VANDOR'un güncel sürümüyle hareket özetini yeniden yazın"},
        {"{\"bicim\": \"vn-hareket-1\", \"zaman\": []}", "Hareket dosyasında 'zaman' dizisi yok"},
        {"{\"bicim\": \"vn-hareket-1\xff\"}", "Hareket dosyası JSON değil (bozuk ya da başka bir dosya)"},
        {"{\"bicim\": \"vn-hareket-1\", \"zaman\": [0]}", "Hareket dosyasında zaman dizisi artan değil"},
        {"{\"bicim\": \"vn-hareket-1\", \"zaman\": [0, 0.1, 0.1, 0.2]}", "Hareket dosyasında zaman dizisi artan değil"},
        {"{\"bicim\": \"vn-hareket-1\", \"zaman\": [0, Infinity]}",
         "Hareket dosyasında 'zaman' dizisinde sonlu olmayan değer var"},
        {"{\"bicim\": \"vn-hareket-1\", \"zaman\": [0, null]}",
         "Hareket dosyasında 'zaman' dizisinde boş (belirsiz) değer var"},
        {"{\"bicim\": \"vn-hareket-1\", \"zaman\": [0, 1]}", "Hareket dosyasında motor yok"},
        {"{\"bicim\": \"vn-hareket-1\", \"zaman\": [\"0\", \" 1e-1 \"], \"motorlar\": [5]}", "(hata yok)"},
        {"{\"bicim\": \"vn-hareket-1\", \"zaman\": [0, 1], " + motor + "}", "(hata yok)"},
    };
    for (const auto& [icerik, ileti] : durumlar) EXPECT_EQ(hata([&] { t::hareket_oku(yaz(icerik)); }), ileti) << icerik;
    EXPECT_EQ(hata([&] { t::hareket_oku(dizin.filePath("yok.json")); }).rfind("Hareket dosyası açılamadı: ", 0), 0u);
}

TEST_F(HareketDosyasi, MotorSecimiKopyaVeUctanUcaHesap) {
    const std::string icerik = R"({"bicim": "vn-hareket-1", "program": "VANDOR", "cevrim": "noktadan_noktaya",
        "zaman": [0, 0.5, 1.0], "motorlar": [
        {"no": 1, "tanitma": " -M1 ", "tur": "doner", "hiz": [0, 2, 0], "tork": [4, 6, NaN]},
        {"no": 2, "tanitma": "-M2", "tur": "doner", "hiz": [0, 2, 0], "tork": [4, 6, 2], "ivme": [4, null, -4],
         "atalet": [0.1, null, 0.1]},
        {"no": 3, "tanitma": "-M2", "tur": "dogrusal", "hiz": [0, 0.1, 0], "kuvvet": [100, 50, -100],
         "kutle": [10, 10, 10], "kesin": false}]})";
    const QString yol = yaz(icerik);
    QByteArray baytlar;
    const Deger veri = t::hareket_oku(yol, &baytlar);
    EXPECT_EQ(t::hareket_motoru(veri, QStringLiteral("-M1"))["no"], 1);
    EXPECT_EQ(hata([&] { t::hareket_motoru(veri, QStringLiteral("-M2")); }),
              "Hareket dosyasında 3 motor var, tanıtması -M2 olan yok — motoru seçin");
    EXPECT_EQ(hata([&] { t::hareket_motoru(veri); }), "Hareket dosyasında 3 motor var — motoru seçin");
    const Deger iki = 2.0, dokuz = 9;
    EXPECT_EQ(t::hareket_motoru(veri, QStringLiteral("-M1"), &iki)["no"], 2);
    EXPECT_EQ(hata([&] { t::hareket_motoru(veri, QStringLiteral("-M1"), &dokuz); }),
              "Hareket dosyasında 9 numaralı motor yok");
    // A NaN torque would leave the load undefined: refused by name.
    EXPECT_EQ(hata([&] { t::hareket_kopyasi(veri, veri["motorlar"][0], yol, &baytlar); }),
              "Hareket dosyasında 'tork' dizisinde sonlu olmayan değer var");
    EXPECT_EQ(hata([&] { t::hareket_kopyasi(veri, veri["motorlar"][2]); }).rfind("Motor yükü belirsiz", 0), 0u);

    const Deger h = t::hareket_kopyasi(veri, veri["motorlar"][1], yol, &baytlar);
    std::vector<std::string> anahtarlar;
    for (const auto& [k, v] : h.items()) anahtarlar.push_back(k);
    EXPECT_EQ(anahtarlar, (std::vector<std::string>{"bicim", "kaynak", "cevrim", "surtunme", "serbest", "adim",
                                                    "zaman", "motor"}));
    EXPECT_EQ(h["kaynak"]["dosya"], yol.section(u'/', -1).toStdString());
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(h["kaynak"]["sha256"],
              QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256).toHex().toStdString());
    EXPECT_EQ(h["adim"], 2);
    EXPECT_TRUE(h["motor"]["ivme"][1].is_null());
    EXPECT_EQ(t::hareket_uyarilari(h),
              (std::vector<std::string>{"Hareket dosyasında 2 zaman adımı var (180'den az): RMS ve tepe tork kaba olabilir",
                                        "VANDOR modelinde sürtünme yok: gerçek tork daha büyük olabilir (emniyet katsayısı)"}));

    // The copy drives a sizing end to end; the ivme with a gap is replaced
    // by the derivative of the speed, the dwell adds one sample.
    Deger g = girdi("vandor", "vandor", {{"bekleme", "1,5"}, {"oran", 2}});
    g["hareket"] = h;
    const Deger motor{{"tur", "servo_motor"}, {"degerler", {{"J", 0.01}, {"M_anma", 5}, {"M_maks", 9}, {"n_maks", 3000}}}};
    const t::Sonuc s = t::hesapla(g, &motor);
    ASSERT_EQ(s.dizi.t.size(), 4u);
    EXPECT_EQ(s.dizi.t[3], 2.5);
    EXPECT_EQ(s.dizi.tork_yuk, (std::vector<double>{4, 6, 2, 2}));
    const t::Yuk y = t::_vandor_yuku(g, t::degerler(g));
    EXPECT_EQ(y.a2, (std::vector<double>{4, 0, -4, 0}));
    EXPECT_TRUE(std::isnan(y.J2[1]));
    EXPECT_EQ(*s.atalet.yuk_en_buyuk, 0.1);
    EXPECT_EQ(s.uyarilar.size(), 2u);
    EXPECT_NEAR(s.motor.devir_tepe, 2 * 2 * 60 / (2 * PI), 1e-9);

    // Copies edited by hand: one sample, a missing copy.
    g["hareket"]["zaman"] = Deger::array({0.0});
    EXPECT_EQ(hata([&] { t::hesapla(g, nullptr); }),
              "Hareket kopyasında tek zaman örneği var: en az iki örnek gerekir");
    g.erase("hareket");
    EXPECT_EQ(hata([&] { t::hesapla(g, nullptr); }), "VANDOR hareketi alınmadı (\"VANDOR hareketini al…\")");
}

TEST(TahrikVandor, DogrusalMotorYaricapVeVerim) {
    Deger h = kopya({0, 0, 0}, {1, 0, -1}, {0, 0, 0});
    h["motor"]["tur"] = "dogrusal";
    h["motor"]["kuvvet"] = Deger::array({100.0, 100.0, -100.0});
    h["motor"].erase("tork");
    Deger g = girdi("vandor", "vandor", {{"adim", 10}, {"kasnak_capi", 50}});
    g["hareket"] = h;
    t::Yuk y = t::_vandor_yuku(g, t::degerler(g));
    const double r = 0.01 / (2 * PI);
    EXPECT_EQ(*y.r, r);
    EXPECT_NEAR(y.tau2[0], 100 * r / 0.9, 1e-15);
    EXPECT_NEAR(y.tau2[1], 100 * r / 0.9, 1e-15);
    EXPECT_NEAR(y.tau2[2], -100 * r / 0.9, 1e-15);
    EXPECT_TRUE(std::isnan(y.J2[0]));
    g["degerler"] = Deger{{"kasnak_capi", 50}};
    EXPECT_EQ(*t::_vandor_yuku(g, t::degerler(g)).r, 0.025);
    g["degerler"] = Deger::object();
    EXPECT_EQ(hata([&] { t::_vandor_yuku(g, t::degerler(g)); }),
              "Doğrusal motor: vida adımı ya da kasnak / pinyon çapı girin (motor miline çevirmek için)");
}

// ---- Transmission stage ----------------------------------------------------------------------------

TEST(TahrikKademe, DegerOkumaVeSiraSayisi) {
    using H = tesmar_ortak::hesap::temel::Deger;
    EXPECT_EQ(t::_kk_degeri(Deger("12,5")), H(12.5));
    EXPECT_EQ(t::_kk_degeri(Deger(" 7 ")), H(7.0));
    EXPECT_EQ(t::_kk_degeri(Deger("1500 / 1400")), H::liste({1500.0, 1400.0}));
    EXPECT_EQ(t::_kk_degeri(Deger("1,5/2")), H::liste({1.5, 2.0}));
    EXPECT_EQ(t::_kk_degeri(Deger("SPA")), H("SPA"));
    EXPECT_EQ(t::_kk_degeri(Deger("1 / 2 / 3")), H("1 / 2 / 3"));
    EXPECT_EQ(t::_kk_degeri(Deger("1 000")), H("1 000"));
    EXPECT_EQ(t::_kk_degeri(Deger("islah / nitrur")), H("islah / nitrur"));
    EXPECT_EQ(t::_kk_degeri(Deger::array({1, "2,5"})), H::liste({1, 2.5}));
    const std::pair<Deger, int> siralar[] = {{Deger(), 1}, {"0", 1}, {"-2", 1}, {"abc", 1}, {"2", 2},
                                             {2.0, 2},     {"2,9", 2}, {"3", 3}};
    for (const auto& [v, n] : siralar) EXPECT_EQ(t::_sira(Deger{{"sira", v}}), n) << v.dump();
    EXPECT_EQ(t::_sira(Deger::object()), 1);
    const auto triger = t::kademe_alanlari("triger");
    EXPECT_EQ(triger.size(), 12u);
    EXPECT_EQ(triger[9].anahtar, "genislik");
    EXPECT_EQ(t::kademe_alanlari("disli").size(), 24u);
    EXPECT_EQ(t::kademe_alanlari("zincir").size(), 15u);
    EXPECT_EQ(t::kademe_alanlari("v_kayis").size(), 15u);
}

t::Sonuc kademe_sonucu(double T, double n, double tepe, double ik = 1) {
    t::Sonuc s;
    s.reduktor_cikisi = {T, tepe, n};
    s.kademe.oran = ik;
    return s;
}

TEST(TahrikKademe, ZincirSatirlariVeTepeEmniyeti) {
    tesmar_ortak::hesap::temel::Sonuc z;
    z.ekle("v", "v", 2.0);
    z.ekle("yaglama", "y", "damla");
    z.ekle("d1", "d1", 77.159);
    z.ekle("S", "S", 9.0);
    z.ekle("F_B", "F_B", 17.8);
    z.ekle("F_F", "F_F", 10.0);
    const auto satirlar = t::_zincir_satirlari(z, {}, {10, 50, 1000});
    ASSERT_EQ(satirlar.size(), 4u);
    EXPECT_EQ(satirlar[0].ad, "Zincir kapasitesi");
    EXPECT_NEAR(*satirlar[3].deger, 13.63, 0.005);
    EXPECT_EQ(satirlar[3].aciklama, "tepe kuvvet, f1'siz; en küçük emniyet girilmedi");
    const auto smin = t::_zincir_satirlari(z, {{"Smin", 10.0}}, {10, 50, 1000});
    EXPECT_EQ(smin[2].durum, "asildi");
    EXPECT_EQ(smin[3].durum, "uygun");
}

TEST(TahrikKademe, KayisZincirDisliVeHatalar) {
    const t::Sonuc s = kademe_sonucu(10, 1500, 20, 2);
    Deger kk{{"tur", "v_kayis"},
             {"degerler", {{"kesit", "SPA"}, {"d1", "90"}, {"d2", "180"}, {"C", "400"}, {"uretici", "X"},
                           {"siparis_no", ""}}}};
    auto k = t::kademe_kapasitesi(s, kk);
    EXPECT_EQ(k.satirlar[0].ad, "Kademe: iletilen güç");
    EXPECT_NEAR(*k.satirlar[0].deger, 1.5708, 1e-4);
    EXPECT_EQ(k.satirlar[0].aciklama, "RMS tork × en büyük devir");
    EXPECT_EQ(k.satirlar[1].ad, "Kayış sayısı");
    EXPECT_EQ(satir(k.satirlar, "Küçük kasnak hesap çapı")->durum, "uygun");
    EXPECT_EQ(satir(k.satirlar, "Kayış hızı")->aciklama, "sarılı dar kayış");
    for (const auto& r : k.satirlar) EXPECT_TRUE(r.kademe);
    kk["degerler"]["d1"] = "85";
    kk["degerler"]["P"] = "0,75";
    k = t::kademe_kapasitesi(s, kk);
    EXPECT_EQ(*k.satirlar[0].deger, 0.75);
    EXPECT_EQ(k.satirlar[0].aciklama, "girilen");
    EXPECT_EQ(satir(k.satirlar, "Küçük kasnak hesap çapı")->durum, "asildi");

    Deger zincir{{"tur", "zincir"},
                 {"degerler", {{"zincir_no", "16B"}, {"sira", "2"}, {"z1", "19"}, {"z2", "38"}, {"X", "120"},
                               {"C", "700"}, {"f1", "1,2"}, {"P_0", "20"}}}};
    k = t::kademe_kapasitesi(s, zincir);
    EXPECT_EQ(k.satirlar[1].ad, "Kademe: eksen aralığı (bakla sayısından)");
    EXPECT_NE(satir(k.satirlar, "Zincir: hesap gücü / taşınabilir"), nullptr);
    t::Sonuc tam = s;
    tam.denetimler = k.satirlar;
    EXPECT_EQ(t::kademe_ozeti(tam, zincir).rfind("Zincir 16B-2, kullanım ", 0), 0u);

    Deger disli{{"tur", "disli"},
                {"degerler", {{"mn", "2"}, {"z1", "20"}, {"z2", "61"}, {"b", "20"}, {"sigma_Hlim", "1500"},
                              {"sigma_Flim", "430"}, {"malzeme", "sementasyon"}, {"KA", "1"}, {"KHb", "1,2"},
                              {"KHa", "1"}, {"kalite", "6"}, {"SHmin", "1"}}}};
    const t::Sonuc s3 = kademe_sonucu(10, 1500, 20, 3);
    k = t::kademe_kapasitesi(s3, disli);
    ASSERT_EQ(k.satirlar.size(), 5u);
    EXPECT_EQ(k.satirlar[0].ad, "Dişli çukurlaşma emniyeti H1");
    EXPECT_NE(k.satirlar[0].durum, "bilgi");
    EXPECT_EQ(k.satirlar[2].durum, "bilgi");
    EXPECT_EQ(k.satirlar[4].deger, 2.0);
    EXPECT_EQ(k.uyarilar.back(), "Aktarma kademesi: kapasite girdisinin oranı 3,05, kademe oranı 3 — biri düzeltilmeli");
    tam = s3;
    tam.denetimler = k.satirlar;
    EXPECT_EQ(t::kademe_ozeti(tam, disli).rfind("Dişli m 2 · z 20 / 61, S_H ", 0), 0u);

    EXPECT_EQ(hata([&] { t::kademe_kapasitesi(s, Deger{{"tur", "kayis"}}); }),
              "Aktarma kademesi türü tanınmıyor (V kayış, Triger kayış, Dişli (düz / helis), Zincir)");
    EXPECT_EQ(hata([&] { t::kademe_kapasitesi(kademe_sonucu(10, 0, 1), kk); }),
              "Aktarma kademesi: kademe girişinde tork ya da devir yok");
    Deger n1 = kk;
    n1["degerler"]["n1"] = "100";
    EXPECT_NE(hata([&] { t::kademe_kapasitesi(s, n1); }).find("Aktarma kademesi (V kayış): girdi eksik ya da yanlış ("),
              std::string::npos);
    disli["degerler"].erase("mn");
    EXPECT_EQ(hata([&] { t::kademe_kapasitesi(s3, disli); }),
              "Aktarma kademesi (Dişli (düz / helis)): girdi eksik ya da yanlış ('mn')");
    EXPECT_EQ(t::kademe_ozeti(s, Deger::object()), "");
    EXPECT_EQ(t::kademe_ozeti(s, Deger{{"tur", "zincir"}}), "Zincir -1 — Uygun");
    EXPECT_EQ(t::kademe_ozeti(s, Deger{{"tur", "v_kayis"}}), "V kayış — Uygun");
}

// ---- Project check ---------------------------------------------------------------------------------

TEST(TahrikProje, DenetimSirasiVeIliski) {
    dv::model::Proje p = dv::ornek::ornek_proje();
    const Deger iyi = girdi("doner", "yamuk", {{"J_yuk", 0.01}, {"yol", 90}, {"sure", 1}});
    p.tahrik_yaz(QStringLiteral("-M2"), iyi);
    p.tahrik_yaz(QStringLiteral("-M10"), girdi("doner", "yamuk", Deger::object()));
    Deger kademeli = iyi;
    kademeli["degerler"]["kademe_orani"] = 2;
    kademeli["kademe_kapasite"] = Deger{{"tur", "v_kayis"},
                                        {"degerler", {{"kesit", "SPA"}, {"d1", "80"}, {"d2", "160"}, {"C", "400"}}}};
    p.tahrik_yaz(QStringLiteral("-A1"), kademeli);
    const auto l = t::denetim(p);
    ASSERT_GE(l.size(), 3u);
    EXPECT_TRUE(l[0].second.startsWith(QStringLiteral("Tahrik -A1: aşıldı — Küçük kasnak hesap çapı 80 < 90 mm")))
        << l[0].second.toStdString();
    EXPECT_TRUE(l[1].second.startsWith(QStringLiteral("Tahrik -A1: denetlenemedi — Motor (cihaza servo")));
    EXPECT_EQ(l[2].second, QStringLiteral("Tahrik -M10: girdi hatası — Yük ataleti (redüktör çıkışında) girilmedi; "
                                          "Hareket yolu girilmedi; Hareket süresi girilmedi"));
    EXPECT_EQ(l[2].first, QStringLiteral("uyarı"));
    EXPECT_TRUE(t::proje_hesabi(p, QStringLiteral("-M2")).has_value());
    EXPECT_FALSE(t::proje_hesabi(p, QStringLiteral("-X9")).has_value());
    EXPECT_FALSE(t::motor_mu(p, QString()));
}

}  // namespace

namespace {

// Load side of the linear mechanisms against worked values.
TEST(TahrikYuk, DogrusalMekanizmalarIslenmisOrnekler) {
    // Triangle, 2 s, 500 mm: a = 0.5 m/s² on the first segment.
    Deger vida = girdi("vidali_mil", "yamuk",
                       {{"kutle", 100}, {"adim", 10}, {"mil_capi", 20}, {"mil_boyu", 1000}, {"yol", 500},
                        {"sure", 2}, {"hizlanma_payi", 0.5}, {"bekleme", 1}});
    t::Yuk y = t::yuk_tarafi(vida, t::degerler(vida));
    EXPECT_NEAR(*y.r, 1.5915494e-3, 1e-10);
    EXPECT_NEAR(y.a2[0], 314.159265, 1e-6);
    EXPECT_NEAR(y.tau2[0], 0.1444996, 1e-7);
    EXPECT_NEAR(y.J2[0], 3.7661047e-4, 1e-11);
    vida["degerler"]["egim"] = 90;
    y = t::yuk_tarafi(vida, t::degerler(vida));
    EXPECT_EQ(y.yon.back(), 0.0);  // at rest in the dwell: the screw holds the load
    EXPECT_NEAR(y.tau2.back(), 1.7341965, 1e-7);

    Deger kayis = girdi("kayis", "yamuk",
                        {{"kutle", 50}, {"kasnak_capi", 100}, {"J_kasnak", 0.001}, {"yol", 2000}, {"sure", 2},
                         {"hizlanma_payi", 0.5}});
    y = t::yuk_tarafi(kayis, t::degerler(kayis));
    EXPECT_NEAR(y.a2.back(), -40.0, 1e-12);
    EXPECT_NEAR(y.tau2.back(), -4.5570921, 1e-7);
    EXPECT_NEAR(y.J2[0], 0.126, 1e-15);

    Deger doner = girdi("doner", "yamuk", {{"J_yuk", 0.5}, {"M_surtunme", 2}, {"yol", 360}, {"sure", 1}});
    y = t::yuk_tarafi(doner, t::degerler(doner));
    EXPECT_FALSE(y.r);
    EXPECT_NEAR(y.tau2[0], 0.5 * y.a2[0] + 2, 1e-12);
    EXPECT_EQ(t::alanlar(girdi("vandor", "vandor", {})).size(), 15u);
}

TEST(TahrikListe, SatirlarSiraVeNotlar) {
    dv::model::Proje p = dv::ornek::ornek_proje();
    const Deger iyi = girdi("doner", "yamuk", {{"J_yuk", 0.01}, {"yol", 90}, {"sure", 1}});
    Deger dahil = iyi;
    dahil["reduktor_dahil"] = true;
    p.tahrik_yaz(QStringLiteral("-M10"), dahil);
    Deger kademeli = iyi;
    kademeli["degerler"]["kademe_orani"] = "2,5";
    kademeli["reduktor_kaydi"] = Deger{{"tur", "reduktor"}, {"siparis_no", "2RS-40"}, {"degerler", {{"oran", 10}}}};
    kademeli["reduktor_dahil"] = true;
    p.tahrik_yaz(QStringLiteral("-M2"), kademeli);
    Deger bozuk = iyi;
    bozuk["reduktor_kaydi"] = Deger{{"siparis_no", "X"}};
    p.tahrik_yaz(QStringLiteral("-M3"), bozuk);
    const dv::listeler::Liste l = dv::listeler::tahrik_listesi(p);
    ASSERT_EQ(l.satirlar.size(), 3u);
    auto hucre = [&](size_t r, size_t c) { return std::get<QString>(l.satirlar[r][c]).toStdString(); };
    EXPECT_EQ(hucre(0, 0), "-M2");
    EXPECT_EQ(hucre(0, 2), "i = 10, 2RS-40 × kademe 2,5");
    EXPECT_EQ(hucre(1, 0), "-M3");
    EXPECT_EQ(hucre(1, 8), "Girdi hatası");
    EXPECT_EQ(hucre(1, 9), "Redüktör kaydında oran yok ya da 1'den küçük (X)");
    EXPECT_EQ(hucre(1, 2), "");
    EXPECT_EQ(hucre(2, 2), "i = 1 (motora dahil)");
    EXPECT_EQ(hucre(2, 1), "Döner yük (tabla, mil)");
    EXPECT_EQ(hucre(2, 7), "—");
    EXPECT_EQ(hucre(2, 8), "Değer eksik");
    EXPECT_EQ(hucre(2, 9), "değer yok: Motor");
    EXPECT_EQ(dv::listeler::tahrik_listesi(dv::ornek::ornek_proje()).satirlar.size(), 0u);
}

}  // namespace
