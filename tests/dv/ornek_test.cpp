// The built-in example project: content and id order, prefixes, several
// units, history state, and a save and reopen that keeps every byte.

#include "dv/ornek.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace dv::model;
using dv::ornek::cogalt;
using dv::ornek::ornek_proje;

namespace {

std::string uc(const Deger& r) {
    std::string s(r[0].get<std::string>());
    s += r[1].dump();
    if (r[0] == "S") s += '.' + r[2].get<std::string>();
    return s;
}

// Every id in order: symbols as type, points as position, wires as their ends.
std::string kimlik_sirasi(const Proje& p, std::int64_t bas, std::int64_t son) {
    std::string s;
    for (std::int64_t k = bas; k <= son; ++k) {
        if (const Deger* r = p.semboller.bul(k)) s += std::to_string(k) + " " + r->at("tur").get<std::string>();
        else if (const Deger* n = p.noktalar.bul(k))
            s += std::to_string(k) + " (" + n->at("x").dump() + "," + n->at("y").dump() + ")";
        else if (const Deger* t = p.teller.bul(k))
            s += std::to_string(k) + " " + uc(t->at("a")) + "-" + uc(t->at("b"));
        else s += std::to_string(k) + " ?";
        s += "\n";
    }
    return s;
}

QByteArray oku(const QString& yol) {
    QFile f(yol);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

}  // namespace

TEST(OrnekProje, SayfalarSemboller) {
    const Proje p = ornek_proje();
    EXPECT_EQ(p.ad, u"Örnek makine — konveyör ve itici");
    EXPECT_EQ(p.antet.dump(),
              R"({"Firma":"FİRMA","Çizen":"TESMAR DRAVON","Kontrol":"","Makine":"Örnek makine","Proje kodu":"","Montaj kodu":"","Revizyon":""})");
    EXPECT_EQ(p.sayfalar.dump(),
              R"([{"no":1,"ad":"Güç devresi","tur":"elektrik"},{"no":2,"ad":"Kumanda devresi","tur":"elektrik"},{"no":3,"ad":"Pnömatik devre","tur":"pnomatik"}])");
    EXPECT_EQ(p.semboller.size(), 41u);
    EXPECT_EQ(p.noktalar.size(), 15u);
    EXPECT_EQ(p.teller.size(), 60u);
    EXPECT_EQ(p.cihazlar.size(), 15u);
    EXPECT_TRUE(p.pano.empty());
    EXPECT_TRUE(p.kablolar.empty());
    EXPECT_EQ(p._sonraki, 117);
    EXPECT_TRUE(p._geri.empty());
    EXPECT_TRUE(p._ileri.empty());
    EXPECT_FALSE(p.degisti());
    EXPECT_FALSE(p.yol);

    const std::string beklenen =
        "1 GECIS\n2 KLEMENS\n3 GECIS\n4 KLEMENS\n5 GECIS\n6 KLEMENS\n7 SALTER3\n8 MKS3\n9 KONTAK3\n10 KLEMENS\n"
        "11 KLEMENS\n12 KLEMENS\n13 MOTOR3\n14 GUC\n15 GECIS\n16 GECIS\n"
        "17 (60.0,215.0)\n18 (70.0,210.0)\n19 (80.0,205.0)\n20 (170.0,215.0)\n21 (180.0,210.0)\n"
        "22 S1.U-S2.U\n23 S2.A-S7.U1\n24 S3.U-S4.U\n25 S4.A-S7.U2\n26 S5.U-S6.U\n27 S6.A-S7.U3\n"
        "28 S7.A1-N17\n29 S7.A2-N18\n30 S7.A3-N19\n31 N17-N20\n32 N20-S8.U1\n33 N18-N21\n34 N21-S8.U2\n"
        "35 N19-S8.U3\n36 N20-S14.U1\n37 N21-S14.U2\n38 S8.A1-S9.U1\n39 S9.A1-S10.U\n40 S10.A-S13.U1\n"
        "41 S8.A2-S9.U2\n42 S9.A2-S11.U\n43 S11.A-S13.V1\n44 S8.A3-S9.U3\n45 S9.A3-S12.U\n46 S12.A-S13.W1\n"
        "47 S14.A1-S15.U\n48 S14.A2-S16.U\n49 GECIS\n50 GECIS\n"
        "51 (80.0,265.0)\n52 (120.0,265.0)\n53 (160.0,265.0)\n54 (200.0,265.0)\n55 (240.0,265.0)\n"
        "56 (170.0,70.0)\n57 (210.0,70.0)\n58 (290.0,70.0)\n59 (330.0,70.0)\n60 (370.0,70.0)\n"
        "61 BUTON_NO\n62 BUTON_NC\n63 SENSOR3\n64 SENSOR3\n65 KONTAK_NO\n66 PLC_G\n67 PLC_G\n68 PLC_G\n69 PLC_G\n"
        "70 PLC_G\n71 PLC_C\n72 PLC_C\n73 PLC_C\n74 BOBIN\n75 BOBIN\n76 LAMBA\n"
        "77 S49.U-N51\n78 N51-N52\n79 N52-N53\n80 N53-N54\n81 N54-N55\n82 S50.U-N56\n83 N56-N57\n84 N57-N58\n"
        "85 N58-N59\n86 N59-N60\n87 N51-S61.U\n88 S61.A-S66.U\n89 N52-S62.U\n90 S62.A-S67.U\n91 N53-S63.U\n"
        "92 S63.A-S68.U\n93 S63.M-N56\n94 N54-S64.U\n95 S64.A-S69.U\n96 S64.M-N57\n97 N55-S65.U\n98 S65.A-S70.U\n"
        "99 S71.A-S74.U\n100 S74.A-N58\n101 S72.A-S75.U\n102 S75.A-N59\n103 S73.A-S76.U\n104 S76.A-N60\n"
        "105 KAYNAK\n106 SARTLANDIRICI\n107 VALF52\n108 HIZ_AYAR\n109 SILINDIR\n110 KONUM\n111 KONUM\n"
        "112 S105.P1-S106.P1\n113 S106.P2-S107.P1\n114 S107.P4-S108.P1\n115 S108.P2-S109.P2\n116 S107.P2-S109.P1\n";
    EXPECT_EQ(kimlik_sirasi(p, 1, 116), beklenen);

    EXPECT_EQ(p.semboller.at(7).dump(),
              R"({"kimlik":7,"tur":"SALTER3","sayfa":1,"x":60.0,"y":240.0,"don":0,"ayna":false,"bmk":"-Q1","uclar":{},"aciklama":"Ana şalter","oz":{}})");
    EXPECT_EQ(p.semboller.at(2)["y"], 270.0);
    EXPECT_EQ(p.semboller.at(2)["uclar"].dump(), R"({"U":"1","A":"1"})");
    EXPECT_EQ(p.semboller.at(110)["y"], 225.0);
    EXPECT_EQ(p.semboller.at(110)["bmk"], "-1B1");
    EXPECT_EQ(p.semboller.at(1)["oz"].dump(), R"({"AD":"L1"})");
    EXPECT_EQ(p.semboller.at(1)["bmk"], "");
    EXPECT_EQ(p.semboller.at(70)["uclar"].dump(), R"({"U":"I0.4"})");
    EXPECT_EQ(p.semboller.at(73)["uclar"].dump(), R"({"A":"Q0.2"})");
    EXPECT_EQ(p.semboller.at(107)["oz"].dump(), R"({"Y":"-1Y1"})");
    EXPECT_EQ(p.semboller.at(65)["aciklama"], "Motor çalışıyor geri bildirimi");
}

TEST(OrnekProje, TellerCihazlarPlc) {
    const Proje p = ornek_proje();
    EXPECT_EQ(p.teller.at(116).dump(),
              R"({"kimlik":116,"sayfa":3,"a":["S",107,"P2"],"b":["S",109,"P1"],"ara":[[215,150],[240,150],[240,198],[155,198]],"tur":"hortum","no":"H5","kesit":"","renk":"","cap":"6x4","kablo":"","damar":"","uzunluk":null})");
    EXPECT_EQ(p.teller.at(22).dump(),
              R"({"kimlik":22,"sayfa":1,"a":["S",1,"U"],"b":["S",2,"U"],"ara":[],"tur":"kablo","no":"W1","kesit":"2,5 mm²","renk":"SİYAH","cap":"","kablo":"","damar":"","uzunluk":null})");
    EXPECT_EQ(p.teller.at(40)["kesit"], "4x2,5 mm² kablo");
    EXPECT_EQ(p.teller.at(40)["renk"], "—");
    EXPECT_EQ(p.teller.at(36)["ara"].dump(), "[[300,215]]");
    EXPECT_EQ(p.teller.at(47)["renk"], "KOYU MAVİ");
    EXPECT_EQ(p.teller.at(48)["renk"], "AÇIK MAVİ");
    EXPECT_EQ(p.teller.at(104)["no"], "W55");
    EXPECT_EQ(p.teller.at(112)["no"], "H1");
    EXPECT_EQ(p.teller.at(112)["cap"], "8x6");
    int kablo = 0, hortum = 0;
    for (const auto& [k, t] : p.teller) (t["tur"] == "kablo" ? kablo : hortum)++;
    EXPECT_EQ(kablo, 55);
    EXPECT_EQ(hortum, 5);

    std::string cihazlar;
    for (auto it = p.cihazlar.begin(); it != p.cihazlar.end(); ++it) cihazlar += it.key() + " ";
    EXPECT_EQ(cihazlar, "-Q1 -F1 -K1 -M1 -T1 -S1 -S2 -1B1 -1B2 -A1 -H1 -0Z1 -1V1 -1V2 -1A1 ");
    EXPECT_EQ(p.cihazlar["-F1"].dump(),
              R"({"malzeme":"Motor koruma şalteri 2,5–4 A","aciklama":"Motor koruması","uretici":"","siparis_no":"","tur":"","degerler":{},"tutamak":false,"guvenlik":false})");
    EXPECT_EQ(p.cihazlar["-0Z1"]["malzeme"], "Şartlandırıcı 1/4\" 6 bar");
    EXPECT_EQ(p.cihazlar["-1A1"]["malzeme"], "Çift etkili silindir Ø32 × 100");
    EXPECT_EQ(p.plc.dump(),
              R"({"-A1":{"adimlar":[{"no":10,"ad":"Başlat bekleniyor","kosul":"I0.0 AND I0.1","sonraki":20,"cikislar":[],"sure":0.0},)"
              R"({"no":20,"ad":"Motor yol alıyor","kosul":"I0.4","sonraki":30,"cikislar":["Q0.0","Q0.2"],"sure":5.0},)"
              R"({"no":30,"ad":"Silindir ileri","kosul":"I0.3","sonraki":40,"cikislar":["Q0.0","Q0.1","Q0.2"],"sure":5.0},)"
              R"({"no":40,"ad":"Silindir geri","kosul":"I0.2","sonraki":30,"cikislar":["Q0.0","Q0.2"],"sure":5.0}],)"
              R"("sifirlama":"NOT I0.1","adlar":{}}})");
}

TEST(OrnekProje, OnEk) {
    const Proje p = ornek_proje(QStringLiteral("=M01"));
    EXPECT_EQ(p.sayfalar[0]["ad"], "=M01 Güç devresi");
    EXPECT_EQ(p.semboller.at(7)["bmk"], "=M01-Q1");
    EXPECT_EQ(p.semboller.at(2)["bmk"], "=M01-X0");
    EXPECT_EQ(p.semboller.at(2)["uclar"].dump(), R"({"U":"1","A":"1"})");
    EXPECT_EQ(p.semboller.at(66)["uclar"].dump(), R"({"U":"I0.0"})");
    EXPECT_EQ(p.semboller.at(107)["oz"]["Y"], "=M01-1Y1");
    std::string adlar;
    for (std::int64_t k : {1, 3, 5, 15, 16}) adlar += p.semboller.at(k)["oz"]["AD"].get<std::string>() + " ";
    EXPECT_EQ(adlar, "=M01L1 =M01L2 =M01L3 =M01+24V =M010V ");
    EXPECT_TRUE(p.cihazlar.contains("=M01-1A1"));
    EXPECT_TRUE(p.plc.contains("=M01-A1"));
    EXPECT_EQ(p.plc["=M01-A1"]["adimlar"][1]["kosul"], "I0.4");
    EXPECT_EQ(p.ad, u"Örnek makine — konveyör ve itici");
    EXPECT_EQ(p.antet["Makine"], "Örnek makine");
}

TEST(OrnekProje, Cogalt) {
    const Proje p = cogalt(2);
    EXPECT_EQ(p.ad, u"Çoğaltma ölçümü (2 birim)");
    std::string adlar;
    for (const Deger& s : p.sayfalar) adlar += s["no"].dump() + ":" + s["ad"].get<std::string>() + " ";
    EXPECT_EQ(adlar,
              "1:=M01 Güç devresi 2:=M01 Kumanda devresi 3:=M01 Pnömatik devre "
              "4:=M02 Güç devresi 5:=M02 Kumanda devresi 6:=M02 Pnömatik devre ");
    EXPECT_EQ(p.semboller.at(123)["bmk"], "=M02-Q1");
    EXPECT_EQ(p.semboller.at(123)["sayfa"], 4);
    EXPECT_EQ(p.semboller.at(117)["oz"]["AD"], "=M02L1");
    EXPECT_EQ(p._sonraki, 233);
    EXPECT_TRUE(p._geri.empty());
    EXPECT_TRUE(p.degisti());

    const Proje yuz = cogalt(100);
    EXPECT_EQ(yuz.sayfalar.size(), 300u);
    EXPECT_EQ(yuz.sayfalar[299]["ad"], "=M100 Pnömatik devre");
    EXPECT_EQ(yuz.sayfalar[297]["no"], 298);
    EXPECT_EQ(yuz._sonraki, 11601);
    EXPECT_EQ(yuz.teller.at(11600)["no"], "H500");

    const Proje bos = cogalt(0);
    EXPECT_EQ(bos.ad, u"Çoğaltma ölçümü (0 birim)");
    EXPECT_TRUE(bos.sayfalar.empty());
    EXPECT_TRUE(bos._geri.empty());
}

TEST(OrnekProje, KaydedipAcinceAyniBaytlar) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    Proje p = ornek_proje();
    const QString bir = klasor.filePath(QStringLiteral("ornek.tdpr"));
    const QString iki = klasor.filePath(QStringLiteral("yeniden.tdpr"));
    const QString uc_ = klasor.filePath(QStringLiteral("ucuncu.tdvs"));
    p.kaydet(bir);
    Proje q = Proje::ac(bir);
    // The same project: the reader puts the defaults of a record (don, ayna;
    // kablo, damar, uzunluk) first, so only the key order of those records moves.
    EXPECT_TRUE(esit(q.sozluk(), p.sozluk()));
    q.kaydet(iki);
    Proje r = Proje::ac(iki);
    r.kaydet(uc_);
    EXPECT_EQ(oku(iki), oku(uc_));
    EXPECT_FALSE(r.degisti());
    // The reopened project keeps working: the next id continues.
    EXPECT_EQ(r.nokta_ekle(1, 0, 0), 117);
}
