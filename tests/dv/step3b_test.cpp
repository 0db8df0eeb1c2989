// Panel STEP export: entity texts, the box solid's numbering, the panel's parts
// and the written file.
#include "dv/step3b.h"

#include "dv/ornek.h"
#include "dv/pano.h"
#include "ortak.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

using namespace dv::step3b;
using dv::model::Deger;
using dv::model::Proje;
using dv_test::q;

namespace {

std::string govde(const _Step& s, std::int64_t n) { return s.varliklar.at(n).value_or("(ayrılmış)"); }

// A project with one empty 600 × 800 panel page (number returned).
std::pair<Proje, std::int64_t> pano_projesi() {
    Proje p;
    p.sayfa_ekle(q("Şema"));
    const auto no = p.sayfa_ekle(q("Pano"), q("pano"), std::pair{Deger(600), Deger(800)}, false);
    return {std::move(p), no};
}

}  // namespace

TEST(StepMetin, Sayilar) {
    const std::vector<std::pair<double, std::string>> tablo{
        {1, "1."}, {-3, "-3."}, {12, "12."}, {0.5, "0.5"}, {0.0, "0."}, {-0.0, "0."},
        {0.0000004, "0."}, {-0.0000004, "0."}, {0.0000006, "0.000001"}, {1.0 / 3, "0.333333"},
        {2.0 / 3, "0.666667"}, {12.3456789, "12.345679"}, {1e16, "10000000000000000."},
        {7.5, "7.5"}, {0.25, "0.25"}};
    for (const auto& [v, beklenen] : tablo) EXPECT_EQ(_sayi(v), beklenen) << v;
}

TEST(StepMetin, KacisliVeAsciiAd) {
    const std::vector<std::pair<QString, std::string>> kacis{
        {q("  a\t\tb\n "), "a b"},
        {q("a\u00A0b"), "a b"},
        {q("a\u2028b"), "a b"},
        {q("\ab"), "b"},
        {q("Ali's"), "Ali''s"},
        {q("a\\b"), "a\\\\b"},
        {q("Kablo kanalı 40 × 60"), "Kablo kanal\\X2\\0131\\X0\\ 40 \\X2\\00D7\\X0\\ 60"},
        {q("ığ"), "\\X2\\0131011F\\X0\\"},
        {q("é😀é"), "\\X2\\00E9\\X0\\_\\X2\\00E9\\X0\\"},
        {q("😀"), "_"},
        {QString(QChar(0x80)), "\\X2\\0080\\X0\\"},
        {QString(130, u'a'), std::string(120, 'a')},
        {QString(120, u'\''), std::string(240, '\'')},
        {QString(119, u'a') + q(" b"), std::string(119, 'a')},
        {QString(), ""}};
    for (const auto& [metin, beklenen] : kacis) EXPECT_EQ(kacisli(metin), beklenen) << metin.toStdString();

    const std::vector<std::pair<QString, std::string>> adlar{
        {q("Çıkış Şalteri"), "Cikis Salteri"}, {q("K1/2"), "K1_2"}, {q("a(b)"), "a_b_"},
        {q("ä"), "_"}, {q("×"), "x"}, {q("+24V="), "+24V="}, {q("a\tb"), "a_b"},
        {q("   "), "OGE"}, {QString(), "OGE"}, {QString(70, u'x'), std::string(60, 'x')}};
    for (const auto& [metin, beklenen] : adlar) EXPECT_EQ(ascii_ad(metin), beklenen) << metin.toStdString();
}

TEST(StepKayit, AcilisVarliklariVeYerlesim) {
    _Step s;
    ASSERT_EQ(s.n, 15);
    EXPECT_EQ(govde(s, 1), "APPLICATION_CONTEXT('automotive design')");
    EXPECT_EQ(govde(s, 2), "APPLICATION_PROTOCOL_DEFINITION('international standard','automotive_design',2000,#1)");
    EXPECT_EQ(govde(s, 6), "UNCERTAINTY_MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#3,'distance_accuracy_value',"
                           "'confusion accuracy')");
    EXPECT_EQ(govde(s, 7), "(GEOMETRIC_REPRESENTATION_CONTEXT(3)GLOBAL_UNCERTAINTY_ASSIGNED_CONTEXT((#6))"
                           "GLOBAL_UNIT_ASSIGNED_CONTEXT((#3,#4,#5))REPRESENTATION_CONTEXT('Context #1',"
                           "'3D Context with UNIT and UNCERTAINTY'))");
    EXPECT_EQ(govde(s, 11), "DIRECTION('',(-1.,0.,0.))");
    EXPECT_EQ(govde(s, 15), "DIRECTION('',(0.,0.,-1.))");
    EXPECT_EQ(s.yon.at("z"), "#14");

    EXPECT_EQ(s.yerlesim(), "#17");
    EXPECT_EQ(govde(s, 16), "CARTESIAN_POINT('',(0.,0.,0.))");
    EXPECT_EQ(govde(s, 17), "AXIS2_PLACEMENT_3D('',#16,#14,#10)");
    s.nokta({10, 20.5, -3});
    EXPECT_EQ(govde(s, 18), "CARTESIAN_POINT('',(10.,20.5,-3.))");

    const auto ayrik = s.ayir();
    s.e("SONRAKI()");
    s.koy(ayrik, "DOLDU(#20)");
    const std::string metin = s.metin(q("Pano çizimi.step"), q("2026-01-02T03:04:05"));
    EXPECT_NE(metin.find("#19=DOLDU(#20);\n#20=SONRAKI();\n"), std::string::npos);
    EXPECT_NE(metin.find("FILE_NAME('Pano cizimi.step','2026-01-02T03:04:05',(''),(''),'TESMAR DRAVON 0.1.3',"
                         "'TESMAR DRAVON 0.1.3','');\n"),
              std::string::npos);
    EXPECT_EQ(metin.find("MECHANICAL_DESIGN"), std::string::npos);  // no colours, no presentation
}

TEST(StepKayit, KutuNumaralari) {
    _Step s;
    const std::int64_t t = s.n;  // solid entity k is register number t + k
    const auto kati = s.kutu(600, 400, 3);
    EXPECT_EQ(kati, "#" + std::to_string(t + 126));
    auto g = [&](int k) { return govde(s, t + k); };
    auto r = [&](int k) { return "#" + std::to_string(t + k); };
    EXPECT_EQ(g(1), "CARTESIAN_POINT('',(0.,0.,0.))");
    EXPECT_EQ(g(2), "VERTEX_POINT(''," + r(1) + ")");
    EXPECT_EQ(g(3), "CARTESIAN_POINT('',(0.,0.,3.))");
    EXPECT_EQ(g(15), "CARTESIAN_POINT('',(600.,400.,3.))");
    EXPECT_EQ(g(17), "VECTOR(''," + s.yon.at("y") + ",400.)");
    EXPECT_EQ(g(18), "CARTESIAN_POINT('',(0.,0.,0.))");
    EXPECT_EQ(g(19), "LINE(''," + r(18) + "," + r(17) + ")");
    EXPECT_EQ(g(20), "EDGE_CURVE(''," + r(2) + "," + r(6) + "," + r(19) + ",.T.)");
    EXPECT_EQ(g(40), "AXIS2_PLACEMENT_3D(''," + r(39) + "," + s.yon.at("-z") + "," + s.yon.at("x") + ")");
    EXPECT_EQ(g(69), "ORIENTED_EDGE('',*,*," + r(35) + ",.T.)");  // E4 walked forwards by face 3
    EXPECT_EQ(g(70), "VECTOR(''," + s.yon.at("z") + ",3.)");
    EXPECT_EQ(g(125), "CLOSED_SHELL('',(" + r(42) + "," + r(68) + "," + r(86) + "," + r(104) + "," + r(114) + "," +
                          r(124) + "))");

    // Every edge is walked twice with opposite senses; every vertex ends three edges.
    std::map<std::string, std::vector<std::string>> yonler;
    std::map<std::string, int> uclar;
    const QRegularExpression ok(QStringLiteral(R"(^ORIENTED_EDGE\('',\*,\*,(#\d+),(\.[TF]\.)\)$)"));
    const QRegularExpression kenar(QStringLiteral(R"(^EDGE_CURVE\('',(#\d+),(#\d+),)"));
    for (int k = 1; k <= 126; ++k) {
        const QString b = QString::fromStdString(g(k));
        if (auto m = ok.match(b); m.hasMatch()) yonler[m.captured(1).toStdString()].push_back(m.captured(2).toStdString());
        if (auto m = kenar.match(b); m.hasMatch()) {
            ++uclar[m.captured(1).toStdString()];
            ++uclar[m.captured(2).toStdString()];
        }
    }
    ASSERT_EQ(yonler.size(), 12u);
    for (const auto& [e, y] : yonler) {
        ASSERT_EQ(y.size(), 2u) << e;
        EXPECT_NE(y[0], y[1]) << e;
    }
    ASSERT_EQ(uclar.size(), 8u);
    for (const auto& [v, n] : uclar) EXPECT_EQ(n, 3) << v;

    EXPECT_EQ(dv_test::hata([&] { return s.kutu(0, 1, 1); }).rfind("Kutu ölçüleri sıfırdan büyük olmalı", 0), 0u);
}

TEST(StepKayit, ParcaVeBaglama) {
    _Step s;
    const auto [kok_pd, kok_sekil] = s.urun("KOK");
    const auto temsil = s.ayir();
    const std::int64_t once = s.n;
    const auto parca = s.parca("P", q("Montaj plakası"), {10, 20, 7.5}, {0.25, 0.45, 0.75});
    EXPECT_EQ(s.n - once, 143);
    EXPECT_EQ(govde(s, once + 1), "PRODUCT('P','P','Montaj plakas\\X2\\0131\\X0\\',(#8))");
    EXPECT_EQ(govde(s, once + 132), "COLOUR_RGB('',0.25,0.45,0.75)");
    EXPECT_EQ(parca.yerlesim, "#" + std::to_string(once + 141));
    const std::int64_t sonra = s.n;
    s.bagla(kok_pd, temsil, parca, "P", {100, 50, 7.5}, "NAUO1");
    EXPECT_EQ(s.n - sonra, 7);
    EXPECT_EQ(govde(s, sonra + 1), "CARTESIAN_POINT('',(100.,50.,7.5))");
    EXPECT_EQ(govde(s, sonra + 3),
              "ITEM_DEFINED_TRANSFORMATION('',''," + parca.yerlesim + ",#" + std::to_string(sonra + 2) + ")");
    EXPECT_EQ(govde(s, sonra + 5), "NEXT_ASSEMBLY_USAGE_OCCURRENCE('NAUO1','P',''," + kok_pd + "," + parca.tanim + ",$)");
    ASSERT_EQ(s.renkler.size(), 1u);
}

TEST(StepParcalar, RaylarKanallarCihazlarVeAdlar) {
    auto [p, no] = pano_projesi();
    // Empty page: the plate alone.
    auto l = parcalar(p, no);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(l[0], (ParcaKaydi{q("MONTAJ_PLAKASI"), q("plaka"), {0, 0, -3}, {600, 800, 3}, q("Montaj plakası"), {}}));

    p.pano_ekle(no, q("ray"), 300, 100, 200, 35);
    p.pano_ekle(no, q("ray"), 10, 100, 200, 35);
    p.pano_ekle(no, q("ray"), 10, 500, 500, 35);
    p.pano_ekle(no, q("kanal"), 0, 0, 60, 600);
    p.pano_ekle(no, q("kanal"), 0, 700, 600, 40);
    const auto k1 = p.sembol_ekle(q("KONTAK3"), 1, 100, 100, {.bmk = q("-K1"), .uclar = {}, .aciklama = {}, .don = 0, .ayna = false, .oz = {}});
    (void)k1;
    p.sembol_ekle(q("KONTAK3"), 1, 150, 100, {.bmk = q("-K2"), .uclar = {}, .aciklama = {}, .don = 0, .ayna = false, .oz = {}});
    // -K1 centred 1/128 mm above the top rail: within the tolerance, on the rail.
    p.pano_ekle(no, q("cihaz"), 20, 492.5078125, std::nullopt, std::nullopt, q("-K1"));
    // -K2 1/64 mm above it: on the plate.
    p.pano_ekle(no, q("cihaz"), 100, 492.515625, std::nullopt, std::nullopt, q("-K2"));
    p.pano_ekle(no, q("cihaz"), 200, 200, std::nullopt, std::nullopt, q("-k1"));
    p.pano_ekle(no, q("cihaz"), 300, 200, std::nullopt, std::nullopt, q("RAY_1"));

    l = parcalar(p, no);
    std::vector<std::string> adlar;
    for (const auto& x : l) adlar.push_back(x.ad.toStdString());
    EXPECT_EQ(adlar, (std::vector<std::string>{"MONTAJ_PLAKASI", "RAY_1", "RAY_2", "RAY_3", "KANAL_1", "KANAL_2",
                                               "-K1", "-K2", "-k1_2", "RAY_1_2"}));
    EXPECT_EQ(l[1].konum, (Uclu{10, 500, 0}));  // top rail first
    EXPECT_EQ(l[2].konum, (Uclu{10, 100, 0}));  // then left to right
    EXPECT_EQ(l[1].aciklama, q("DIN ray TS 35 × 7,5"));
    EXPECT_EQ(l[4].aciklama, q("Kablo kanalı 40 × 60"));  // horizontal duct at y 700 comes first
    EXPECT_EQ(l[5].aciklama, q("Kablo kanalı 60 × 60"));
    EXPECT_EQ(l[6].konum[2], RAY_YUKSEKLIK);
    EXPECT_EQ(l[7].konum[2], 0.0);
    EXPECT_EQ(l[6].tur, q("varsayilan"));
    EXPECT_EQ(l[6].kaynak, q("varsayılan"));
    EXPECT_EQ(l[6].olcu, (Uclu{45, 85, 100}));
    EXPECT_EQ(l[8].tur, q("bilinmeyen"));
    EXPECT_EQ(l[8].olcu, (Uclu{20, 20, 20}));
    EXPECT_EQ(l[8].kaynak, q("şemada yok"));

    // Catalogue width and height without depth: default depth, shown as such.
    dv::model::Alanlar alanlar;
    Deger degerler = {{"genislik", 54}, {"yukseklik", 90}};
    p.cihazlar["-K2"] = dv::model::cihaz_varsayilani();
    p.cihazlar["-K2"]["degerler"] = degerler;
    p.cihazlar["-K2"]["siparis_no"] = "3RT2";
    l = parcalar(p, no);
    EXPECT_EQ(l[7].tur, q("varsayilan"));
    EXPECT_EQ(l[7].kaynak, q("katalog, derinlik varsayılan"));
    EXPECT_EQ(l[7].olcu, (Uclu{54, 90, 100}));
    EXPECT_EQ(l[7].aciklama, q("3RT2"));

    EXPECT_EQ(dv_test::hata([&] { return parcalar(p, 1); }), "Sayfa 1 pano sayfası değil");
    EXPECT_EQ(dv_test::hata([&] { return parcalar(p, 99); }), "Sayfa yok: 99");
}

TEST(StepYaz, OzetDosyaVeHatalar) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    auto [p, no] = pano_projesi();
    const QString yol = tmp.filePath(q("Bağlantı.step"));
    const Ozet o = yaz(p, no, yol);
    EXPECT_EQ(o, (Ozet{1, 0, 0, 0, 0, 0, 0, 175, o.bayt}));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray b = f.readAll();
    EXPECT_EQ(o.bayt, b.size());
    EXPECT_FALSE(b.contains('\r'));
    EXPECT_TRUE(b.endsWith("END-ISO-10303-21;\n"));
    EXPECT_TRUE(std::all_of(b.begin(), b.end(), [](char c) { return c == '\n' || (c >= 0x20 && c <= 0x7E); }));
    EXPECT_TRUE(b.contains("FILE_NAME('Baglanti.step',"));
    EXPECT_TRUE(b.contains("#16=PRODUCT('PANO_2','PANO_2','TESMAR DRAVON pano 2',(#8));"));
    EXPECT_TRUE(b.contains("#21=SHAPE_REPRESENTATION('PANO_2',(#23,#"));
    EXPECT_TRUE(b.contains("NEXT_ASSEMBLY_USAGE_OCCURRENCE('NAUO1','MONTAJ_PLAKASI',"));
    EXPECT_FALSE(QFile::exists(yol + q(".yaziliyor")));

    // Missing folder: the system's reason, nothing left behind, the old target kept.
    const QString yok = tmp.filePath(q("yok/pano.step"));
    EXPECT_EQ(dv_test::hata([&] { return yaz(p, no, yok); }).rfind("3B pano yazılamadı: ", 0), 0u);
    EXPECT_FALSE(QDir(tmp.path()).exists(q("yok")));
    EXPECT_EQ(dv_test::hata([&] { return yaz(p, 1, yol); }), "Sayfa 1 pano sayfası değil");
    QFile f2(yol);
    ASSERT_TRUE(f2.open(QIODevice::ReadOnly));
    EXPECT_EQ(f2.readAll(), b);

    // A zero-width rail is refused by name, never written as a broken solid.
    const auto ray = p.pano_ekle(no, q("ray"), 10, 10, 100, 35);
    p.pano.at(ray)["en"] = 0;
    EXPECT_EQ(dv_test::hata([&] { return yaz(p, no, yol); }).rfind("3B pano yazılamadı: RAY_1 parçasının ölçüsü geçersiz", 0),
              0u);
}

TEST(StepYaz, OrnekProjeSayilari) {
    QTemporaryDir tmp;
    Proje p = dv::ornek::ornek_proje();
    const auto no = p.sayfa_ekle(q("Pano"), q("pano"), std::pair{Deger(600), Deger(800)});
    p.pano_diz(no);
    const Ozet o = yaz(p, no, tmp.filePath(q("p.step")));
    EXPECT_EQ(o.varlik, 25 + 150 * o.parca);
    EXPECT_EQ(o.parca, 1 + o.cihaz + o.klemens + o.ray + o.kanal);
    EXPECT_GT(o.ray, 0);
    EXPECT_GT(o.kanal, 0);
    EXPECT_GT(o.cihaz, 0);
    EXPECT_GT(o.klemens, 0);
}

TEST(StepYol, SwBozarVeAsciiYol) {
    EXPECT_FALSE(sw_bozar_mi(q("C:\\Projeler\\Şube\\pano.step")));
    EXPECT_TRUE(sw_bozar_mi(q("C:\\x\\bağlantı.step")));
    EXPECT_TRUE(sw_bozar_mi(q("C:\\x\\çizgi öğesi.step")));
    EXPECT_FALSE(sw_bozar_mi(q("C:\\x\\çözüm.step")));
    EXPECT_FALSE(sw_bozar_mi(QString()));
    const std::vector<std::pair<const char*, const char*>> tablo{
        {"C:\\Çizimler\\Bağlantı × 2.step", "C:\\Çizimler\\Baglanti x 2.step"},
        {"D:\\a\\Straße.step", "D:\\a\\Stra_e.step"},
        {"pano ı.step", "pano i.step"},
        {"C:\\İç.step", "C:\\Ic.step"},
        {"C:İç.step", "C:Ic.step"},
        {"/home/a/İç.step", "/home/a/Ic.step"}};
    for (const auto& [girdi, beklenen] : tablo) EXPECT_EQ(ascii_dosya_yolu(q(girdi)), q(beklenen)) << girdi;
}
