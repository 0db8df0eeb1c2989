// Damaged copies of the example project opened through the real window: each
// one is either refused (the open project stays shown) or opened with every
// page drawn. None may end the program, none may be changed.

#include "dv/ag.h"
#include "dv/ornek.h"
#include "dv/pencere.h"

#include "tesmar_ortak/json.h"
#include "pencere_test_ortak.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QGraphicsScene>
#include <QListWidget>
#include <QTabWidget>
#include <QTemporaryDir>

#include <random>

using dv::model::Deger;
using dv::model::Proje;
namespace json = tesmar_ortak::json;

namespace {

struct Kopya {
    std::string ad;
    std::string veri;
};

// JSON pointers of every value under `d` (the root excluded).
void isaretciler(const Deger& d, const std::string& yol, std::vector<std::string>& o) {
    if (d.is_object()) {
        for (auto it = d.begin(); it != d.end(); ++it) {
            const std::string y = yol + "/" + Deger::json_pointer::string_t(it.key());
            o.push_back(y);
            isaretciler(it.value(), y, o);
        }
    } else if (d.is_array()) {
        for (std::size_t i = 0; i < d.size(); ++i) {
            const std::string y = yol + "/" + std::to_string(i);
            o.push_back(y);
            isaretciler(d[i], y, o);
        }
    }
}

std::string metin(const Deger& d) { return json::yaz(d, json::Bicim::Girinti0); }

// A few hundred damaged copies of `asil`, always the same ones (fixed seed).
std::vector<Kopya> bozuk_kopyalar(const std::string& asil) {
    std::vector<Kopya> o;
    std::mt19937 uretec(14);
    auto rastgele = [&](std::size_t n) { return std::size_t(uretec() % n); };
    const Deger kok = json::oku(asil);

    for (int i = 0; i < 30; ++i) {
        const std::size_t n = rastgele(asil.size());
        o.push_back({"kesik " + std::to_string(n), asil.substr(0, n)});
    }
    std::vector<std::size_t> rakamlar;
    for (std::size_t i = 0; i < asil.size(); ++i)
        if (asil[i] >= '0' && asil[i] <= '9') rakamlar.push_back(i);
    for (int i = 0; i < 50; ++i) {
        std::string v = asil;
        const std::size_t yer = rakamlar[rastgele(rakamlar.size())];
        v[yer] = char('0' + (v[yer] - '0' + 1 + int(rastgele(9))) % 10);
        o.push_back({"rakam " + std::to_string(yer), std::move(v)});
    }
    for (int i = 0; i < 30; ++i) {
        std::string v = asil;
        const std::size_t yer = rastgele(v.size());
        v[yer] = char(uretec() & 0xFF);
        o.push_back({"bayt " + std::to_string(yer), std::move(v)});
    }

    std::vector<std::string> yollar;
    isaretciler(kok, "", yollar);
    const std::vector<Deger> turler{Deger("x"), Deger(7), Deger(2.5), Deger(true), Deger(nullptr),
                                    Deger::array(), Deger::object(), Deger(-3)};
    for (int i = 0; i < 90; ++i) {
        const std::string& y = yollar[rastgele(yollar.size())];
        Deger d = kok;
        Deger& hedef = d[Deger::json_pointer(y)];
        Deger yeni;
        do yeni = turler[rastgele(turler.size())];
        while (yeni.type() == hedef.type());
        hedef = yeni;
        o.push_back({"tür " + y, metin(d)});
    }

    // Every member removed in turn: the top level and the first record of each table.
    for (auto it = kok.begin(); it != kok.end(); ++it) {
        Deger d = kok;
        d.erase(it.key());
        o.push_back({"üst eksik " + it.key(), metin(d)});
    }
    auto kayit_eksikleri = [&](const std::string& y) {
        const Deger& kayit = kok[Deger::json_pointer(y)];
        for (auto it = kayit.begin(); it != kayit.end(); ++it) {
            Deger d = kok;
            d[Deger::json_pointer(y)].erase(it.key());
            o.push_back({"eksik " + y + "/" + it.key(), metin(d)});
        }
    };
    for (const char* t : {"/sayfalar", "/semboller", "/noktalar", "/teller", "/pano", "/kablolar"}) {
        const Deger& tablo = kok[Deger::json_pointer(t)];
        if (tablo.empty()) throw std::logic_error(std::string("örnekte boş tablo: ") + t);
        kayit_eksikleri(std::string(t) + "/0");
    }
    for (const Deger& s : kok["sayfalar"])
        if (s.contains("plaka")) {
            kayit_eksikleri("/sayfalar/" + std::to_string(s["no"].get<int>() - 1));
            break;
        }
    kayit_eksikleri("/cihazlar/" + kok["cihazlar"].begin().key());

    // Dangling ends and repeated ids.
    const Deger& teller = kok["teller"];
    for (std::size_t i = 0; i < std::min<std::size_t>(teller.size(), 6); ++i) {
        const std::string t = "/teller/" + std::to_string(i);
        for (const char* uc : {"a", "b"}) {
            const Deger& ref = teller[i][uc];
            Deger d = kok;
            d[Deger::json_pointer(t + "/" + uc + "/1")] = 999;
            o.push_back({"boşta " + t + uc, metin(d)});
            if (ref[0] == "S") {
                d = kok;
                d[Deger::json_pointer(t + "/" + uc + "/2")] = "ZZ";
                o.push_back({"uç yok " + t + uc, metin(d)});
            }
            d = kok;
            d[Deger::json_pointer(t + "/" + uc)] = Deger::array({"Q", 1});
            o.push_back({"ref türü " + t + uc, metin(d)});
        }
    }
    auto kimlik_yap = [&](const char* tablo, std::size_t i, const Deger& k) {
        Deger d = kok;
        d[tablo][i]["kimlik"] = k;
        o.push_back({std::string("kimlik ") + tablo + " " + k.dump(), metin(d)});
    };
    for (const char* t : {"semboller", "noktalar", "teller", "pano"}) {
        kimlik_yap(t, 1, kok[t][0]["kimlik"]);
        kimlik_yap(t, 0, kok["semboller"][0]["kimlik"] == kok[t][0]["kimlik"] ? kok["teller"][0]["kimlik"]
                                                                               : kok["semboller"][0]["kimlik"]);
        kimlik_yap(t, 0, Deger(0));
        kimlik_yap(t, 0, Deger(-5));
    }
    {
        Deger d = kok;
        d["kablolar"].push_back(d["kablolar"][0]);
        o.push_back({"kablo iki kez", metin(d)});
    }
    for (const Deger& tur : {Deger("YOK_BOYLE"), Deger(3)}) {
        Deger d = kok;
        d["semboller"][0]["tur"] = tur;
        o.push_back({"sembol türü " + tur.dump(), metin(d)});
    }
    for (const Deger& tur : {Deger("yok"), Deger(nullptr)}) {
        Deger d = kok;
        d["sayfalar"][0]["tur"] = tur;
        o.push_back({"sayfa türü " + tur.dump(), metin(d)});
    }
    {
        std::string v = asil + std::string("\0çöp", 5);
        o.push_back({"sonda çöp", v});
    }
    return o;
}

bool okunamadi_mi(const QString& ileti) {
    return ileti.startsWith(QStringLiteral("Proje açılamadı: Proje okunamadı: ")) ||
           ileti.startsWith(QStringLiteral("Proje açılamadı: Bu dosya TESMAR DRAVON projesi değil"));
}

TEST(BozukDosyalar, PencereYaReddederYaTumSayfalariCizer) {
    QTemporaryDir klasor;
    ASSERT_TRUE(klasor.isValid());
    const QString asil_yol = klasor.filePath(QStringLiteral("ornek.tdpr"));
    // The example with a panel page, a door page and a cable, so every table has records.
    Proje ornek = dv::ornek::ornek_proje();
    const std::int64_t pano = ornek.sayfa_ekle(QStringLiteral("Pano"), QStringLiteral("pano"));
    ornek.pano_ekle(pano, QStringLiteral("ray"), 20, 20, 300, 35);
    ornek.pano_diz(pano);
    const std::int64_t kapak = ornek.sayfa_ekle(QStringLiteral("Kapak"), QStringLiteral("kapak"));
    ornek.pano_diz(kapak);
    std::vector<std::int64_t> teller;
    for (const auto& [k, t] : ornek.teller)
        if (t.value("tur", "") == "kablo" && teller.size() < 3) teller.push_back(k);
    ornek.kablo_olustur(teller);
    ornek.kaydet(asil_yol);
    QFile f(asil_yol);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const std::string asil = f.readAll().toStdString();
    f.close();

    auto w = pencere_test::pencere(std::move(ornek));
    int acilan = 0, reddedilen = 0;
    const std::vector<Kopya> kopyalar = bozuk_kopyalar(asil);
    for (std::size_t i = 0; i < kopyalar.size(); ++i) {
        const Kopya& k = kopyalar[i];
        SCOPED_TRACE("b" + std::to_string(i) + " " + k.ad);
        const QString yol = klasor.filePath(QStringLiteral("b%1.tdpr").arg(i));
        {
            QFile g(yol);
            ASSERT_TRUE(g.open(QIODevice::WriteOnly));
            g.write(k.veri.data(), qint64(k.veri.size()));
        }
        const QString baslik = w->windowTitle();
        const QString kimlik = w->proje().belge_kimligi;
        const int satirlar = w->sayfa_listesi->count();
        w->statusBar()->clearMessage();
        try {
            w->ac(yol);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "istisna: " << e.what();
            continue;
        }
        const QString ileti = pencere_test::durum_iletisi(*w);
        if (w->proje().yol == yol) {
            ++acilan;
            EXPECT_FALSE(ileti.startsWith(QStringLiteral("Proje açılamadı"))) << ileti.toStdString();
            EXPECT_EQ(w->sayfa_listesi->count(), int(w->proje().sayfalar.size()));
            for (int r = 0; r < w->sayfa_listesi->count(); ++r) {
                try {
                    w->sayfa_listesi->setCurrentRow(r);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "sayfa " << r << ": " << e.what();
                }
                EXPECT_FALSE(w->sahne->items().isEmpty()) << "sayfa " << r;
                // Every symbol of a schematic page is on it.
                if (!w->_yerlesim_mu()) {
                    std::size_t n = 0;
                    for (const auto& [kimlik, sm] : w->proje().semboller)
                        if (sm.value("sayfa", Deger()) == Deger(w->sayfa_no)) ++n;
                    EXPECT_EQ(w->sembol_ogeleri.size(), n) << "sayfa " << r;
                }
            }
            // Every list and the project check take what was read.
            for (int t = 0; t < w->sekmeler->count(); ++t) {
                try {
                    w->sekmeler->setCurrentIndex(t);
                } catch (const std::exception& e) {
                    ADD_FAILURE() << "liste " << w->sekmeler->tabText(t).toStdString() << ": " << e.what();
                }
            }
            w->sekmeler->setCurrentIndex(0);
        } else {
            ++reddedilen;
            EXPECT_TRUE(okunamadi_mi(ileti)) << ileti.toStdString();
            for (const char* ingilizce : {"json.exception", "syntax error", "parse error", "type must"})
                EXPECT_FALSE(ileti.contains(QLatin1String(ingilizce))) << ileti.toStdString();
            EXPECT_EQ(w->windowTitle(), baslik);
            EXPECT_EQ(w->proje().belge_kimligi, kimlik);
            EXPECT_EQ(w->sayfa_listesi->count(), satirlar);
        }
        QFile g(yol);
        ASSERT_TRUE(g.open(QIODevice::ReadOnly));
        EXPECT_EQ(g.readAll().toStdString(), k.veri);
    }
    // Both roads must have been taken by the corpus.
    EXPECT_GT(acilan, 20);
    EXPECT_GT(reddedilen, 20);
}

}  // namespace

namespace {

// A project handed to the window that cannot be drawn (here a symbol type the
// library lacks, which the file reader would refuse): the window opens on a
// new project and says why, instead of ending the program.
TEST(BozukDosyalar, GosterilemeyenBaslangicProjesiYerineYeniProje) {
    Proje p = dv::ornek::ornek_proje();
    p.yol = QStringLiteral("/yok/bozuk.tdpr");
    p.semboller.begin()->second["tur"] = "YOK_BOYLE";
    auto w = pencere_test::pencere(std::move(p));
    EXPECT_FALSE(w->proje().yol.has_value());
    EXPECT_EQ(w->sayfa_listesi->count(), 1);
    EXPECT_TRUE(pencere_test::durum_iletisi(*w).startsWith(
        QStringLiteral("Proje açılamadı: Proje okunamadı: /yok/bozuk.tdpr (")))
        << pencere_test::durum_iletisi(*w).toStdString();
}

}  // namespace

namespace {

// Wires whose ends name a missing terminal or point, as a file may hold them:
// the editing operations either work or refuse with a model error, never with
// another kind of error that would end the program.
TEST(BozukDosyalar, BosUcluTellerleDuzenlemeModelHatasiVerir) {
    using namespace dv::model;
    Proje p;
    p.sayfa_ekle(QStringLiteral("A"));
    const auto s1 = p.sembol_ekle(QStringLiteral("KONTAK_NO"), 1, 100, 100);
    const auto s2 = p.sembol_ekle(QStringLiteral("KONTAK_NO"), 1, 200, 100);
    const auto n = p.nokta_ekle(1, 150, 150);
    auto tel = [&](std::int64_t k, Deger a, Deger b) {
        p.teller.koy(k, Deger{{"kimlik", k}, {"sayfa", 1}, {"a", a}, {"b", b}, {"ara", Deger::array()},
                              {"tur", "kablo"}, {"no", "W" + std::to_string(k)}, {"kesit", ""}, {"renk", ""},
                              {"cap", ""}, {"kablo", ""}, {"damar", ""}, {"uzunluk", nullptr}});
    };
    tel(50, Deger::array({"S", s1, "13"}), Deger::array({"S", s2, "ZZ"}));
    tel(51, Deger::array({"N", n}), Deger::array({"N", 999}));
    tel(52, Deger::array({"S", 998, "13"}), Deger::array({"S", s1, "14"}));
    p._sonraki = 60;
    const std::vector<std::pair<const char*, std::function<void()>>> islemler{
        {"denetim", [&] { dv::ag::denetim(p); }},
        {"sembol taşı", [&] { p.sembol_tasi(s2, 300, 100); }},
        {"sembol taşı 2", [&] { p.sembol_tasi(s1, 50, 100); }},
        {"nokta taşı", [&] { p.nokta_tasi(n, 160, 160); }},
        {"döndür", [&] { p.sembol_dondur(std::vector<std::int64_t>{s2}); }},
        {"aynala", [&] { p.sembol_aynala(std::vector<std::int64_t>{s1}); }},
        {"numarala", [&] { p.tel_numaralari_ver(); }},
        {"sayfa kopyala", [&] { p.sayfa_kopyala(1); }},
        {"kablo", [&] { p.kablo_olustur({50, 51}); }},
        {"yol sıfırla", [&] { p.tel_yolu_sifirla(50); }},
        {"kablo çizgisi", [&] { p.kablo_cizgisi(QStringLiteral("-W1"), 1); }},
        {"sembol sil", [&] { p.sembol_sil(s2); }},
        {"nokta sil", [&] { p.nokta_sil(n); }},
        {"sayfa sil", [&] { p.sayfa_sil(1); }},
    };
    for (const auto& [ad, f] : islemler) {
        try {
            f();
        } catch (const ModelHatasi&) {
        } catch (const std::exception& e) {
            ADD_FAILURE() << ad << ": " << e.what();
        }
    }
}

}  // namespace
