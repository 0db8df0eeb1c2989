// Project output without painting: paper layouts, list names, the number
// pattern, text measures, list tables, the page plan, the column layout, the
// title-block fields of output pages and the document information.
#include "dv/yazdir.h"

#include "dv/gunluk.h"
#include "dv/ornek.h"
#include "dv/pdf_bilgi.h"
#include "dv/urun.h"
#include "ortak.h"
#include "pencere_test_ortak.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QPageSize>
#include <QTemporaryDir>

#include <cmath>
#include <numeric>

namespace y = dv::yazdir;
using dv::model::Deger;
using dv::model::Proje;
using dv_test::q;

namespace {

// A project of `n` electrical pages numbered 1 … n.
Proje sayfali(int n) {
    Proje p;
    for (int i = 1; i <= n; ++i) p.sayfa_ekle(QStringLiteral("S%1").arg(i));
    return p;
}

// Tables of every printable list, all empty but the ones given.
std::shared_ptr<const y::Tablolar> tablolar(std::initializer_list<std::pair<const char*, int>> dolu = {}) {
    y::Tablolar t;
    for (const QString& ad : y::LISTE_ADLARI()) {
        y::Tablo tb{{QStringLiteral("A"), QStringLiteral("B")}, {}};
        for (const auto& [a, n] : dolu)
            if (ad == q(a))
                for (int i = 0; i < n; ++i) tb.satirlar.push_back({QStringLiteral("x%1").arg(i), std::int64_t(i)});
        t.emplace_back(ad, std::move(tb));
    }
    return std::make_shared<const y::Tablolar>(std::move(t));
}

QString hata(auto&& f) {
    try {
        f();
    } catch (const y::YazdirHatasi& e) {
        return QString::fromUtf8(e.what());
    }
    return QStringLiteral("(hata yok)");
}

QStringList turler(const y::Plan& p) {
    QStringList l;
    for (const auto& o : p.ogeler) l << o.tur;
    return l;
}

double toplam(const std::vector<double>& w) { return std::accumulate(w.begin(), w.end(), 0.0); }

}  // namespace

TEST(Yazdir, KagitDuzeni) {
    const QPageLayout a3 = y::sayfa_duzeni(QStringLiteral("A3"));
    EXPECT_EQ(a3.orientation(), QPageLayout::Landscape);
    EXPECT_EQ(a3.units(), QPageLayout::Millimeter);
    EXPECT_EQ(a3.margins(), QMarginsF(0, 0, 0, 0));
    EXPECT_NEAR(a3.fullRect(QPageLayout::Millimeter).width(), 420, 0.5);
    EXPECT_NEAR(a3.fullRect(QPageLayout::Millimeter).height(), 297, 0.5);
    const QPageLayout a4 = y::sayfa_duzeni(QStringLiteral("A4"));
    EXPECT_NEAR(a4.paintRect(QPageLayout::Millimeter).width(), 297, 0.5);
    EXPECT_NEAR(a4.paintRect(QPageLayout::Millimeter).height(), 210, 0.5);
    for (const char* k : {"a3", "A5", ""})
        EXPECT_EQ(hata([&] { y::sayfa_duzeni(q(k)); }), q("Bilinmeyen kâğıt: ") + q(k));
}

TEST(Yazdir, ListeAdlariVeGeometri) {
    const QStringList& a = y::LISTE_ADLARI();
    ASSERT_EQ(a.size(), 16);
    EXPECT_EQ(a.first(), q("Kablo"));
    EXPECT_EQ(a.last(), q("Denetim"));
    EXPECT_FALSE(y::VARSAYILAN_LISTELER().contains(q("Çapraz başvuru")));
    EXPECT_FALSE(y::VARSAYILAN_LISTELER().contains(q("Denetim")));
    for (const QString& v : y::VARSAYILAN_LISTELER()) EXPECT_TRUE(a.contains(v)) << v.toStdString();
    EXPECT_EQ(y::SATIR_SAYISI, 41);
    EXPECT_EQ(y::TABLO_X0, 23.0);
    EXPECT_EQ(y::TABLO_X1, 407.0);
    EXPECT_EQ(y::TABLO_ALT, 234.0);
    EXPECT_EQ(y::TABLO_UST + y::SATIR * (y::SATIR_SAYISI + 1), y::TABLO_ALT);
    const std::pair<const char*, const char*> basliklar[] = {
        {"Kablo", "Kablo listesi"},     {"G/Ç", "G/Ç listesi"},
        {"Denetim", "Denetim sonucu"}, {"Çapraz başvuru", "Çapraz başvuru"},
        {"Pano kapağı", "Pano kapağı delik listesi"}, {"X", "X listesi"}};
    for (const auto& [ad, b] : basliklar) EXPECT_EQ(y::liste_basligi(q(ad)), q(b));
}

TEST(Yazdir, SayiHucresi) {
    for (const char* m : {"12", "-3", "+3", "12,5", "0,75", "7–8", "1.234,5", "10 - 12", "5–7"})
        EXPECT_TRUE(y::sayi_mi(q(m))) << m;
    for (const char* m : {"", "—", "A1", "12 mm", "Ø6", "-", "12-", "–5", "12  - 3"})
        EXPECT_FALSE(y::sayi_mi(q(m))) << m;
}

TEST(Yazdir, YaziOlculeri) {
    pencere_test::uygulama();
    const std::pair<double, int> pikseller[] = {{2.5, 35}, {3.5, 49}, {5.0, 70}, {6.0, 84}, {10.0, 140}, {0.05, 1}};
    for (const auto& [boy, px] : pikseller) EXPECT_EQ(y::_yazi_tipi(boy).font.pixelSize(), px) << boy;
    EXPECT_EQ(y::yazi_eni(QString()), 0.0);
    EXPECT_EQ(y::yazi_eni(q("Klemens"), 2.49), y::yazi_eni(q("Klemens"), 2.51));
    EXPECT_EQ(y::yazi_eni(q("Klemens")), y::yazi_eni(q("Klemens"), 2.5));
    const QString uzun = q("Konveyör motoru ileri yönde çalışıyor ve duruyor");
    const double w = y::yazi_eni(uzun);
    EXPECT_EQ(y::kisalt(uzun, w + 1), uzun);
    const QString kisa = y::kisalt(uzun, 20);
    EXPECT_TRUE(kisa.endsWith(u'…'));
    EXPECT_LE(y::yazi_eni(kisa), 20.0);
    EXPECT_EQ(y::sigan_boy(QString(), 10, 5), 10.0);
    EXPECT_EQ(y::sigan_boy(uzun, 2.5, w), 2.5);
    EXPECT_NEAR(y::sigan_boy(uzun, 2.5, w / 2), 1.25, 1e-12);
    EXPECT_EQ(y::sigan_boy(uzun, 2.5, 1), 1.0);
}

TEST(Yazdir, ListeTablolari) {
    Proje p = dv::ornek::ornek_proje();
    const y::Tablolar hepsi = y::liste_tablolari(p);
    ASSERT_EQ(hepsi.size(), 16u);
    for (std::size_t i = 0; i < hepsi.size(); ++i) EXPECT_EQ(hepsi[i].first, y::LISTE_ADLARI()[qsizetype(i)]);
    const y::Tablolar iki = y::liste_tablolari(p, {q("Klemens"), q("Kablo")});
    ASSERT_EQ(iki.size(), 2u);
    EXPECT_EQ(iki[0].first, q("Klemens"));
    const y::Tablolar d = y::liste_tablolari(Proje(), {q("Denetim")});
    ASSERT_EQ(d.size(), 1u);
    EXPECT_EQ(d[0].second.baslik, (QStringList{q("Önem"), q("İleti")}));
    EXPECT_THROW(y::liste_tablolari(p, {q("Yok")}), std::out_of_range);
}

TEST(Yazdir, PlanVarsayilanlari) {
    Proje p = sayfali(3);
    const y::Plan pl = y::plan(p, std::nullopt, true, true, y::VARSAYILAN_LISTELER(), tablolar());
    EXPECT_EQ(turler(pl), (QStringList{q("kapak"), q("icindekiler"), q("sayfa"), q("sayfa"), q("sayfa")}));
    EXPECT_EQ(pl.atlanan, y::VARSAYILAN_LISTELER());
    for (std::size_t i = 0; i < pl.ogeler.size(); ++i) EXPECT_EQ(pl.ogeler[i].pdf_no, int(i + 1));
    const auto& ic = pl.ogeler[1];
    ASSERT_EQ(ic.satirlar.size(), 3u);
    EXPECT_EQ(ic.parca, std::make_pair(1, 1));
    EXPECT_EQ(ic.toplam, 3);
    EXPECT_EQ(dv::listeler::hucre_metni(ic.satirlar[0][0]), q("3"));
    EXPECT_EQ(dv::listeler::hucre_metni(ic.satirlar[0][1]), q("1"));
    EXPECT_EQ(dv::listeler::hucre_metni(ic.satirlar[0][3]), q("Elektrik"));
}

TEST(Yazdir, PlanSecimleriVeHatalar) {
    Proje p = sayfali(6);
    const auto t = tablolar();
    using S = std::vector<std::int64_t>;
    // The cover alone: no contents page without entries.
    EXPECT_EQ(turler(y::plan(p, S{}, true, true, y::VARSAYILAN_LISTELER(), t)), QStringList{q("kapak")});
    EXPECT_EQ(hata([&] { y::plan(p, S{}, false, true, y::VARSAYILAN_LISTELER(), t); }), q("Basılacak sayfa seçilmedi"));
    // Project order, each sheet once.
    const y::Plan pl = y::plan(p, S{5, 2, 2}, false, false, {}, t);
    ASSERT_EQ(pl.ogeler.size(), 2u);
    EXPECT_EQ(pl.ogeler[0].baslik, q("S2"));
    EXPECT_EQ(pl.ogeler[1].baslik, q("S5"));
    // Missing sheets come before wrong list names.
    EXPECT_EQ(hata([&] { y::plan(p, S{9, 7}, true, true, {q("Yok")}, t); }), q("Projede olmayan sayfa: 7, 9"));
    EXPECT_EQ(hata([&] { y::plan(p, S{}, true, true, {q("Yok"), q("Kablo"), q("Yok")}, t); }),
              q("Bilinmeyen liste: Yok, Yok"));
    // Print order whatever the given order; "Denetim" last.
    const y::Plan l = y::plan(p, S{}, false, false, {q("Denetim"), q("Hortum"), q("Kablo")},
                              tablolar({{"Kablo", 1}, {"Hortum", 1}, {"Denetim", 1}}));
    ASSERT_EQ(l.ogeler.size(), 3u);
    EXPECT_EQ(l.ogeler[0].ad, q("Kablo"));
    EXPECT_EQ(l.ogeler[1].ad, q("Hortum"));
    EXPECT_EQ(l.ogeler[2].baslik, q("Denetim sonucu"));
}

TEST(Yazdir, PlanListeParcalariVeIcindekiler) {
    Proje p = sayfali(2);
    using S = std::vector<std::int64_t>;
    const y::Plan a = y::plan(p, S{}, false, true, {q("Kablo")}, tablolar({{"Kablo", 41}}));
    EXPECT_EQ(turler(a), (QStringList{q("icindekiler"), q("liste")}));
    EXPECT_EQ(a.ogeler[1].parca, std::make_pair(1, 1));
    const y::Plan b = y::plan(p, S{}, true, true, {q("Kablo")}, tablolar({{"Kablo", 42}}));
    ASSERT_EQ(b.ogeler.size(), 4u);
    EXPECT_EQ(b.ogeler[2].satirlar.size(), 41u);
    EXPECT_EQ(b.ogeler[3].satirlar.size(), 1u);
    EXPECT_EQ(b.ogeler[3].parca, std::make_pair(2, 2));
    EXPECT_EQ(b.ogeler[3].toplam, 42);
    ASSERT_EQ(b.ogeler[1].satirlar.size(), 1u);
    const auto& satir = b.ogeler[1].satirlar[0];
    EXPECT_EQ(dv::listeler::hucre_metni(satir[0]), q("3–4"));
    EXPECT_EQ(dv::listeler::hucre_metni(satir[1]), q("—"));
    EXPECT_EQ(dv::listeler::hucre_metni(satir[2]), q("Kablo listesi"));
    EXPECT_EQ(dv::listeler::hucre_metni(satir[3]), q("Liste"));
    // 42 entries: two contents pages, and every later page moves up by one.
    Proje buyuk = sayfali(42);
    const y::Plan c = y::plan(buyuk, std::nullopt, true, true, {}, tablolar());
    EXPECT_EQ(c.ogeler[1].tur, q("icindekiler"));
    EXPECT_EQ(c.ogeler[2].tur, q("icindekiler"));
    EXPECT_EQ(c.ogeler[2].satirlar.size(), 1u);
    EXPECT_EQ(c.ogeler[2].parca, std::make_pair(2, 2));
    EXPECT_EQ(dv::listeler::hucre_metni(c.ogeler[1].satirlar[0][0]), q("4"));
}

TEST(Yazdir, SutunOlculeri) {
    EXPECT_FALSE(y::_sayisal_mi({}));
    EXPECT_TRUE(y::_sayisal_mi({q("12"), q("3,5"), q("7–8"), q("-3")}));
    EXPECT_FALSE(y::_sayisal_mi({q("12"), q("12 mm")}));
    EXPECT_EQ(y::_kesik_toplam({10, 50, 80}, 40), 90.0);
    EXPECT_EQ(y::_kesik_toplam({10, 50, 80}, 100), 140.0);
    EXPECT_EQ(y::_esnek_toplam({10, 50, 80}, {1, 2}), 130.0);
    EXPECT_EQ(y::_esnek_toplam({}, {}), 0.0);
}

TEST(Yazdir, SutunDuzeni) {
    pencere_test::uygulama();
    const y::Duzen bos = y::sutun_duzeni({}, {});
    EXPECT_TRUE(bos.w.empty());
    // No rows: text columns from their headers, the spare spread over all.
    const y::Duzen baslik = y::sutun_duzeni({q("Kısa"), q("Daha uzun başlık")}, {});
    EXPECT_EQ(baslik.sayisal, (std::vector<bool>{false, false}));
    EXPECT_NEAR(toplam(baslik.w), y::TABLO_EN, 1e-9);
    EXPECT_LT(baslik.w[0], baslik.w[1]);
    // A number column with gaps stays a number column at its content width.
    const std::vector<y::Satir> satirlar{{q("Motor"), std::int64_t(12)}, {q("Pompa"), q("—")}, {q("Fan"), q(" 3,5 ")}};
    const y::Duzen d = y::sutun_duzeni({q("Ad"), q("Adet")}, satirlar);
    EXPECT_EQ(d.sayisal, (std::vector<bool>{false, true}));
    EXPECT_NEAR(d.w[1], std::max(y::EN_AZ, y::yazi_eni(q("Adet")) + 2 * y::PAY), 1e-9);
    EXPECT_NEAR(toplam(d.w), y::TABLO_EN, 1e-9);
    // One column wider than the page is cut; the narrow one is not.
    const std::vector<y::Satir> genis{{QString(400, u'M'), q("kısa")}};
    const y::Duzen g = y::sutun_duzeni({q("A"), q("B")}, genis);
    EXPECT_NEAR(toplam(g.w), y::TABLO_EN, 1e-9);
    EXPECT_LT(g.w[0], y::TABLO_EN);
    // More columns than fit at the narrowest width: all shrink to fill.
    QStringList cok;
    for (int i = 0; i < 60; ++i) cok << QStringLiteral("Sütun %1").arg(i);
    const y::Duzen c = y::sutun_duzeni(cok, {});
    EXPECT_NEAR(toplam(c.w), y::TABLO_EN, 1e-6);
    EXPECT_NEAR(c.w[0], y::TABLO_EN / 60, 1e-6);
}

TEST(Yazdir, CiktiSayfasininAntedi) {
    Proje p = dv::ornek::ornek_proje();
    p.antet["Çizen"] = "";
    auto deger = [](const std::vector<sl::pafta::AntetAlani>& a, const char* ad) {
        for (const auto& x : a)
            if (x.baslik == q(ad)) return x.deger.value_or(QString());
        return QStringLiteral("(yok)");
    };
    y::PlanOgesi kapak;
    kapak.tur = q("kapak");
    y::PlanOgesi liste;
    liste.tur = q("liste");
    liste.parca = {2, 3};
    y::PlanOgesi ic;
    ic.tur = q("icindekiler");
    ic.parca = {1, 1};
    const auto a = y::_antet(p, kapak), b = y::_antet(p, liste), c = y::_antet(p, ic);
    ASSERT_EQ(a.size(), 12u);
    EXPECT_EQ(deger(a, "Sayfa"), QString());
    EXPECT_EQ(deger(a, "Tür"), q("Kapak"));
    EXPECT_EQ(deger(b, "Sayfa"), q("2 / 3"));
    EXPECT_EQ(deger(b, "Tür"), q("Liste"));
    EXPECT_EQ(deger(c, "Sayfa"), q("1 / 1"));
    EXPECT_EQ(deger(c, "Tür"), q("İçindekiler"));
    EXPECT_EQ(deger(a, "Çizen"), QString());
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].baslik != u"Sayfa" && a[i].baslik != u"Tür") EXPECT_EQ(a[i].deger, b[i].deger);
}

TEST(Yazdir, BelgeBilgisi) {
    Proje p;
    p.belge_kimligi = q("0123456789ab");
    const auto b = y::belge_bilgisi(p);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0], (std::pair<std::string, QString>{"BelgeKimligi", q("0123456789ab")}));
    EXPECT_EQ(b[1].second, q(dv::AD) + q(" · belge kimliği 0123456789ab"));
}

TEST(Yazdir, BelgeBilgisiYazilamazsaDosyaKalirUyariDuser) {
    QTemporaryDir d;
    dv_test::OrtamKoru koru("ZQ_DRAVON_GUNLUK");
    qputenv("ZQ_DRAVON_GUNLUK", d.filePath(QStringLiteral("gunluk")).toUtf8());
    dv::gunluk::kur();
    Proje p;
    // Not the shape of our writer: the file stays byte for byte.
    const QString yol = d.filePath(QStringLiteral("a.pdf"));
    const QByteArray icerik = "%PDF-1.7\n1 0 obj\n<< >>\nendobj\nstartxref\n0\n%%EOF\n";
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(icerik);
    }
    EXPECT_FALSE(y::belge_bilgisi_yaz(p, yol));
    QFile f(yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), icerik);
    // A missing file: false as well, nothing left beside it.
    const QString yok = d.filePath(QStringLiteral("yok.pdf"));
    EXPECT_FALSE(y::belge_bilgisi_yaz(p, yok));
    EXPECT_FALSE(QFile::exists(yok + QStringLiteral(".yaziliyor")));
    const QString gunluk = dv_test::oku(dv::gunluk::dosya_yolu());
    dv::gunluk::kapat();
    EXPECT_TRUE(gunluk.contains(q("PDF belge bilgisi eklenmedi | ") + yol +
                                q(": beklenen PDF biçimi değil (klasik xref yok)")));
    EXPECT_TRUE(gunluk.contains(q("PDF belge bilgisi eklenmedi | ") + yok + q(": ")));
}
