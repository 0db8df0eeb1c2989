// PLC programs: names, variables, conditions, check, Structured Text,
// PLCopen XML, the steps list and the PLC table writer.
#include "dv/plc.h"

#include "dv/ag.h"
#include "dv/listeler.h"
#include "dv/ornek.h"
#include "listeler_yapi.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace listeler_test;
namespace plc = dv::plc;
using plc::PlcHatasi;

// -A1: I0.0 on -S1 "Start", I0.1 on -S2 "Stop", Q0.0 on -K1 "Motor", Q0.1
// and IW64 unconnected.
struct PlcYapi : Yapi {
    PlcYapi() {
        p.ad = q("Deneme");
        sembol(1, "PLC_G", "-A1", 1, 1, 100, Deger{{"U", "I0.0"}});
        sembol(2, "PLC_G", "-A1", 2, 1, 100, Deger{{"U", "I0.1"}});
        sembol(3, "PLC_C", "-A1", 3, 1, 100, Deger{{"A", "Q0.0"}});
        sembol(4, "PLC_C", "-A1", 4, 1, 100, Deger{{"A", "Q0.1"}});
        sembol(5, "PLC_AG", "-A1", 5, 1, 100, Deger{{"U", "IW64"}});
        sembol(10, "BUTON_NO", "-S1", 1, 1, 50);
        sembol(11, "BUTON_NO", "-S2", 2, 1, 50);
        sembol(12, "KONTAK_NO", "-K1", 3, 1, 50);
        cihaz("-S1", {{"aciklama", "Start"}});
        cihaz("-S2", {{"aciklama", "Stop"}});
        cihaz("-K1", {{"aciklama", "Motor"}});
        tel(20, S(1, "U"), S(10, "U"));
        tel(21, S(2, "U"), S(11, "U"));
        tel(22, S(3, "A"), S(12, "U"));
    }
    plc::Degiskenler dgs() const { return plc::degiskenler(p, q("-A1")); }
    void tablo(Deger adimlar, const char* sifirlama = "") {
        Deger t = {{"adimlar", adimlar}, {"sifirlama", sifirlama}, {"adlar", Deger::object()}};
        p.plc["-A1"] = t;
    }
    void ornek_tablo() {
        tablo(Deger::array({
                  Deger{{"no", 10}, {"ad", "Bekle"}, {"kosul", "I0.0 AND NOT I0.1"}, {"sonraki", 20},
                        {"cikislar", Deger::array()}, {"sure", 0.0}},
                  Deger{{"no", 20}, {"ad", "Çalış"}, {"kosul", "I0.1"}, {"sonraki", 10},
                        {"cikislar", Deger::array({"Q0.0"})}, {"sure", 2.5}},
              }),
              "I0.1");
    }
};

QString hata_metni(const std::function<void()>& f) {
    try {
        f();
    } catch (const PlcHatasi& e) {
        return QString::fromStdString(e.mesaj());
    }
    return q("(hata yok)");
}

// Findings as "severity: message" lines, for readable failures.
std::string iletiler(const dv::ag::Bulgular& b) {
    QStringList l;
    for (const auto& x : b) l << x.onem + q(": ") + x.ileti;
    return l.join(u'\n').toStdString();
}
std::string satirlar(const QStringList& l) { return l.join(u'\n').toStdString(); }

// ---- Names -------------------------------------------------------------------------------

TEST(PlcAdlari, DegiskenAdiOnerisi) {
    struct D {
        const char *aciklama, *cihaz, *adres, *kanal, *oneri;
    };
    const D durumlar[] = {
        {"Motor çalışıyor geri bildirimi", "-K1", "I0.4", "I", "MotorCalisiyorGeriBildirimi_K1"},
        {"", "-K1", "I0.4", "I", "K1_I0_4"},
        {"", "", "I0.4", "I", "I0_4"},
        {"silindir ileri", "-1Y1", "Q0.0", "Q", "SilindirIleri_1Y1"},
        {"Basınç sensörü (bar)", "=M01-B3", "IW66", "IW", "BasincSensoruBar_M01_B3"},
        {"ısıtıcı açık", "", "Q2.1", "Q", "IsiticiAcik"},
        {"PLC hazır", "", "I0.0", "I", "PLCHazir"},
        {"start_stop", "-S3", "I0.6", "I", "StartStop_S3"},
        {"café au lait", "-K2", "I0.5", "I", "CafAuLait_K2"},
        {"24V besleme var", "-F1", "I1.0", "I", "I_24VBeslemeVar_F1"},
        {"3 numaralı kapı", "", "I0.2", "I", "I_3NumaraliKapi"},
        {"", "1", "I0.0", "I", "I_1_I0_0"},
        {"   ", "-S2", "I0.1", "I", "S2_I0_1"},
        {"", "", "IW64", "IW", "IW64"},
        {"", "", "", "I", ""},
        {"ileri", "-S1", "I0.0", "I", "Ileri_S1"},
    };
    for (const D& d : durumlar)
        EXPECT_EQ(plc::degisken_adi(q(d.aciklama), q(d.cihaz), q(d.adres), q(d.kanal)), q(d.oneri)) << d.aciklama;
    EXPECT_EQ(plc::_sade(q("__a__b__")), q("a_b"));
    EXPECT_EQ(plc::_sade(q("Şalter ÜST")), q("Salter_UST"));
    EXPECT_EQ(plc::_sade(q("=M01-K1")), q("M01_K1"));
    EXPECT_EQ(plc::_sade(q("é")), q(""));
}

TEST(PlcAdlari, KimlikKurali) {
    const QString harf = q("izinsiz harf (yalnız A–Z, a–z, 0–9, _; Türkçe harf olmaz) ya da rakamla başlıyor");
    const QString iki = q("art arda iki alt çizgi"), son = q("alt çizgiyle bitiyor");
    const std::vector<std::pair<const char*, QStringList>> durumlar{
        {"Tank_1", {}},
        {"3Tank", {harf}},
        {"Çıkış", {harf}},
        {"Tank__1", {iki}},
        {"Tank_", {son}},
        {"ton", {q("IEC anahtar sözcüğü")}},
        {"adim", {q("üretilen programın kendi değişkeni")}},
        {"__", {iki, son}},
        {"_x", {}},
        {"", {q("ad boş")}},
    };
    for (const auto& [ad, beklenen] : durumlar) EXPECT_EQ(plc::kimlik_denetle(q(ad)), beklenen) << ad;
    EXPECT_EQ(plc::ANAHTAR_SOZLER().size(), 114);
}

// ---- Variables and addresses -------------------------------------------------------------------

TEST(PlcDegiskenleri, IecAdresiIkiDuzen) {
    const char* durumlar[][4] = {
        {"I", "I0.0", "%IX0.0", "%IX0.0"},   {"Q", "Q1.7", "%QX1.7", "%QX1.7"},  {"I", "I12.7", "%IX12.7", "%IX12.7"},
        {"I", "I00.3", "%IX00.3", "%IX00.3"}, {"IW", "IW64", "%IW32", "%IW64"},    {"IW", "IW064", "%IW32", "%IW64"},
        {"QW", "QW66", "%QW33", "%QW66"},     {"IW", "IW65", "", "%IW65"},         {"I", "I0.8", "", ""},
        {"I", "i0.0", "", ""},                {"I", "IX0.0", "", ""},              {"QW", "QW2", "%QW1", "%QW2"},
        {"IW", "IW0", "%IW0", "%IW0"},
    };
    for (const auto& d : durumlar) {
        EXPECT_EQ(plc::iec_adresi(q(d[0]), q(d[1]), q("sozcuk")).value_or(q("")), q(d[2])) << d[1];
        EXPECT_EQ(plc::iec_adresi(q(d[0]), q(d[1]), q("bayt")).value_or(q("")), q(d[3])) << d[1];
        // The I/O list shows the address the program writes.
        EXPECT_EQ(dv::listeler::iec_adresi(q(d[0]), q(d[1]), q("sozcuk")), q(d[2])) << d[1];
    }
}

TEST(PlcDegiskenleri, OnerilerTekilVeElleAdlar) {
    Yapi y;
    y.sembol(1, "PLC_G", "-A1", 1, 1, 100, Deger{{"U", "I0.0"}});
    y.sembol(2, "PLC_G", "-A1", 2, 1, 100, Deger{{"U", "I0.1"}});
    y.sembol(3, "PLC_G", "-A1", 3, 1, 100, Deger{{"U", "I0.2"}});
    y.sembol(4, "PLC_G", "-A10", 3, 1, 100, Deger{{"U", "I0.0"}});
    y.sembol(5, "PLC_G", "-A2", 3, 1, 100, Deger{{"U", "I0.0"}});
    y.sembol(10, "BUTON_NO", "-S1", 1, 1, 50);
    y.sembol(11, "BUTON_NO", "-S1", 2, 1, 50, Deger{{"U", "23"}, {"A", "24"}});
    y.sembol(12, "BUTON_NO", "", 3, 1, 50).operator[]("aciklama") = "Not";
    y.cihaz("-S1", {{"aciklama", "Start"}});
    y.tel(20, S(1, "U"), S(10, "U"));
    y.tel(21, S(2, "U"), S(11, "U"));
    y.tel(22, S(3, "U"), S(12, "U"));
    EXPECT_EQ(plc::plc_tanitmalari(y.p), L({"-A1", "-A2", "-A10"}));
    auto adlar = [&] {
        QStringList l;
        for (const auto& d : plc::degiskenler(y.p, q("-A1"))) l << d.ad + (d.elle ? q("*") : q(""));
        return l;
    };
    // "Not" is a keyword once upper-cased.
    EXPECT_EQ(adlar(), L({"Start_S1", "Start_S1_I0_1", "Not_I0_2"}));
    y.p.plc["-A1"] = {{"adimlar", Deger::array()}, {"sifirlama", ""}, {"adlar", {{"I0.1", "start_s1"}, {"Q5.5", "X"}}}};
    EXPECT_EQ(adlar(), L({"Start_S1_I0_0", "start_s1*", "Not_I0_2"}));
    EXPECT_TRUE(plc::degiskenler(y.p, q("-a1")).empty());
}

// ---- Conditions ----------------------------------------------------------------------------------

TEST(PlcKosul, SimgelerVeYazim) {
    QStringList l;
    for (const auto& t : plc::_simgeler(q("i0.0 and not(i0.1 or x)"))) l << t.tur + q(":") + t.deger;
    EXPECT_EQ(l, L({"ad:i0.0", "islec:AND", "islec:NOT", "ac:(", "ad:i0.1", "islec:OR", "ad:x", "kapa:)"}));
    EXPECT_EQ(plc::_simgeler(q("IW64>=100")).size(), 3u);
    EXPECT_EQ(plc::_simgeler(q("NOTAUS ANDON")).front().tur, q("ad"));
    EXPECT_TRUE(plc::_simgeler(q(" \t\n")).empty());

    PlcYapi y;
    const auto dgs = y.dgs();
    auto coz = [&](const char* m) { return plc::kosul_coz(q(m), dgs); };
    EXPECT_EQ(coz("i0.0 and not(i0.1 or Motor_K1)"),
              (plc::KosulBicimleri{q("I0.0 AND NOT (I0.1 OR Q0.0)"), q("Start_S1 AND NOT (Stop_S2 OR Motor_K1)")}));
    EXPECT_EQ(coz("( IW64 )>=007").adresli, q("(IW64) >= 007"));
    EXPECT_EQ(coz("(((I0.0)))").adresli, q("(((I0.0)))"));
    EXPECT_EQ(coz("true").adli, q("TRUE"));
    EXPECT_EQ(coz("IW64 > 5 AND IW64 < 3 OR I0.0").adli, q("IW64 > 5 AND IW64 < 3 OR Start_S1"));
    EXPECT_EQ(coz("5 = 5").adresli, q("5 = 5"));
    EXPECT_EQ(plc::adla_goster(q("I0.0 AND X9"), dgs), std::optional(q("I0.0 AND X9")));
    EXPECT_EQ(plc::adla_goster(std::nullopt, dgs), std::nullopt);
}

TEST(PlcKosul, HataIletileriSirasiyla) {
    PlcYapi y;
    const auto dgs = y.dgs();
    const std::vector<std::pair<std::optional<QString>, const char*>> durumlar{
        {std::nullopt, "koşul boş"},
        {q(" \t\n"), "koşul boş"},
        {q("I0.0 & I0.1"), "anlaşılmayan yazı: “& I0.1”"},
        {q("-5"), "anlaşılmayan yazı: “-5”"},
        {q("%IX0.0"), "anlaşılmayan yazı: “%IX0.0”"},
        {q("I0.0 AND 12abc"), "anlaşılmayan yazı: “12abc”"},
        {q("X9 AND 1.5"), "anlaşılmayan yazı: “1.5”"},
        {q("I0.0 AND $ bu çok uzun bir kuyruk metni"), "anlaşılmayan yazı: “$ bu çok uzun bir ku”"},
        {q("IW64 > = 100"), "beklenmeyen “=”"},
        {q("IW64 == 5"), "beklenmeyen “=”"},
        {q("()"), "beklenmeyen “)”"},
        {q("AND I0.0"), "beklenmeyen “AND”"},
        {q("I0.0 OR OR I0.1"), "beklenmeyen “OR”"},
        {q("I0.0 OR"), "ifade yarım kaldı"},
        {q("NOT"), "ifade yarım kaldı"},
        {q("IW64 AND ("), "ifade yarım kaldı"},
        {q("X9 AND ("), "“X9” bu PLC'nin bir adresi ya da değişkeni değil"},
        {q("(I0.0 I0.1)"), "kapanmayan parantez"},
        {q("(I0.0"), "kapanmayan parantez"},
        {q("NOT IW64 > 5"), "NOT açık / kapalı (BOOL) değer ister"},
        {q("NOT I0.0 = 5"), "“=” karşılaştırması sayısal (analog) değer ister"},
        {q("I0.0 > 5"), "“>” karşılaştırması sayısal (analog) değer ister"},
        {q("5 AND I0.0"), "AND iki yanında da açık / kapalı (BOOL) değer ister"},
        {q("I0.0 XOR IW64"), "XOR iki yanında da açık / kapalı (BOOL) değer ister"},
        {q("IW64 > 5 > 3"), "fazla “>”"},
        {q("I0.0 I0.1"), "fazla “I0.1”"},
        {q("IW64 X9"), "fazla “X9”"},
        {q("I0.0)"), "fazla “)”"},
        {q("IW64"), "koşulun sonucu açık / kapalı (BOOL) olmalı"},
        {q("(IW64)"), "koşulun sonucu açık / kapalı (BOOL) olmalı"},
    };
    for (const auto& [m, ileti] : durumlar)
        EXPECT_EQ(hata_metni([&] { plc::kosul_coz(m, dgs); }), q(ileti)) << m.value_or(q("(yok)")).toStdString();
    EXPECT_EQ(hata_metni([&] { plc::kosul_coz(q("I0.0"), dgs, q("INT")); }), q("sayısal ifade bekleniyor"));
    // Deep nesting is refused, never a crash.
    const QString derin = QString(100000, u'(') + q("I0.0") + QString(100000, u')');
    EXPECT_FALSE(hata_metni([&] { plc::kosul_coz(derin, dgs); }).isEmpty());
    EXPECT_FALSE(hata_metni([&] { plc::kosul_coz(QString(100000, u'N').replace(u'N', q("NOT ")) + q("I0.0"), dgs); })
                     .isEmpty());
}

TEST(PlcKosul, Cikislar) {
    PlcYapi y;
    const auto dgs = y.dgs();
    EXPECT_EQ(plc::cikis_coz(q("Q0.0, Q0.1;q0.0  motor_k1"), dgs), L({"Q0.0", "Q0.1"}));
    EXPECT_EQ(plc::cikis_coz(q(",Q0.1,,"), dgs), L({"Q0.1"}));
    EXPECT_TRUE(plc::cikis_coz(std::nullopt, dgs).isEmpty());
    EXPECT_EQ(hata_metni([&] { plc::cikis_coz(q("I0.0"), dgs); }),
              q("“I0.0” açık / kapalı çıkış (Q) değil — adımda yalnız Q çıkışı verilir"));
    EXPECT_EQ(hata_metni([&] { plc::cikis_coz(q("Q0.0/Q0.1"), dgs); }), q("“Q0.0/Q0.1” bu PLC'nin bir çıkışı değil"));
}

// ---- Check ----------------------------------------------------------------------------------------

TEST(PlcDenetimi, AdresAdAdimBulgulari) {
    Yapi y;
    y.sembol(1, "PLC_G", "-A1", 1, 1, 100, Deger{{"U", "I0.8"}});
    y.sembol(2, "PLC_AG", "-A1", 2, 1, 100, Deger{{"U", "IW65"}});
    y.sembol(3, "PLC_C", "-A1", 3, 1, 100, Deger{{"A", "Q0.0"}});
    y.sembol(4, "PLC_C", "-A1", 4, 1, 100, Deger{{"A", "Q0.0"}});
    y.sembol(5, "PLC_G", "-A1", 5, 1, 100, Deger{{"U", "I0.1"}});
    y.p.plc["-A1"] = {
        {"adimlar",
         Deger::array({
             Deger{{"no", 10}, {"ad", ""}, {"kosul", "I0.1"}, {"sonraki", 20}, {"cikislar", {"q0.0", "I0.1", "IW65"}}},
             Deger{{"no", 20}, {"ad", ""}, {"kosul", ""}, {"sonraki", 20}, {"cikislar", Deger::array()}, {"sure", -1}},
             Deger{{"no", 20}, {"ad", ""}, {"kosul", "I0.1"}, {"sonraki", 999}, {"cikislar", Deger::array()},
                   {"sure", 0.0004}},
             Deger{{"no", 999}, {"ad", ""}, {"kosul", "I0.1"}, {"sonraki", 10}, {"cikislar", Deger::array()}},
             Deger{{"no", 40}, {"ad", ""}, {"kosul", "I0.1"}, {"sonraki", 41}, {"cikislar", Deger::array()}},
         })},
        {"sifirlama", "X9"},
        {"adlar", {{"I0.1", "Hata"}, {"I7.7", "Eski"}}}};
    y.p.plc["-A0"] = {{"adimlar", Deger::array()}, {"sifirlama", "I0.0"}, {"adlar", Deger::object()}};
    y.p.plc["-B9"] = {{"adimlar", Deger::array()}, {"sifirlama", ""}, {"adlar", {{"I0.0", "A"}}}};
    y.p.plc["-B1"] = {{"adimlar", Deger::array({Deger{{"no", 1}}})}};
    EXPECT_EQ(iletiler(plc::denetim(y.p)),
              satirlar(L({"hata: -A1 I0.1 değişken adı “Hata”: üretilen programın kendi değişkeni",
                          "hata: -A1 I0.8: giriş adresi biçimi yanlış",
                          "hata: -A1: Q0.0 adresi iki kanalda (1.3 ve 1.4)",
                          "hata: -A1 IW65: tek sayılı sözcük adresi CODESYS düzeninde yok",
                          "uyarı: -A1: I7.7 için ad verilmiş ama şemada bu adres yok",
                          "hata: -A1 adım 10: I0.1 bu PLC'nin açık / kapalı çıkışı değil",
                          "hata: -A1 adım 10: IW65 bu PLC'nin açık / kapalı çıkışı değil",
                          "hata: -A1 adım 20: aynı no'lu iki adım",
                          "hata: -A1 adım 20 geçiş koşulu: koşul boş",
                          "hata: -A1 adım 20: süre aşımı eksi olamaz",
                          "hata: -A1 adım 20: aynı no'lu iki adım",
                          "uyarı: -A1 adım 20: süre aşımı 0.0004 sn programda T#0S olur, adımın ilk çevriminde dolar",
                          "hata: -A1 adım 999: adım no 0–32767 arası olur, 999 hata adımına ayrılmış",
                          "hata: -A1 adım 40: sonraki adım 41 tabloda yok",
                          "hata: -A1 sıfırlama koşulu: “X9” bu PLC'nin bir adresi ya da değişkeni değil",
                          "bilgi: -A1: hiçbir adımdan geçilmeyen adım: 40",
                          "uyarı: -B1 için PLC adım tablosu / ad var ama şemada bu PLC yok",
                          "uyarı: -B9 için PLC adım tablosu / ad var ama şemada bu PLC yok"})));
    // The project check carries the PLC findings.
    EXPECT_NE(iletiler(dv::ag::denetim(y.p)).find("hata: -A1 I0.8: giriş adresi biçimi yanlış"), std::string::npos);
}

TEST(PlcDenetimi, AdIkiKanaldaVeGirisler) {
    Yapi y;
    for (int i = 0; i < 3; ++i)
        y.sembol(1 + i, "PLC_G", "-A1", 1 + i, 1, 100, Deger{{"U", "I0." + std::to_string(i)}});
    y.p.plc["-A1"] = {{"adimlar", Deger::array({
                                      Deger{{"no", 10}, {"kosul", "TRUE"}, {"sonraki", 20}, {"cikislar", Deger::array()}},
                                      Deger{{"no", 20}, {"kosul", "TRUE"}, {"sonraki", 20}, {"cikislar", Deger::array()}},
                                      Deger{{"no", 30}, {"kosul", "TRUE"}, {"sonraki", 20}, {"cikislar", Deger::array()}},
                                  })},
                      {"sifirlama", ""},
                      {"adlar", {{"I0.0", "Motor1"}, {"I0.1", "MOTOR1"}, {"I0.2", "motor1"}}}};
    EXPECT_EQ(iletiler(plc::plc_denetimi(y.p, q("-A1"))),
              satirlar(L({"hata: -A1: “MOTOR1” adı iki kanalda (I0.0 ve I0.1)",
                          "hata: -A1: “motor1” adı iki kanalda (I0.1 ve I0.2)",
                          "bilgi: -A1: hiçbir adımdan geçilmeyen adım: 30"})));
}

// ---- Structured Text and XML --------------------------------------------------------------------

const char* const ORNEK_ST =
    "(* TESMAR DRAVON — Deneme, PLC -A1: şemadan ve adım tablosundan üretildi.\n"
    "   Elle değiştirilen satırlar yeniden üretince kaybolur; ek mantığı ayrı bir programa yazın. *)\n"
    "IF Stop_S2 THEN    (* sıfırlama *)\n"
    "    Adim := 10;\n"
    "    HataAdimi := 0;\n"
    "END_IF;\n"
    "IF Adim <> AdimOnceki THEN    (* yeni adım: süre sıfırdan *)\n"
    "    AdimZaman(IN := FALSE);\n"
    "    AdimOnceki := Adim;\n"
    "END_IF;\n"
    "CASE Adim OF\n"
    "    10: (* Bekle *)\n"
    "        IF Start_S1 AND NOT Stop_S2 THEN\n"
    "            Adim := 20;\n"
    "        END_IF;\n"
    "    20: (* Çalış *)\n"
    "        AdimZaman(IN := TRUE, PT := T#2500MS);\n"
    "        IF Stop_S2 THEN\n"
    "            Adim := 10;\n"
    "        ELSIF AdimZaman.Q THEN\n"
    "            HataAdimi := 20;\n"
    "            Adim := 999;\n"
    "        END_IF;\n"
    "    999: (* Hata: adım süresi aşıldı (HataAdimi) — sıfırlama koşuluyla çıkılır *)\n"
    "        ;\n"
    "END_CASE;\n"
    "Hata := Adim = 999;\n"
    "Motor_K1 := (Adim = 20);\n"
    "(* Adım tablosunda verilmeyen çıkışlar (elle): Q0_1 *)";

TEST(PlcSt, ProgramSatirSatir) {
    PlcYapi y;
    y.ornek_tablo();
    EXPECT_EQ(plc::st_programi(y.p, q("-A1")), q(ORNEK_ST));
    // Empty table: four lines, the reset condition left out.
    y.tablo(Deger::array(), "I0.0");
    EXPECT_EQ(plc::st_programi(y.p, q("-A1")).split(u'\n').mid(2),
              L({"(* Adım tablosu boş: G/Ç değişkenleri global listede (GC). Program buraya yazılır. *)", ";"}));
    EXPECT_TRUE(plc::yerel_degiskenler(y.p, q("-A1")).empty());
}

TEST(PlcSt, ZamanCikisVeYorumlar) {
    PlcYapi y;
    auto adim = [](int no, int sonraki, Deger cikislar, Deger sure, const char* ad = "") {
        return Deger{{"no", no}, {"ad", ad}, {"kosul", "I0.0"}, {"sonraki", sonraki}, {"cikislar", cikislar},
                     {"sure", sure}};
    };
    // The first row starts the program even when its number is higher;
    // outputs given by name or in other letter case are switched too.
    y.tablo(Deger::array({adim(20, 10, {"q0.0"}, 5, "a (*(*x*)*) b\nc"), adim(10, 30, {"Motor_K1", "Q0.1"}, 90),
                          adim(30, 20, {"Q0.1"}, 1.5), adim(40, 20, Deger::array(), 0.25),
                          adim(50, 20, Deger::array(), 0.001), adim(60, 20, Deger::array(), 0.0005)}));
    const QStringList l = plc::st_programi(y.p, q("-A1")).split(u'\n');
    EXPECT_EQ(l.value(7), q("    20: (* a x b c *)"));
    QStringList zaman;
    for (const QString& s : l)
        if (s.contains(q("PT := "))) zaman << s.section(q("PT := "), 1).chopped(2);
    EXPECT_EQ(zaman, L({"T#5S", "T#90S", "T#1500MS", "T#250MS", "T#1MS", "T#0S"}));
    EXPECT_TRUE(l.contains(q("Motor_K1 := (Adim = 20) OR (Adim = 10);")));
    EXPECT_TRUE(l.contains(q("Q0_1 := (Adim = 10) OR (Adim = 30);")));
    EXPECT_FALSE(l.join(u'\n').contains(q("verilmeyen")));
    EXPECT_EQ(plc::yerel_degiskenler(y.p, q("-A1")).front().ilk, q("20"));
    // Comment text from the project never closes a comment early.
    for (const char* m : {"(*(**)*)", "((**))", "a*)(*b", "(*)"}) {
        const QString t = plc::_yorum(q(m));
        EXPECT_FALSE(t.contains(q("(*")) || t.contains(q("*)"))) << m;
    }
}

TEST(PlcSt, HatalarCiktiyiDurdurur) {
    PlcYapi y;
    Deger adimlar = Deger::array();
    for (int i = 0; i < 14; ++i)
        adimlar.push_back({{"no", 999}, {"kosul", "I0.0"}, {"sonraki", 999}, {"cikislar", Deger::array()}});
    y.tablo(adimlar);
    const QStringList m = hata_metni([&] { plc::st_dosyasi(y.p, q("-A1")); }).split(u'\n');
    EXPECT_EQ(m.size(), 13);
    EXPECT_EQ(m.front(), q("PLC çıktısı yazılmadı — önce düzeltin:"));
    EXPECT_EQ(m.value(1), q("-A1 adım 999: adım no 0–32767 arası olur, 999 hata adımına ayrılmış"));
}

TEST(PlcSt, StDosyasi) {
    PlcYapi y;
    y.ornek_tablo();
    y.p.cihazlar["-S1"]["aciklama"] = "Start (*düğme*)\nyeşil";
    const QString st = plc::st_dosyasi(y.p, q("-A1"));
    const QString bas =
        "VAR_GLOBAL (* GC *)\n"
        "    Start_S1 AT %IX0.0 : BOOL;    (* I0.0 (-S1:13, 1.1) — Start düğme yeşil *)\n"
        "    Stop_S2 AT %IX0.1 : BOOL;    (* I0.1 (-S2:13, 1.2) — Stop *)\n"
        "    Motor_K1 AT %QX0.0 : BOOL;    (* Q0.0 (-K1:13, 1.3) — Motor *)\n"
        "    Q0_1 AT %QX0.1 : BOOL;    (* Q0.1 (bağlı uç yok, 1.4) *)\n"
        "    IW64 AT %IW32 : INT;    (* IW64 (bağlı uç yok, 1.5) *)\n"
        "END_VAR\n"
        "\n"
        "PROGRAM ANA\n"
        "VAR\n"
        "    Adim : INT := 10;    (* etkin adım *)\n"
        "    AdimOnceki : INT := -1;\n"
        "    AdimZaman : TON;    (* adım süre aşımı *)\n"
        "    HataAdimi : INT;    (* süresi aşılan adım *)\n"
        "    Hata : BOOL;    (* adım 999 *)\n"
        "END_VAR\n";
    // Names of the variables changed with the description.
    QString beklenen = bas + QString::fromUtf8(ORNEK_ST).replace(q("Start_S1 AND"), q("StartDugmeYesil_S1 AND")) +
                       q("\nEND_PROGRAM\n");
    beklenen.replace(q("    Start_S1 AT"), q("    StartDugmeYesil_S1 AT"));
    EXPECT_EQ(st, beklenen);
    y.p.plc_adres_duzeni = q("bayt");
    EXPECT_TRUE(plc::st_dosyasi(y.p, q("-A1")).contains(q("IW64 AT %IW64 : INT;")));
}

TEST(PlcXml, BelgeVeKacirma) {
    PlcYapi y;
    y.ornek_tablo();
    y.p.antet["Firma"] = "Ay \"Yıldız\"\n& <Oğul>";
    y.p.ad = q("Deneme");
    y.p.cihazlar["-S2"]["aciklama"] = "Stop\x01\x1f ]]> <x>";
    const QDateTime z(QDate(2026, 3, 4), QTime(5, 6, 7, 890));
    const QString x = plc::plcopen_xml(y.p, q("-A1"), z);
    EXPECT_EQ(x, plc::plcopen_xml(y.p, q("-A1"), z));
    const QStringList l = x.split(u'\n');
    EXPECT_EQ(l.mid(0, 16),
              L({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                 "<!-- TESMAR DRAVON 0.1.3 — CODESYS'te içe aktardıktan sonra ANA programını bir göreve ekleyin (ör. "
                 "MainTask, 10 ms). -->",
                 "<project xmlns=\"http://www.plcopen.org/xml/tc6_0201\" xmlns:xhtml=\"http://www.w3.org/1999/xhtml\">",
                 "  <fileHeader companyName='Ay \"Yıldız\"&#10;&amp; &lt;Oğul&gt;' productName=\"TESMAR DRAVON\" "
                 "productVersion=\"0.1.3\" creationDateTime=\"2026-03-04T05:06:07\"/>",
                 "  <contentHeader name=\"Deneme -A1\" modificationDateTime=\"2026-03-04T05:06:07\">",
                 "    <coordinateInfo>", "      <fbd><scaling x=\"1\" y=\"1\"/></fbd>",
                 "      <ld><scaling x=\"1\" y=\"1\"/></ld>", "      <sfc><scaling x=\"1\" y=\"1\"/></sfc>",
                 "    </coordinateInfo>", "  </contentHeader>", "  <types>", "    <dataTypes/>", "    <pous>",
                 "      <pou name=\"ANA\" pouType=\"program\">", "          <interface>"}));
    EXPECT_EQ(l.value(16), q("            <localVars>"));
    EXPECT_EQ(l.value(17), q("            <variable name=\"Adim\"><type><INT/></type><initialValue><simpleValue "
                             "value=\"10\"/></initialValue><documentation><xhtml:p>etkin adım</xhtml:p>"
                             "</documentation></variable>"));
    EXPECT_EQ(l.value(18), q("            <variable name=\"AdimOnceki\"><type><INT/></type><initialValue>"
                             "<simpleValue value=\"-1\"/></initialValue></variable>"));
    EXPECT_EQ(l.value(19), q("            <variable name=\"AdimZaman\"><type><derived name=\"TON\"/></type>"
                             "<documentation><xhtml:p>adım süre aşımı</xhtml:p></documentation></variable>"));
    EXPECT_EQ(l.value(24), q("        <body>"));
    EXPECT_EQ(l.value(25), q("          <ST><xhtml:p><![CDATA[(* TESMAR DRAVON — Deneme, PLC -A1: şemadan ve adım "
                             "tablosundan üretildi."));
    const QString st = plc::st_programi(y.p, q("-A1"));
    EXPECT_TRUE(x.contains(q("<![CDATA[") + st + q("]]></xhtml:p></ST>\n        </body>\n")));
    EXPECT_TRUE(x.contains(q("        <documentation><xhtml:p>Deneme — PLC -A1: şemadan ve adım tablosundan "
                             "üretildi.</xhtml:p></documentation>\n      </pou>\n")));
    EXPECT_TRUE(x.contains(q("    <data name=\"http://www.3s-software.com/plcopenxml/globalvars\" "
                             "handleUnknown=\"implementation\">\n      <globalVars name=\"GC\">\n"
                             "        <variable name=\"Start_S1\" address=\"%IX0.0\"><type><BOOL/></type>"
                             "<documentation><xhtml:p>I0.0 (-S1:13, 1.1) — Start</xhtml:p></documentation>"
                             "</variable>\n")));
    EXPECT_TRUE(x.contains(q("<xhtml:p>I0.1 (-S2:13, 1.2) — Stop ]]&gt; &lt;x&gt;</xhtml:p>")));
    EXPECT_TRUE(x.endsWith(q("  </addData>\n</project>\n")));
    EXPECT_FALSE(x.contains(QChar(1)));
    EXPECT_EQ(plc::_cdata(q("a]]>b")), q("a]] >b"));
}

TEST(PlcXml, AttributeTirnaklari) {
    PlcYapi y;
    y.p.ad = q("A \"b\" 'c'");
    y.p.antet["Firma"] = "";
    const QString x = plc::plcopen_xml(y.p, q("-A1"), QDateTime(QDate(2026, 1, 1), QTime(0, 0)));
    EXPECT_TRUE(x.contains(q("companyName=\"-\"")));
    EXPECT_TRUE(x.contains(q("<contentHeader name=\"A &quot;b&quot; 'c' -A1\"")));
    EXPECT_TRUE(x.contains(q("      <pou name=\"ANA\" pouType=\"program\">\n          <interface/>\n        <body>")));
    Yapi bos;
    bos.p.ad = q("X");
    EXPECT_TRUE(plc::plcopen_xml(bos.p, q("-A9"), QDateTime(QDate(2026, 1, 1), QTime(0, 0)))
                    .contains(q("      <globalVars name=\"GC\">\n\n      </globalVars>")));
}

// The example project's XML is well-formed for an outside XML parser.
TEST(PlcXml, OrnekProjeXmllint) {
    const QString xmllint = QStandardPaths::findExecutable(q("xmllint"));
    if (xmllint.isEmpty()) GTEST_SKIP() << "xmllint yok";
    Proje p;
    dv::ornek::_kur(p, QString());
    p.antet["Firma"] = "A & B <\x02>";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString yol = dir.filePath(q("ornek.xml"));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(plc::plcopen_xml(p, q("-A1")).toUtf8());
    f.close();
    QProcess x;
    x.start(xmllint, {q("--noout"), yol});
    ASSERT_TRUE(x.waitForFinished(30000));
    EXPECT_EQ(x.exitCode(), 0) << x.readAllStandardError().toStdString();
}

// ---- Steps list ---------------------------------------------------------------------------------

TEST(PlcAdimListesi, SatirlarVeSifirlama) {
    PlcYapi y;
    y.tablo(Deger::array({
                Deger{{"no", 20}, {"ad", "İlk"}, {"kosul", "I0.0 AND X9"}, {"sonraki", 10},
                      {"cikislar", {"Q0.0", "Q7.7"}}, {"sure", 1.5}},
                Deger{{"no", 10}, {"ad", ""}, {"kosul", ""}, {"sonraki", 20}, {"cikislar", Deger::array()},
                      {"sure", 1000000}},
                Deger{{"no", 30}, {"ad", ""}, {"kosul", "I0.1"}, {"sonraki", 20}, {"cikislar", Deger::array()},
                      {"sure", -1}},
            }),
            "i0.1");
    const dv::listeler::Liste l = dv::listeler::hesapla(*dv::listeler::liste_tanimi(q("PLC adımları")), y.p);
    EXPECT_EQ(l.baslik, L({"PLC", "Adım", "Ad", "Geçiş koşulu", "Sonraki", "Çıkışlar", "Süre aşımı"}));
    const auto m = metinler(l);
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0], L({"-A1", "20", "İlk", "I0.0 AND X9", "10", "Motor_K1, Q7.7", "1,5 sn"}));
    EXPECT_EQ(m[1], L({"-A1", "10", "", "", "20", "", "1e+06 sn"}));
    EXPECT_EQ(m[2], L({"-A1", "30", "", "Stop_S2", "20", "", ""}));
    EXPECT_EQ(m[3], L({"-A1", "", "Sıfırlama", "Stop_S2", "20", "", ""}));
    y.tablo(Deger::array(), "I0.0");
    EXPECT_TRUE(plc::adim_listesi(y.p).satirlar.empty());
}

// ---- PLC table writer ------------------------------------------------------------------------------

TEST(PlcYaz, DonusumlerVeGeriAlma) {
    PlcYapi y;
    Proje& p = y.p;
    const auto geri = p._geri.size();
    p.plc_yaz(q("-A1"),
              Deger::array({Deger{{"no", " 10 "}, {"sonraki", "+20"}, {"sure", "2,5"}, {"ad", "  Bekle "},
                                  {"kosul", "start_s1 and i0.1"}, {"cikislar", "Q0.0;Q0.1 q0.0"}},
                            Deger{{"no", 20}, {"sonraki", 10}, {"kosul", " X9 "}, {"cikislar", {"any"}}}}),
              q("  "), Deger{{"I0.0", "Baslat"}, {"I0.1", "  "}});
    EXPECT_EQ(p._geri.size(), geri + 1);
    EXPECT_EQ(p._geri.back().ad, q("PLC adım tablosu"));
    EXPECT_EQ(p.plc.dump(),
              R"({"-A1":{"adimlar":[{"no":10,"ad":"Bekle","kosul":"I0.0 AND I0.1","sonraki":20,"cikislar":["Q0.0","Q0.1"],"sure":2.5},)"
              R"({"no":20,"ad":"","kosul":"X9","sonraki":10,"cikislar":["any"],"sure":0.0}],"sifirlama":"","adlar":{"I0.0":"Baslat"}}})");
    // A condition in the new name resolves too.
    p.plc_yaz(q("-A1"), std::nullopt, q("baslat OR NOT stop_s2"));
    EXPECT_EQ(p.plc["-A1"]["sifirlama"], "I0.0 OR NOT I0.1");
    const std::string once = p.plc.dump();
    const std::vector<std::pair<Deger, const char*>> kotu{
        {Deger{{"no", "1.5"}, {"sonraki", 1}}, "Adım no, sonraki adım ve süre sayı olmalı ("},
        {Deger{{"no", ""}, {"sonraki", 1}}, "Adım no, sonraki adım ve süre sayı olmalı ("},
        {Deger{{"no", 1}, {"sonraki", 1}, {"sure", "nan"}}, "Adım no, sonraki adım ve süre sayı olmalı ("},
        {Deger{{"no", 10}, {"sonraki", 1}, {"cikislar", "Q0.0 I0.0"}},
         "Adım 10: “I0.0” açık / kapalı çıkış (Q) değil — adımda yalnız Q çıkışı verilir"},
    };
    for (const auto& [g, ileti] : kotu) {
        try {
            p.plc_yaz(q("-A1"), Deger::array({g}), q("I0.0"), std::nullopt, q("bayt"));
            ADD_FAILURE() << ileti;
        } catch (const dv::model::ModelHatasi& e) {
            EXPECT_TRUE(QString::fromStdString(e.mesaj()).startsWith(q(ileti))) << e.mesaj();
        }
        EXPECT_EQ(p.plc.dump(), once);
        EXPECT_EQ(p.plc_adres_duzeni, q("sozcuk"));
    }
    EXPECT_THROW(p.plc_yaz(std::nullopt, std::nullopt, std::nullopt, std::nullopt, q("word")), dv::model::ModelHatasi);
    // Emptying every part removes the table; a designation alone leaves none.
    p.plc_yaz(q("-A1"), Deger::array(), q(""), Deger::object());
    EXPECT_FALSE(p.plc.contains("-A1"));
    p.plc_yaz(q("-A5"));
    EXPECT_FALSE(p.plc.contains("-A5"));
    p.plc_yaz(std::nullopt, std::nullopt, std::nullopt, std::nullopt, q("bayt"));
    EXPECT_EQ(p.plc_adres_duzeni, q("bayt"));
    p.geri_al();
    EXPECT_EQ(p.plc_adres_duzeni, q("sozcuk"));
}

TEST(PlcYaz, OrnekProjeCiktisi) {
    Proje p;
    dv::ornek::_kur(p, QString());
    EXPECT_TRUE(plc::denetim(p).empty() || plc::denetim(p).front().onem != q("hata"));
    const QString st = plc::st_dosyasi(p, q("-A1"));
    EXPECT_TRUE(st.contains(q("    20: (* Motor yol alıyor *)\n        AdimZaman(IN := TRUE, PT := T#5S);")));
    EXPECT_TRUE(st.endsWith(q("END_PROGRAM\n")));
}

}  // namespace
