// Project model: fields, ids, transactions, undo and redo.

#include "dv/model.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <utility>
#include <stdexcept>

using namespace dv::model;

namespace {

// A wire record as the wire operations write it.
Deger tel(std::int64_t kimlik, const std::string& kablo = "") {
    return Deger{{"kimlik", kimlik}, {"sayfa", 1}, {"a", Deger::array({"S", 1, "A1"})},
                 {"b", Deger::array({"N", 2})}, {"ara", Deger::array()}, {"tur", "kablo"},
                 {"no", ""}, {"kesit", ""}, {"renk", ""}, {"cap", ""}, {"kablo", kablo},
                 {"damar", ""}, {"uzunluk", nullptr}};
}

Deger sembol(std::int64_t kimlik) {
    return Deger{{"kimlik", kimlik}, {"tur", "KONTAK_NO"}, {"sayfa", 1}, {"x", 50}, {"y", 50},
                 {"don", 0}, {"ayna", false}, {"bmk", "-K1"}, {"uclar", Deger::object()},
                 {"aciklama", ""}, {"oz", Deger::object()}};
}

// Undoes every step back to the first state, then redoes them all: each
// gives back exactly the state recorded after it.
void geri_ve_ileri_hepsi(Proje& p, const std::vector<Deger>& durumlar) {
    for (int i = static_cast<int>(durumlar.size()) - 2; i >= 0; --i) {
        ASSERT_TRUE(p.geri_al());
        ASSERT_EQ(p.sozluk(), durumlar[static_cast<std::size_t>(i)]) << "geri " << i;
    }
    for (std::size_t i = 1; i < durumlar.size(); ++i) {
        ASSERT_TRUE(p.yinele());
        ASSERT_EQ(p.sozluk(), durumlar[i]) << "ileri " << i;
    }
}

// Adds one symbol as the placing operation will.
std::int64_t sembol_ekle(Proje& p) {
    return p.islem(QStringLiteral("Sembol ekle"), [&] {
        const std::int64_t k = p._kimlik();
        p.semboller.koy(k, sembol(k));
        return k;
    });
}

}  // namespace

TEST(Proje, YeniProjeninAlanlari) {
    Proje p;
    EXPECT_EQ(p.ad, "Yeni proje");
    ASSERT_EQ(p.antet.size(), 7u);
    const char* etiketler[] = {"Firma", "Çizen", "Kontrol", "Makine", "Proje kodu", "Montaj kodu", "Revizyon"};
    std::size_t i = 0;
    for (auto it = p.antet.begin(); it != p.antet.end(); ++it, ++i) {
        EXPECT_EQ(it.key(), etiketler[i]);
        EXPECT_EQ(it.value(), "");
    }
    EXPECT_TRUE(p.sayfalar.is_array() && p.sayfalar.empty());
    EXPECT_TRUE(p.cihazlar.is_object() && p.cihazlar.empty());
    EXPECT_TRUE(p.semboller.empty() && p.noktalar.empty() && p.teller.empty() && p.pano.empty());
    EXPECT_TRUE(p.kablolar.is_object() && p.kablolar.empty());
    EXPECT_EQ(p.numara_kurali, "sirali");
    EXPECT_EQ(p.plc_adres_duzeni, "sozcuk");
    EXPECT_EQ(p.metraj, (Deger{{"kesim_payi", 10.0}, {"uc_payi_mm", 150.0}, {"mentese_payi_m", 0.5}}));
    EXPECT_TRUE(p.metraj["kesim_payi"].is_number_float());
    EXPECT_EQ(p.besleme.size(), 5u);
    EXPECT_EQ(p.besleme.begin().key(), "besleme_gerilimi");
    EXPECT_EQ(p._sonraki, 1);
    EXPECT_EQ(p.surum, 0);
    EXPECT_FALSE(p.degisti());
    EXPECT_FALSE(p.yol);
    EXPECT_FALSE(p._islem);
    EXPECT_TRUE(p._geri.empty() && p._ileri.empty());
}

TEST(Proje, BelgeKimligiOnIkiOnaltilikHane) {
    Proje a, b;
    static const QRegularExpression bicim(QStringLiteral("^[0-9a-f]{12}$"));
    EXPECT_TRUE(bicim.match(a.belge_kimligi).hasMatch()) << a.belge_kimligi.toStdString();
    EXPECT_TRUE(bicim.match(yeni_belge_kimligi()).hasMatch());
    EXPECT_NE(a.belge_kimligi, b.belge_kimligi);
}

TEST(Proje, KimlikSirayla) {
    Proje p;
    EXPECT_EQ(p._kimlik(), 1);
    EXPECT_EQ(p._kimlik(), 2);
    EXPECT_EQ(p._sonraki, 3);
}

TEST(Proje, KaplarPaylasilmaz) {
    Proje a, b;
    a.antet["Firma"] = "X";
    a.metraj["kesim_payi"] = 50.0;
    a.besleme["besleme_frekansi"] = "50 Hz";
    EXPECT_EQ(b.antet["Firma"], "");
    EXPECT_EQ(b.metraj["kesim_payi"], 10.0);
    EXPECT_EQ(b.besleme["besleme_frekansi"], "");
    EXPECT_EQ(metraj_varsayilani()["kesim_payi"], 10.0);
}

TEST(Proje, MetinTekSatir) {
    Proje p;
    p.ad = QStringLiteral("Çalışma");
    const QString m = p._metin();
    EXPECT_FALSE(m.contains(u'\n'));
    EXPECT_TRUE(m.startsWith(QStringLiteral("{\"bicim\": \"tdvs-1\", \"urun\": \"TESMAR DRAVON\"")));
    EXPECT_TRUE(m.contains(QStringLiteral("\"ad\": \"Çalışma\"")));
}

TEST(KimlikTablosuT, SiraKorunurSilinceDizinGuncellenir) {
    KimlikTablosu t;
    for (std::int64_t k : {5, 2, 9}) t.koy(k, Deger{{"kimlik", k}});
    t.koy(2, Deger{{"kimlik", 2}, {"x", 1}});  // in place
    ASSERT_TRUE(t.sil(5));
    EXPECT_FALSE(t.sil(5));
    std::vector<std::int64_t> sira;
    for (const auto& [k, v] : t) sira.push_back(k);
    EXPECT_EQ(sira, (std::vector<std::int64_t>{2, 9}));
    EXPECT_EQ(t.at(9)["kimlik"], 9);
    EXPECT_EQ(t.at(2)["x"], 1);
    EXPECT_EQ(t.en_buyuk(), 9);
    EXPECT_THROW(t.at(5), std::out_of_range);
}

// ---- Transactions ---------------------------------------------------------------

TEST(Islem, IcIceTekAdimDisAdla) {
    Proje p;
    p.islem(QStringLiteral("Dış"), [&] {
        p.islem(QStringLiteral("İç"), [&] { p.ad = QStringLiteral("A"); });
        EXPECT_EQ(p._islem, QStringLiteral("Dış"));
    });
    ASSERT_EQ(p._geri.size(), 1u);
    EXPECT_EQ(p._geri[0].ad, "Dış");
    EXPECT_EQ(p.surum, 1);
    EXPECT_TRUE(p.degisti());
    EXPECT_FALSE(p._islem);
}

TEST(Islem, BosBlokDaAdimKaydederIleriyiBosaltir) {
    Proje p;
    p.islem(QStringLiteral("A"), [&] { p.ad = QStringLiteral("x"); });
    p.geri_al();
    ASSERT_EQ(p._ileri.size(), 1u);
    p.islem(QStringLiteral("Boş"), [] {});
    EXPECT_TRUE(p._ileri.empty());
    EXPECT_EQ(p._geri.size(), 1u);
    EXPECT_EQ(p.surum, 3);
    EXPECT_FALSE(p.yinele());
}

TEST(Islem, HatadaOnAlanGeriDonerHataAynenGecer) {
    Proje p;
    sembol_ekle(p);
    p.cihazlar["-K1"] = cihaz_varsayilani();
    const Deger once = p.sozluk();
    const auto surum = p.surum;
    const auto geri = p._geri.size();
    try {
        p.islem(QStringLiteral("Bozuk"), [&] {
            p.ad = QStringLiteral("değişti");
            p.antet["Firma"] = "F";
            p.sayfalar.push_back(Deger{{"no", 1}});
            p.cihazlar.erase("-K1");
            p.semboller.temizle();
            p.noktalar.koy(p._kimlik(), Deger{{"kimlik", 2}});
            p.teller.koy(p._kimlik(), tel(3));
            p.pano.koy(p._kimlik(), Deger{{"kimlik", 4}});
            p.kablolar["-W1"] = Deger{{"bmk", "-W1"}};
            p.numara_kurali = QStringLiteral("potansiyel");
            p.plc["-A1"] = Deger::object();
            p.plc_adres_duzeni = QStringLiteral("bayt");
            p.tel_malzemesi["tel|1.5|mavi"] = Deger::object();
            p.metraj["kesim_payi"] = 1.0;
            p.besleme["besleme_frekansi"] = "60 Hz";
            throw std::logic_error("özgün hata");
        });
        FAIL();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "özgün hata");
    }
    EXPECT_EQ(p.sozluk(), once);
    EXPECT_EQ(p._sonraki, 2);
    EXPECT_EQ(p.surum, surum);
    EXPECT_EQ(p._geri.size(), geri);
    EXPECT_FALSE(p._islem);
}

TEST(Islem, IcHatasiYakalanirsaDisAdimKaydedilir) {
    Proje p;
    p.islem(QStringLiteral("Dış"), [&] {
        p.ad = QStringLiteral("önce");
        try {
            p.islem(QStringLiteral("İç"), [&] {
                p.antet["Firma"] = "iç";
                throw ModelHatasi("iç hata");
            });
        } catch (const ModelHatasi&) {
        }
    });
    EXPECT_EQ(p.ad, "önce");
    EXPECT_EQ(p.antet["Firma"], "iç");  // inner levels roll nothing back themselves
    EXPECT_EQ(p._geri.size(), 1u);
}

TEST(Islem, GeriAlYineleSurumUc) {
    Proje p;
    p.islem(QStringLiteral("Ad"), [&] { p.ad = QStringLiteral("B"); });
    EXPECT_EQ(p.geri_al(), QStringLiteral("Ad"));
    EXPECT_EQ(p.ad, "Yeni proje");
    EXPECT_EQ(p.surum, 2);
    EXPECT_TRUE(p.degisti());
    EXPECT_EQ(p.yinele(), QStringLiteral("Ad"));
    EXPECT_EQ(p.ad, "B");
    EXPECT_EQ(p.surum, 3);
}

TEST(Islem, BosListelerHicbirSeyDegistirmez) {
    Proje p;
    EXPECT_FALSE(p.geri_al());
    EXPECT_FALSE(p.yinele());
    EXPECT_EQ(p.surum, 0);
}

TEST(Islem, GecmisIkiYuzAdim) {
    Proje p;
    for (int i = 0; i < 201; ++i)
        p.islem(QString::number(i), [&] { p.ad = QString::number(i); });
    ASSERT_EQ(p._geri.size(), 200u);
    EXPECT_EQ(p._geri.front().ad, "1");
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(p.geri_al());
    EXPECT_FALSE(p.geri_al());
    EXPECT_EQ(p.ad, "0");  // the first step can no longer be undone
}

TEST(Islem, GeriAlinanKimlikYenidenVerilir) {
    Proje p;
    const auto k1 = sembol_ekle(p);
    p.geri_al();
    EXPECT_TRUE(p.semboller.empty());
    EXPECT_EQ(sembol_ekle(p), k1);
    EXPECT_FALSE(p.yinele());
}

TEST(Islem, GeriAlBelgeKimliginiYoluKayitliSurumuDegistirmez) {
    Proje p;
    p.yol = QStringLiteral("/tmp/x.tdpr");
    p.kayitli_surum = 0;
    const QString kimlik = p.belge_kimligi;
    p.islem(QStringLiteral("A"), [&] { p.belge_kimligi = QStringLiteral("000000000000"); });
    p.geri_al();
    EXPECT_EQ(p.belge_kimligi, "000000000000");
    EXPECT_NE(kimlik, p.belge_kimligi);
    EXPECT_EQ(p.yol, QStringLiteral("/tmp/x.tdpr"));
    EXPECT_EQ(p.kayitli_surum, 0);
}

TEST(Islem, AnlikDegerleriTurleriyleKorur) {
    Proje p;
    p.sayfalar.push_back(Deger{{"no", 1}, {"ad", "Güç"}, {"tur", "elektrik"}});
    p.teller.koy(7, tel(7));
    p.teller.koy(3, tel(3));
    p.semboller.koy(5, Deger{{"kimlik", 5}, {"x", 12.5}, {"y", 10.0}, {"buyuk", 1e300}, {"eksi", -3}});
    p.cihazlar["-Q1"] = cihaz_varsayilani();
    p._sonraki = 8;
    const std::string a = p._anlik();
    ASSERT_EQ(a[0], 'p');
    const Deger once = p.sozluk();
    Proje q;
    q.belge_kimligi = p.belge_kimligi;
    q._anliga_don(a);
    EXPECT_EQ(q.sozluk().dump(), once.dump());
    EXPECT_EQ(q.teller.begin()->first, 7);  // map order kept
    EXPECT_TRUE(q.semboller.at(5)["y"].is_number_float());
    EXPECT_TRUE(q.semboller.at(5)["eksi"].is_number_integer());
}

TEST(Islem, AnlikUcDegerleri) {
    Proje p;
    Deger garip = Deger::object();
    garip["uzun_metin"] = std::string(70000, 'x');
    garip["sekiz_bayt"] = "12345678";
    garip["dokuz_bayt"] = "123456789";
    garip["türkçe anahtar çok uzun bir anahtar"] = "ığüşöç";
    garip[std::string(300, 'k')] = 1;
    garip["eksi"] = std::numeric_limits<std::int64_t>::min();
    garip["buyuk"] = std::numeric_limits<std::uint64_t>::max();
    garip["sifir"] = -0.0;
    garip["kucuk"] = 5e-324;
    garip["ic_ice"] = Deger::array({Deger::array(), Deger::object(), Deger::array({nullptr, true, false, ""})});
    p.cihazlar["-K1"] = garip;
    // More distinct keys and short texts than the writer numbers.
    Deger cok = Deger::object();
    for (int i = 0; i < 5000; ++i) cok["a" + std::to_string(i)] = "d" + std::to_string(i % 7);
    p.plc["-A1"] = cok;
    for (std::int64_t k = 1; k <= 300; ++k) p.noktalar.koy(k, Deger{{"kimlik", k}, {"ad", "N" + std::to_string(k)}});
    p.pano.koy(-7, Deger{{"kimlik", -7}, {"x", -35.0}, {"y", 1e300}, {"en", 2.5}});
    const std::string a = p._anlik();
    Proje q;
    q._anliga_don(a);
    EXPECT_EQ(q.cihazlar, p.cihazlar);
    EXPECT_EQ(q.plc, p.plc);
    EXPECT_TRUE(q.noktalar == p.noktalar);
    EXPECT_TRUE(q.pano == p.pano);
    EXPECT_TRUE(q.pano.at(-7)["x"].is_number_float());
    EXPECT_TRUE(std::signbit(q.cihazlar["-K1"]["sifir"].get<double>()));
    // A damaged snapshot changes nothing.
    const Deger once = q.sozluk();
    EXPECT_ANY_THROW(q._anliga_don(a.substr(0, a.size() / 2)));
    EXPECT_ANY_THROW(q._anliga_don(std::string("m") + a.substr(1)));
    EXPECT_EQ(q.sozluk(), once);
}

TEST(Islem, RastgeleAdimlarGeriVeIleri) {
    // Enough records for several snapshot pieces; edits anywhere, removals that
    // shift later records, new short texts: every undo and redo gives back
    // exactly the data of its step.
    Proje p;
    p.islem(QStringLiteral("Kayıtlar"), [&] {
        for (int i = 0; i < 300; ++i) {
            const auto k = p._kimlik();
            p.semboller.koy(k, sembol(k));
        }
        for (int i = 0; i < 300; ++i) {
            const auto k = p._kimlik();
            p.teller.koy(k, tel(k, i % 50 == 0 ? "-W" + std::to_string(i) : ""));
            if (i % 50 == 0) p.kablolar["-W" + std::to_string(i)] = Deger{{"bmk", "-W" + std::to_string(i)}};
        }
    });
    std::mt19937 rng(7);
    std::vector<Deger> durumlar{p.sozluk()};
    for (int adim = 0; adim < 40; ++adim) {
        p.islem(QStringLiteral("Adım"), [&] {
            const int tur = static_cast<int>(rng() % 5);
            std::vector<std::int64_t> kimlikler;
            for (const auto& [k, v] : p.semboller) kimlikler.push_back(k);
            const std::int64_t k = kimlikler[rng() % kimlikler.size()];
            switch (tur) {
                case 0: p.semboller.at(k)["x"] = static_cast<double>(rng() % 400) + 0.5; break;
                case 1: p.semboller.at(k)["bmk"] = "-K" + std::to_string(rng() % 5000); break;
                case 2: p.semboller.sil(k); break;
                case 3: {
                    const auto yeni = p._kimlik();
                    p.semboller.koy(yeni, sembol(yeni));
                    break;
                }
                default: {
                    std::vector<std::int64_t> teller;
                    for (const auto& [t, v] : p.teller) teller.push_back(t);
                    p.teller.sil(teller[rng() % teller.size()]);
                }
            }
        });
        durumlar.push_back(p.sozluk());
    }
    geri_ve_ileri_hepsi(p, durumlar);
}

// Steps that reach single records only (the table is read, never walked for
// writing), over several snapshot blocks, with removals that shift later
// blocks, a failed step among them and undo and redo in between: every state
// comes back exactly.
TEST(Islem, TekKayitAdimlariBloklarArasindaGeriVeIleri) {
    Proje p;
    p.islem(QStringLiteral("Kayıtlar"), [&] {
        for (int i = 0; i < 900; ++i) {
            const auto k = p._kimlik();
            p.semboller.koy(k, sembol(k));
            if (i % 3 == 0) p.teller.koy(p._kimlik(), tel(k));
        }
    });
    std::mt19937 rng(11);
    std::vector<Deger> durumlar{p.sozluk()};
    auto rastgele = [&](const KimlikTablosu& t) {
        std::vector<std::int64_t> k;
        for (const auto& [id, v] : t) k.push_back(id);
        return k[rng() % k.size()];
    };
    for (int adim = 0; adim < 60; ++adim) {
        const int tur = static_cast<int>(rng() % 6);
        const std::int64_t s = rastgele(std::as_const(p.semboller));
        const std::int64_t t = rastgele(std::as_const(p.teller));
        if (tur == 5) {
            // Changes two tables, then fails: nothing of it stays.
            EXPECT_THROW(p.islem(QStringLiteral("Bozuk"), [&] {
                p.semboller.at(s)["x"] = -1.0;
                p.teller.sil(t);
                throw ModelHatasi("olmadı");
            }), ModelHatasi);
            ASSERT_EQ(p.sozluk(), durumlar.back()) << adim;
            continue;
        }
        p.islem(QStringLiteral("Adım"), [&] {
            switch (tur) {
                case 0: p.semboller.at(s)["x"] = static_cast<double>(rng() % 400) + 0.5; break;
                case 1: p.semboller.sil(s); break;
                case 2: {
                    const auto yeni = p._kimlik();
                    p.semboller.koy(yeni, sembol(yeni));
                    break;
                }
                case 3: p.teller.at(t)["no"] = "W" + std::to_string(adim); break;
                default: p.teller.sil(t); break;
            }
        });
        durumlar.push_back(p.sozluk());
        if (adim % 7 == 3) {
            // Back two steps and forward again.
            ASSERT_TRUE(p.geri_al());
            ASSERT_TRUE(p.geri_al());
            ASSERT_EQ(p.sozluk(), durumlar[durumlar.size() - 3]);
            ASSERT_TRUE(p.yinele());
            ASSERT_TRUE(p.yinele());
            ASSERT_EQ(p.sozluk(), durumlar.back());
        }
    }
    geri_ve_ileri_hepsi(p, durumlar);
}

// Undo after the table was reached outside any step: the step's whole table
// is taken, not its changed blocks over what the table became.
TEST(Islem, AdimdanSonraDokunulanTabloTamHalindenGeriDoner) {
    Proje p;
    p.islem(QStringLiteral("Kayıtlar"), [&] {
        for (int i = 0; i < 700; ++i) p.teller.koy(p._kimlik(), tel(i));
    });
    const Deger once = p.sozluk();
    p.islem(QStringLiteral("Numara"), [&] { p.teller.at(600)["no"] = "W600"; });
    p.teller.at(5)["no"] = "W5";  // outside any step
    ASSERT_TRUE(p.geri_al());
    EXPECT_EQ(p.sozluk(), once);
    // Redo gives back the data as the undo found them.
    ASSERT_TRUE(p.yinele());
    EXPECT_EQ(p.teller.at(600)["no"], "W600");
    EXPECT_EQ(p.teller.at(5)["no"], "W5");
}

// A step keeps the tables it changed, not the whole project: moving a
// symbol of a project with ten times more wires costs a small part of a full
// snapshot.
TEST(Islem, AdimYalnizDegisenTablolariTutar) {
    Proje p;
    p.islem(QStringLiteral("Kayıtlar"), [&] {
        for (int i = 0; i < 3000; ++i) {
            const auto k = p._kimlik();
            if (i % 10 == 0) p.semboller.koy(k, sembol(k));
            p.teller.koy(p._kimlik(), tel(k));
        }
    });
    const std::size_t tum = p._anlik().size();
    p.islem(QStringLiteral("Taşı"), [&] { p.semboller.at(1)["x"] = 55.0; });
    EXPECT_LT(p._geri.back().anlik.size() * 4, tum);
    ASSERT_TRUE(p.geri_al());
    EXPECT_EQ(p.semboller.at(1)["x"], 50);
}

TEST(Islem, KablosuzKalanKabloSilinirGeriAlGetirir) {
    Proje p;
    p.islem(QStringLiteral("Kablo"), [&] {
        p.teller.koy(p._kimlik(), tel(1, "-W1"));
        p.teller.koy(p._kimlik(), tel(2));
        p.kablolar["-W1"] = Deger{{"bmk", "-W1"}};
        p.kablolar["-W2"] = Deger{{"bmk", "-W2"}};  // no wire names it
    });
    EXPECT_TRUE(p.kablolar.contains("-W1"));
    EXPECT_FALSE(p.kablolar.contains("-W2"));
    p.islem(QStringLiteral("Tel sil"), [&] { p.teller.sil(1); });
    EXPECT_FALSE(p.kablolar.contains("-W1"));
    p.geri_al();
    EXPECT_TRUE(p.kablolar.contains("-W1"));
    EXPECT_TRUE(p.teller.icerir(1));
}

TEST(Islem, TelCekDiziniPaylasirBaskaAdimDusurur) {
    Proje p;
    p.islem(QString::fromUtf8(TEL_CEK), [&] {
        // A stand-in index: the wire operations define the real one.
        static int yer;
        p._tel_dizini = std::shared_ptr<TelDizini>(std::shared_ptr<void>(), reinterpret_cast<TelDizini*>(&yer));
        p.islem(QString::fromUtf8(TEL_CEK), [&] { EXPECT_TRUE(p._tel_dizini); });
        EXPECT_TRUE(p._tel_dizini);
        p.islem(QStringLiteral("Sembol ekle"), [&] { EXPECT_FALSE(p._tel_dizini); });
    });
    EXPECT_FALSE(p._tel_dizini);
}

TEST(Islem, DegerDondurenBlok) {
    Proje p;
    const int sonuc = p.islem(QStringLiteral("A"), [] { return 42; });
    EXPECT_EQ(sonuc, 42);
}

// The id index against a plain map: adding, replacing and removing in a
// shuffled order (ids that crowd into neighbouring slots among them) keeps
// every place and every absence right.
TEST(KimlikTablosuDizin, EklemeSilmeDuzMapIleAyni) {
    std::mt19937 rng(34);
    KimlikTablosu t;
    std::vector<std::int64_t> sira;  // ids in table order
    std::vector<std::int64_t> adaylar;
    for (std::int64_t i = 1; i <= 3000; ++i) adaylar.push_back(i % 3 ? i : i * 1024);
    adaylar.push_back(-5);
    adaylar.push_back(std::numeric_limits<std::int64_t>::max());
    for (int tur = 0; tur < 20000; ++tur) {
        const std::int64_t k = adaylar[rng() % adaylar.size()];
        const bool var = std::find(sira.begin(), sira.end(), k) != sira.end();
        if (rng() % 3 == 0) {
            EXPECT_EQ(t.sil(k), var);
            if (var) sira.erase(std::find(sira.begin(), sira.end(), k));
        } else {
            t.koy(k, Deger(tur));
            if (!var) sira.push_back(k);
        }
        if (tur % 997 == 0 || tur == 19999) {
            ASSERT_EQ(t.size(), sira.size());
            for (std::size_t i = 0; i < sira.size(); ++i) ASSERT_EQ(t.yeri(sira[i]), i) << sira[i];
            for (std::int64_t k2 : adaylar)
                ASSERT_EQ(t.icerir(k2), std::find(sira.begin(), sira.end(), k2) != sira.end()) << k2;
        }
    }
}
