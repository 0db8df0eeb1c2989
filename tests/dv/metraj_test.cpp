// Length take-off: positions and estimate, the take-off rows and its cache,
// totals, the length list and the checks.
#include "dv/metraj.h"

#include "dv/ornek.h"
#include "dv/xlsx.h"
#include "listeler_yapi.h"
#include "pencere_test_ortak.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace {

using namespace listeler_test;
namespace m = dv::metraj;

// Adds a layout item straight into the table.
void oge(Proje& p, std::int64_t id, const char* tur, int sayfa, double x, double y, const char* bmk) {
    p.pano.koy(id, Deger{{"kimlik", id}, {"sayfa", sayfa}, {"tur", tur}, {"x", x}, {"y", y}, {"bmk", bmk}});
}

const Deger AY = m::ayarlar(Proje());

TEST(Metraj, YerlerVeKestirim) {
    Yapi y;
    y.sembol(1, "KONTAK_NO", "-K1");
    y.sembol(2, "KONTAK_NO", "-K2");
    y.sembol(3, "KONTAK_NO", "-S1");
    oge(y.p, 100, "cihaz", 5, 10, 0, "-K1");     // 20 × 20 without a known size: centre (20, 10)
    oge(y.p, 101, "cihaz", 5, 210, 50, "-K2");   // centre (220, 60)
    oge(y.p, 102, "kapak", 7, 20, 10, "-S1");    // hole centre as it stands
    oge(y.p, 103, "kapak", 7, 99, 99, "-K1");    // a plate position wins
    oge(y.p, 104, "ray", 5, 0, 0, "");
    oge(y.p, 105, "cihaz", 5, 0, 0, "");
    const m::Yerler yer = m::_yerler(y.p);
    ASSERT_EQ(yer.size(), 3);
    EXPECT_EQ(yer["-K1"].yer, q("plaka"));
    EXPECT_DOUBLE_EQ(yer["-K1"].x, 20);
    EXPECT_DOUBLE_EQ(yer["-K1"].y, 10);
    EXPECT_EQ(yer["-S1"].yer, q("kapak"));
    EXPECT_DOUBLE_EQ(yer["-S1"].x, 20);

    // 200 along x, 50 along y, two end allowances: 550 mm.
    EXPECT_EQ(m::_kestir(yer["-K1"], yer["-K2"], AY), 550.0);
    EXPECT_EQ(m::_kestir(yer["-K2"], yer["-K1"], AY), 550.0);
    // Plate to door at the same centre: allowances and hinge, 800 mm.
    EXPECT_EQ(m::_kestir(yer["-K1"], yer["-S1"], AY), 800.0);
    // Same device: twice the end allowance.
    EXPECT_EQ(m::_kestir(yer["-K1"], yer["-K1"], AY), 300.0);
    // Two plates: none; two doors on different pages: no hinge.
    m::Yer baska = yer["-K2"];
    baska.sayfa = 6;
    EXPECT_EQ(m::_kestir(yer["-K1"], baska, AY), std::nullopt);
    m::Yer kapak2 = yer["-S1"];
    kapak2.sayfa = 8;
    kapak2.x = 30;
    EXPECT_EQ(m::_kestir(yer["-S1"], kapak2, AY), 310.0);
    // Allowances switched off.
    EXPECT_EQ(m::_kestir(yer["-K1"], yer["-S1"], Deger{{"uc_payi_mm", 0}, {"mentese_payi_m", 0}}), 0.0);

    EXPECT_EQ(m::_uc_cihazi(q("=M01-K1:A2")), q("=M01-K1"));
    EXPECT_EQ(m::_uc_cihazi(q("-K1:13:x")), q("-K1"));
    EXPECT_EQ(m::_uc_cihazi(q("(bağlantı noktası)")), q("(bağlantı noktası)"));
}

TEST(Metraj, BilinmeyenBoyutYirmiyeYirmi) {
    Proje p;
    oge(p, 1, "cihaz", 5, 100, 50, "-K9");
    EXPECT_DOUBLE_EQ(m::_yerler(p)["-K9"].x, 110);
    EXPECT_DOUBLE_EQ(m::_yerler(p)["-K9"].y, 60);
}

TEST(Metraj, Ayarlar) {
    Proje p;
    p.metraj = Deger{{"uc_payi_mm", 0}};
    const Deger ay = m::ayarlar(p);
    EXPECT_EQ(ay["kesim_payi"], 10.0);
    EXPECT_EQ(ay["uc_payi_mm"], 0);
    EXPECT_EQ(ay["mentese_payi_m"], 0.5);
}

// Row fields (kaynak, hedef, anahtar, m as text, nasil).
std::vector<QStringList> satirlar(const Proje& p) {
    std::vector<QStringList> r;
    for (const m::Baglanti& s : m::hesapla(p)->baglantilar)
        r.push_back({s.kaynak, s.hedef, s.anahtar, s.m ? QString::fromStdString(Deger(*s.m).dump()) : q("-"),
                     q(s.nasil)});
    return r;
}

TEST(Metraj, DuzAgKestirimGirilenEksik) {
    Yapi y;
    y.sembol(1, "KONTAK_NO", "-K1");
    y.sembol(2, "KONTAK_NO", "-K2", 3);
    y.sembol(3, "KONTAK_NO", "-K3", 5);   // laid out nowhere
    oge(y.p, 100, "cihaz", 5, 0, 0, "-K1");
    oge(y.p, 101, "cihaz", 5, 200, 50, "-K2");
    y.tel(10, S(1, "A"), S(2, "U"), {{"kesit", "1,5 mm²"}, {"renk", "Siyah"}});
    y.tel(11, S(1, "U"), S(1, "A"), {{"kesit", "1,5"}, {"renk", "siyah"}});     // bridge on one device
    y.tel(12, S(2, "A"), S(3, "U"), {{"kesit", "1,5"}});                        // to the field
    y.tel(13, S(3, "A"), S(1, "U"), {{"tur", "hortum"}, {"cap", "Ø8/6"}});       // hose
    y.tel(14, S(2, "U"), S(1, "U"), {{"kesit", "abc"}, {"uzunluk", 0}});       // zero is no length
    y.p.surum = 1;
    const auto r = satirlar(y.p);
    ASSERT_EQ(r.size(), 5u);
    const std::vector<QStringList> beklenen{
        L({"-K1:14", "-K2:13", "tel|1.5|siyah", "0.55", "kestirim"}),
        L({"-K1:13", "-K1:14", "tel|1.5|siyah", "0.3", "kestirim"}),
        L({"-K2:14", "-K3:13", "tel|1.5|", "-", "eksik"}),
        L({"-K3:14", "-K1:13", "hortum|8x6", "-", "eksik"}),
        L({"-K2:13", "-K1:13", "", "0.55", "kestirim"}),
    };
    for (const auto& b : beklenen) EXPECT_NE(std::find(r.begin(), r.end(), b), r.end()) << b.join(u' ').toStdString();

    // The cached record is handed out again until the version changes.
    const auto ilk = m::hesapla(y.p);
    EXPECT_EQ(m::hesapla(y.p).get(), ilk.get());
    y.p.teller.at(10)["uzunluk"] = 3.0;
    EXPECT_EQ(m::hesapla(y.p).get(), ilk.get());
    y.p.surum = 2;
    EXPECT_NE(m::hesapla(y.p).get(), ilk.get());
    EXPECT_NE(std::find(satirlar(y.p).begin(), satirlar(y.p).end(),
                        L({"-K1:14", "-K2:13", "tel|1.5|siyah", "3.0", "girilen"})),
              satirlar(y.p).end());

    // A copy of the project at the same version is another project.
    Proje kopya = y.p;
    kopya.teller.at(10)["uzunluk"] = 7.0;
    EXPECT_EQ(m::hesapla(kopya)->baglantilar[0].m, 7.0);
    EXPECT_EQ(m::hesapla(y.p)->baglantilar[0].m, 3.0);
}

TEST(Metraj, ZincirAg) {
    // -X1:1 and -K1:A1 on one plate, -B1 in the field; all three meet at a point.
    Yapi y;
    y.sembol(1, "KONTAK_NO", "-X1", 1, 1, 200);
    y.sembol(2, "KONTAK_NO", "-K1", 1, 1, 100);
    y.sembol(3, "KONTAK_NO", "-B1", 2, 1, 150);
    y.nokta(5, 2);
    oge(y.p, 100, "cihaz", 5, 0, 0, "-X1");
    oge(y.p, 101, "cihaz", 5, 200, 50, "-K1");
    y.tel(10, S(1, "U"), N(5), {{"kesit", "1,5"}, {"renk", "mavi"}});
    y.tel(11, N(5), S(2, "U"), {{"kesit", "1,5"}, {"renk", "mavi"}});
    y.tel(12, N(5), S(3, "U"), {{"kesit", "2,5"}, {"renk", "siyah"}, {"uzunluk", 12.5}});
    const auto r = satirlar(y.p);
    ASSERT_EQ(r.size(), 2u);
    // Chain in position order: column 1 top down, then column 2.
    EXPECT_EQ(r[0], L({"-X1:13", "-K1:13", "tel|1.5|mavi", "0.55", "kestirim"}));
    EXPECT_EQ(r[1], L({"-K1:13", "-B1:13", "tel|1.5|mavi", "12.5", "girilen"}));
}

TEST(Metraj, ZincirdeKabloDamariVeTekUc) {
    Yapi y;
    y.sembol(1, "KONTAK_NO", "-K1", 1);
    y.sembol(2, "KONTAK_NO", "-K2", 2);
    y.sembol(3, "KONTAK_NO", "-K3", 3);
    y.nokta(5, 3);
    y.tel(10, S(1, "U"), S(2, "U"), {{"kablo", "-W1"}, {"kesit", "1,5"}});  // a core
    y.tel(11, S(2, "U"), N(5), {{"kesit", "1,5"}});
    y.tel(12, N(5), S(3, "U"), {{"kesit", "1,5"}});
    y.kablo("-W1", {{"damar", 3}, {"kesit", "1,5"}, {"uzunluk", 4.0}});
    y.kablo("-W10", {});
    y.kablo("-W2", {{"uzunluk", 0}});
    const auto r = satirlar(y.p);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].mid(0, 2), L({"-K2:13", "-K3:13"}));
    const auto& kablolar = m::hesapla(y.p)->kablolar;
    EXPECT_EQ(kablolar, (std::vector<std::pair<std::string, Deger>>{{"-W1", 4.0}, {"-W10", nullptr}, {"-W2", 0}}));

    // Totals: the cables' metres with the allowance; -W2's 0 counts as entered.
    const Deger o = m::ozet(y.p);
    EXPECT_EQ(o["kablolar"]["-W1"], (Deger{{"uzunluk", 4.0}, {"toplam", 4.4}}));
    EXPECT_TRUE(o["kablolar"]["-W10"]["toplam"].is_null());
    EXPECT_TRUE(o["kablolar"]["-W2"]["toplam"].is_null());
    EXPECT_EQ(o["kablo_eksik"], 1);

    // Cable rows after the connections, by code point: -W1, -W10, -W2.
    const auto l = metinler(m::metraj_listesi(y.p));
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[1], L({"-W1", "", "Çok damarlı kablo", "3×1,5", "", "4,00", "girilen"}));
    EXPECT_EQ(l[2], L({"-W10", "", "Çok damarlı kablo", "", "", "", "uzunluk yok"}));
    EXPECT_EQ(l[3], L({"-W2", "", "Çok damarlı kablo", "", "", "0,00", "uzunluk yok"}));
}

TEST(Metraj, YukariVeUzunlukMetni) {
    const std::vector<std::pair<double, double>> yukari{{7 * 1.1, 7.7}, {1.21, 1.3}, {0.01, 0.1}, {0, 0.0},
                                                        {6.05 * 1.1, 6.7}, {(2.5 + 3) * 1.1, 6.1}};
    for (const auto& [g, b] : yukari) EXPECT_DOUBLE_EQ(m::yukari(g), b) << g;
    const std::vector<std::pair<Deger, const char*>> metin{
        {0.55, "0,55"}, {12.5, "12,50"}, {1234.5, "1234,50"}, {0.125, "0,12"}, {Deger(), ""}, {3, "3,00"}};
    for (const auto& [g, b] : metin) EXPECT_EQ(m::uzunluk_metni(g), q(b));
}

TEST(Metraj, OzetGruplari) {
    Yapi y;
    y.sembol(1, "KONTAK_NO", "-K1");
    y.sembol(2, "KONTAK_NO", "-K2", 3);
    y.sembol(3, "KONTAK_NO", "-K3", 5);
    oge(y.p, 100, "cihaz", 5, 0, 0, "-K1");
    oge(y.p, 101, "cihaz", 5, 1850, 300, "-K2");   // 2.45 m apart with allowances
    y.tel(10, S(1, "A"), S(2, "U"), {{"kesit", "1,5"}, {"renk", "siyah"}});
    y.tel(11, S(2, "A"), S(3, "U"), {{"kesit", "1.5"}, {"renk", "SİYAH"}, {"uzunluk", 3}});
    y.tel(12, S(3, "A"), S(1, "U"), {{"kesit", "1,5"}, {"renk", "siyah"}});
    y.tel(13, S(1, "U"), S(3, "U"), {{"kesit", "abc"}});
    y.tel(14, S(2, "U"), S(3, "U"), {{"kesit", "abc"}});
    y.tel(15, S(3, "A"), S(2, "A"), {{"tur", "hortum"}, {"cap", "abc"}});
    const Deger o = m::ozet(y.p);
    const Deger& g = o["teller"]["tel|1.5|siyah"];
    EXPECT_EQ(g["etiket"], "1,5 mm² siyah");
    EXPECT_DOUBLE_EQ(g["kestirim"].get<double>(), 2.45);
    EXPECT_DOUBLE_EQ(g["girilen"].get<double>(), 3.0);
    EXPECT_EQ(g["eksik"], 1);
    EXPECT_EQ(g["baglanti"], 3);
    EXPECT_DOUBLE_EQ(g["toplam"].get<double>(), 6.0);  // 5.45 × 1.1 = 5.995
    // Keyless rows grouped by kind and section text; a hose never with a wire.
    EXPECT_EQ(o["teller"]["kablo|?|abc"]["baglanti"], 2);
    EXPECT_EQ(o["teller"]["kablo|?|abc"]["etiket"], "Tel (kesit / çap girilmemiş)");
    EXPECT_EQ(o["teller"]["kablo|?|abc"]["toplam"], 0.0);
    EXPECT_EQ(o["teller"]["hortum|?|abc"]["etiket"], "Hortum (kesit / çap girilmemiş)");
    EXPECT_EQ(o["eksik"], 4);
    EXPECT_EQ(o["kesim_payi"], 10.0);
}

TEST(Metraj, BosProje) {
    Proje p;
    const Deger o = m::ozet(p);
    EXPECT_TRUE(o["teller"].empty());
    EXPECT_TRUE(o["kablolar"].empty());
    EXPECT_EQ(o["eksik"], 0);
    const Liste l = m::metraj_listesi(p);
    EXPECT_EQ(l.baslik, L({"Kaynak", "Hedef", "Tür", "Kesit / çap", "Renk", "Uzunluk (m)", "Nasıl"}));
    EXPECT_TRUE(l.satirlar.empty());
    EXPECT_TRUE(m::denetim(p).empty());
}

TEST(Metraj, GeriAlindigindaYenidenHesap) {
    Proje p = dv::ornek::ornek_proje();
    const auto once = m::hesapla(p);
    const std::int64_t tel = p.teller.begin()->first;
    p.tel_degistir(tel, {{q("uzunluk"), 2.5}});
    const auto sonra = m::hesapla(p);
    EXPECT_NE(sonra.get(), once.get());
    p.geri_al();
    const auto geri = m::hesapla(p);
    EXPECT_NE(geri.get(), sonra.get());
    EXPECT_EQ(*geri, *once);
}

TEST(Metraj, Denetim) {
    Yapi y;
    y.sembol(1, "KONTAK_NO", "-K1");
    y.sembol(2, "KONTAK_NO", "-K2", 3);
    std::int64_t id = 100;
    auto teller = [&](int n, Deger oz) {
        for (int i = 0; i < n; ++i) y.tel(id++, S(1, "U"), S(2, "A"), oz);
    };
    teller(4, {{"kesit", "1,5"}, {"renk", "mavi"}});
    teller(12, {{"kesit", "1,5"}, {"renk", "siyah"}});
    teller(2, {{"tur", "hortum"}, {"cap", "8/6"}});
    teller(3, {{"kesit", "2,5"}, {"renk", "gri"}});
    teller(1, {{"kesit", ""}, {"renk", "siyah"}});                  // no key: nowhere
    teller(1, {{"kesit", "1,5"}, {"renk", "siyah"}, {"kablo", "-W2"}});  // a core: nowhere
    y.tel(id++, S(1, "U"), S(2, "A"), {{"kesit", "4x1,5"}, {"no", "12"}});
    y.tel(id++, S(1, "U"), S(2, "A"), {{"kesit", "4x1,5"}, {"no", "101"}});
    y.tel(id++, S(1, "U"), S(2, "A"), {{"kesit", "4x1,5"}, {"no", "9"}});
    y.tel(57, S(1, "U"), S(2, "A"), {{"kesit", "3x1"}, {"tur", "kablo"}});
    y.p.tel_malzemesi = Deger{{"tel|2.5|gri", Deger{{"siparis_no", "X"}}}};
    y.kablo("-W10", {{"siparis_no", "A1"}});
    y.kablo("-W2", {{"uzunluk", 0}});
    const auto b = m::denetim(y.p);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[0].onem, q("uyarı"));
    EXPECT_EQ(b[0].ileti, q("Tel malzemesi atanmamış (3): 1,5 mm² siyah (12 tel), 1,5 mm² mavi (4 tel), "
                            "Hortum 8x6 (2 tel) — Katalog ▸ Tel malzemesi…"));
    EXPECT_EQ(b[1].ileti, q("Kesiti çok damarlı kablo gibi yazılmış tel (4): 101, 12, 57, 9 — telleri seçip "
                            "'Kablo oluştur' ile çok damarlı kablo yapın"));
    EXPECT_EQ(b[2], (dv::ag::Bulgu{q("bilgi"), q("Uzunluğu girilmemiş kablo (1): -W10")}));
    EXPECT_EQ(b[3], (dv::ag::Bulgu{q("bilgi"), q("Malzemesi girilmemiş kablo (1): -W2")}));

    // Nine combinations: eight listed, then " …".
    Yapi d;
    d.sembol(1, "KONTAK_NO", "-K1");
    for (int i = 1; i <= 9; ++i) d.tel(i, S(1, "U"), S(1, "A"), {{"kesit", std::to_string(i)}});
    const auto b9 = m::denetim(d.p);
    ASSERT_EQ(b9.size(), 1u);
    EXPECT_TRUE(b9[0].ileti.startsWith(q("Tel malzemesi atanmamış (9): 1 mm² (1 tel), ")));
    EXPECT_TRUE(b9[0].ileti.endsWith(q("8 mm² (1 tel) … — Katalog ▸ Tel malzemesi…")));
}

TEST(Metraj, OrnekProjeSekmedeVeCalismaKitabinda) {
    // The example with its devices laid out on a new panel plate.
    Proje pr = dv::ornek::ornek_proje();
    const std::int64_t pano = pr.sayfa_ekle(q("Pano"), q("pano"));
    pr.pano_diz(pano);
    const auto beklenen = metinler(m::metraj_listesi(pr));
    ASSERT_FALSE(beklenen.empty());
    EXPECT_EQ(beklenen[0].mid(0, 5), L({"-X0:1", "-Q1:1", "Tel", "2,5 mm²", "SİYAH"}));
    EXPECT_TRUE(std::any_of(beklenen.begin(), beklenen.end(),
                            [](const QStringList& r) { return r[6] == q("pano yerleşiminden kestirim"); }));
    EXPECT_TRUE(std::any_of(beklenen.begin(), beklenen.end(),
                            [](const QStringList& r) { return r[2] == q("Hortum") && r[6] == q("uzunluk yok"); }));

    auto p = pencere_test::pencere(pr);
    std::size_t i = 0;
    while (i < p->tablolar.size() && p->tablolar[i].first != q("Metraj")) ++i;
    ASSERT_LT(i, p->tablolar.size());
    p->sekmeler->setCurrentIndex(int(i));
    QAbstractItemModel* model = p->tablolar[i].second->model();
    ASSERT_EQ(model->rowCount(), int(beklenen.size()));
    for (int r = 0; r < model->rowCount(); ++r)
        for (int c = 0; c < 7; ++c)
            EXPECT_EQ(model->index(r, c).data().toString(), beklenen[std::size_t(r)][c]) << r << ", " << c;

    QTemporaryDir d;
    const std::filesystem::path yol = std::filesystem::path(d.path().toStdString()) / "listeler.xlsx";
    dv::listeler::xlsx_yaz(pr, yol);
    const auto sayfalar = dv::xlsx::oku(yol);
    const auto sayfa = std::find_if(sayfalar.begin(), sayfalar.end(), [](const auto& s) { return s.first == q("Metraj"); });
    ASSERT_NE(sayfa, sayfalar.end());
    ASSERT_EQ(sayfa->second.size(), beklenen.size() + 1);
    EXPECT_EQ(sayfa->second[0][0].metin.value_or(QString()), q("Kaynak"));
    for (std::size_t r = 0; r < beklenen.size(); ++r)
        for (std::size_t c = 0; c < 7; ++c) {
            const auto& h = sayfa->second[r + 1];
            const QString hucre = c < h.size() ? h[c].metin.value_or(QString()) : QString();
            QString b = beklenen[r][qsizetype(c)];
            // The length column is a number cell in the workbook.
            if (c == 5 && !b.isEmpty()) {
                EXPECT_TRUE(h[c].sayi);
                EXPECT_DOUBLE_EQ(hucre.toDouble(), b.replace(u',', u'.').toDouble()) << r;
            } else {
                EXPECT_EQ(hucre, b) << r << ", " << c;
            }
        }
}

}  // namespace
