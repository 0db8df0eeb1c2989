// The drive window driven silently through its methods, as the self-test and
// a scripted user would: form, live result, gearbox, stage, motion import.
#include "dv/tahrik_pencere.h"
#include "pencere_test_ortak.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QTimer>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using dv::tahrik_pencere::KademePenceresi;
using dv::tahrik_pencere::TahrikPenceresi;
using Deger = dv::tahrik::Deger;

QString q(const char* s) { return QString::fromUtf8(s); }

Deger vidali() {
    return Deger{{"mekanizma", "vidali_mil"},
                 {"profil", "yamuk"},
                 {"degerler", {{"kutle", "200"}, {"adim", "2"}, {"mil_capi", "50"}, {"mil_boyu", "195"},
                               {"yol", "300"}, {"sure", "20"}, {"hizlanma_payi", 0.075}}}};
}

// Saves a picture of the window beside the test's own files; with
// TD_EKRAN_KLASORU set, into that folder instead (to look at it).
void resim(QWidget& w, const QString& ad, const QTemporaryDir& dizin) {
    EXPECT_TRUE(w.grab().save(pencere_test::resim_klasoru(dizin) + u'/' + ad + QStringLiteral(".png")));
}

TEST(TahrikPenceresi, AcilistaHesaplarFormdanCanliHesaplar) {
    auto ana = pencere_test::pencere();
    ana->proje().tahrik_yaz(q("-M1"), vidali());
    TahrikPenceresi* p = ana->tahrik_ac(q("-M1"));
    ASSERT_TRUE(p->sonuc.has_value()) << p->son_ileti.toStdString();
    EXPECT_EQ(p->form->rowCount(), 22);
    EXPECT_EQ(p->mekanizma->currentData().toString(), q("vidali_mil"));
    EXPECT_TRUE(p->ozet->text().startsWith(q("<b>Motor milinde:</b> RMS ")));
    EXPECT_GT(p->tablo->rowCount(), 0);
    const double rms = p->sonuc->motor.tork_rms;

    // Shown values and placeholders.
    QLineEdit* pay = nullptr;
    for (auto& [k, e] : p->alanlar)
        if (k == q("hizlanma_payi")) pay = e;
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->text(), q("0,075"));
    EXPECT_EQ(pay->placeholderText(), q("boş: 0,25"));

    // A wrong value empties the table and shows the message in red; fixing
    // it brings the result back.
    EXPECT_FALSE(p->alan_yaz(q("kutle"), q("abc")).has_value());
    EXPECT_EQ(p->tablo->rowCount(), 0);
    EXPECT_EQ(p->son_ileti, q("Taşınan kütle: sayı değil ('abc')"));
    EXPECT_TRUE(p->ozet->text().startsWith(q("<span style='color:#b00020'>")));
    auto s = p->alan_yaz(q("kutle"), q("400"));
    ASSERT_TRUE(s.has_value());
    EXPECT_GT(s->motor.tork_rms, rms);
    EXPECT_THROW(p->alan_yaz(q("hiz"), q("1")), std::out_of_range);

    // Mechanism to belt and back: typed values survive.
    p->mekanizma->setCurrentIndex(p->mekanizma->findData(q("kayis")));
    EXPECT_EQ(p->girdi["mekanizma"], "kayis");
    p->mekanizma->setCurrentIndex(p->mekanizma->findData(q("vidali_mil")));
    EXPECT_EQ(p->girdi["degerler"]["kutle"], "400");
    EXPECT_TRUE(p->sonuc.has_value());

    // Storing: in the project, without a motion copy for this mechanism.
    p->girdi["hareket"] = Deger{{"bicim", "x"}};
    EXPECT_TRUE(p->kaydet());
    EXPECT_EQ(p->son_ileti, q("Kaydedildi"));
    const Deger kayitli = ana->proje().tahrik_girdisi(q("-M1"));
    EXPECT_EQ(kayitli["degerler"]["kutle"], "400");
    EXPECT_FALSE(kayitli.contains("hareket"));
    EXPECT_EQ(pencere_test::durum_iletisi(*ana), q("-M1: tahrik hesabı kaydedildi"));
}

TEST(TahrikPenceresi, ReduktorKademeVeSessizSorular) {
    auto ana = pencere_test::pencere();
    ana->proje().tahrik_yaz(q("-M1"), vidali());
    TahrikPenceresi* p = ana->tahrik_ac(q("-M1"));
    // Silent: nothing asks.
    EXPECT_FALSE(p->reduktor_sec());
    EXPECT_FALSE(p->kapasite_sec());
    EXPECT_FALSE(p->hareket_al());

    EXPECT_FALSE(p->reduktor_sec(Deger{{"tur", "servo_motor"}}));
    EXPECT_EQ(p->son_ileti, q("Seçilen kayıt redüktör değil (türü \"Redüktör\" olan kaydı seçin)"));
    const Deger red{{"tur", "reduktor"},
                    {"uretici", "A&B <x>"},
                    {"siparis_no", "R-10"},
                    {"degerler", {{"oran", 10}, {"verim", 95.0}, {"M2_maks", 50}, {"M2_anma", 30}, {"n1_maks", 4000}}}};
    p->dahil->setChecked(true);
    EXPECT_TRUE(p->reduktor_sec(red));
    EXPECT_FALSE(p->dahil->isChecked());
    EXPECT_FALSE(p->girdi.contains("reduktor_dahil"));
    EXPECT_EQ(p->form->rowCount(), 19);
    EXPECT_TRUE(p->reduktor_yazisi->text().startsWith(q("<b>A&amp;B &lt;x&gt; R-10</b> ")));
    EXPECT_TRUE(p->reduktor_yazisi->text().contains(q("i = 10 · verim 95 %")));
    EXPECT_TRUE(p->reduktor_kaldir_dugmesi->isEnabled());
    ASSERT_TRUE(p->sonuc);
    EXPECT_EQ(p->sonuc->denetimler.back().ad, "Redüktör giriş devri");

    // A belt, then a chain, then a gear stage: each adds its rows.
    ASSERT_TRUE(p->alan_yaz(q("kademe_orani"), q("2")));
    const int once = p->tablo->rowCount();
    EXPECT_TRUE(p->kapasite_sec(Deger{{"tur", "v_kayis"},
                                      {"degerler", {{"kesit", "SPA"}, {"d1", "90"}, {"d2", "180"}, {"C", "400"}}}}));
    EXPECT_GT(p->tablo->rowCount(), once);
    EXPECT_EQ(p->tablo->item(once, 0)->text(), q("Kademe: iletilen güç"));
    EXPECT_EQ(p->kapasite_yazisi->text(), q("<b>V kayış</b> — kesit SPA · d1 90 · d2 180"));
    EXPECT_TRUE(p->kapasite_sec(Deger{{"tur", "zincir"},
                                      {"degerler", {{"zincir_no", "08B"}, {"z1", "19"}, {"z2", "38"}, {"C", "400"},
                                                    {"f1", "1"}, {"P_0", "5"}}}}));
    EXPECT_EQ(p->kapasite_yazisi->text(), q("<b>Zincir</b>"));
    ASSERT_TRUE(p->sonuc) << p->son_ileti.toStdString();
    bool zincir = false;
    for (const auto& d : p->sonuc->denetimler) zincir = zincir || d.ad == "Zincir hızı";
    EXPECT_TRUE(zincir);
    EXPECT_TRUE(p->kapasite_sec(Deger{{"tur", "disli"},
                                      {"degerler", {{"mn", "2"}, {"z1", "20"}, {"z2", "40"}, {"b", "20"},
                                                    {"sigma_Hlim", "1500"}, {"sigma_Flim", "430"},
                                                    {"malzeme", "sementasyon"}, {"KA", "1"}, {"KHb", "1,2"},
                                                    {"KHa", "1"}, {"kalite", "6"}}}}));
    ASSERT_TRUE(p->sonuc) << p->son_ileti.toStdString();
    EXPECT_EQ(p->sonuc->denetimler.back().ad, "Dişli: tepe / RMS tork");
    EXPECT_TRUE(p->kapasite_sec(std::nullopt));
    EXPECT_FALSE(p->girdi.contains("kademe_kapasite"));

    EXPECT_TRUE(p->reduktor_sec(std::nullopt));
    EXPECT_EQ(p->form->rowCount(), 22);
    EXPECT_FALSE(p->reduktor_kaldir_dugmesi->isEnabled());
    EXPECT_TRUE(p->sil());
    EXPECT_EQ(p->son_ileti, q("Silindi"));
    EXPECT_TRUE(ana->proje().tahrik_girdisi(q("-M1")).is_null());
}

TEST(TahrikPenceresi, HareketAlmaVeResim) {
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(q("kol_hareket.json"));
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        std::string z = "[", h = "[", t = "[";
        for (int i = 0; i <= 200; ++i) {
            const double s = i / 100.0, w = std::sin(3.14159 * s / 2);
            z += (i ? "," : "") + std::to_string(s);
            h += (i ? "," : "") + std::to_string(w * 10);
            t += (i ? "," : "") + std::to_string(2 + w);
        }
        f.write(QByteArray::fromStdString(
            R"({"bicim": "vn-hareket-1", "surtunme": true, "zaman": )" + z + "]" +
            R"(, "motorlar": [{"no": 1, "tanitma": "<b>-M1</b>", "aciklama": "Kol & mil", "tur": "doner", "hiz": )" +
            h + "], \"tork\": " + t + "], \"atalet\": [" + [] {
                std::string a;
                for (int i = 0; i <= 200; ++i) a += (i ? "," : "") + std::string("0.05");
                return a;
            }() + "]}, {\"no\": 2, \"tur\": \"doner\", \"hiz\": " + h + "], \"tork\": " + t + "]}]}"));
    }
    auto ana = pencere_test::pencere();
    ana->proje().cihaz_yaz(q("-M1"), {{q("tur"), "servo_motor"},
                                      {q("degerler"), Deger{{"J", 0.002}, {"M_anma", 2}, {"M_maks", 6}, {"n_maks", 3000}}},
                                      {q("siparis_no"), "SM-1"}});
    TahrikPenceresi* p = ana->tahrik_ac(q("-M1"));
    EXPECT_FALSE(p->hareket_al(yol));  // two motors, no tag match: silent refusal in red
    EXPECT_EQ(p->son_ileti, q("Hareket dosyasında 2 motor var, tanıtması -M1 olan yok — motoru seçin"));
    EXPECT_TRUE(p->hareket_al(yol, Deger(1)));
    EXPECT_EQ(p->mekanizma->currentData().toString(), q("vandor"));
    EXPECT_EQ(p->profil->count(), 1);
    ASSERT_TRUE(p->sonuc) << p->son_ileti.toStdString();
    EXPECT_EQ(p->hareket_yazisi->text(),
              q("<small><b>kol_hareket.json</b> · motor 1 &lt;b&gt;-M1&lt;/b&gt; · Kol &amp; mil · 200 adım · çevrim "
                "</small>"));
    ASSERT_TRUE(p->alan_yaz(q("oran"), q("5")));
    EXPECT_TRUE(p->kapasite_sec(Deger{{"tur", "v_kayis"},
                                      {"degerler", {{"kesit", "SPZ"}, {"d1", "71"}, {"d2", "71"}, {"C", "300"}}}}));
    p->resize(1100, 680);
    resim(*p, q("tahrik_penceresi"), dizin);
    KademePenceresi k(p, p->girdi["kademe_kapasite"]);
    resim(k, q("kademe_penceresi"), dizin);
    EXPECT_TRUE(p->kaydet());
    EXPECT_TRUE(ana->proje().tahrik_girdisi(q("-M1")).contains("hareket"));
}

TEST(KademePenceresi, TurDegisinceAcilanDegerlerDoner) {
    pencere_test::uygulama();
    KademePenceresi k(nullptr, Deger{{"tur", "triger"}, {"degerler", {{"adim", "8M"}, {"z1", 1.5e6}, {"c2", "1,4"}}}});
    EXPECT_EQ(k.tur->currentData().toString(), q("triger"));
    EXPECT_EQ(k.alanlar.size(), 12u);
    auto metin = [&](const char* a) {
        for (auto& [kk, w] : k.alanlar)
            if (kk == q(a)) {
                if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentData().toString();
                return static_cast<QLineEdit*>(w)->text();
            }
        return q("(yok)");
    };
    EXPECT_EQ(metin("adim"), q("8M"));
    EXPECT_EQ(metin("z1"), q("1,5e+06"));
    k.alan_yaz(q("c2"), q("2"));
    k.tur->setCurrentIndex(2);
    EXPECT_EQ(k.alanlar.size(), 24u);
    k.tur->setCurrentIndex(1);
    EXPECT_EQ(metin("c2"), q("1,4"));
    k.alan_yaz(q("z2"), q("  40 "));
    k.alan_yaz(q("adim"), q("yok"));
    const Deger g = k.girdi();
    EXPECT_EQ(g["tur"], "triger");
    EXPECT_EQ(g["degerler"]["z2"], "40");
    EXPECT_FALSE(g["degerler"].contains("adim"));
    k._kaldir();
    EXPECT_TRUE(k.girdi().is_null());

    using dv::tahrik_pencere::_alan_metni;
    using dv::tahrik_pencere::_sayi_metni;
    EXPECT_EQ(_alan_metni(0.0001), q("0,0001"));
    EXPECT_EQ(_alan_metni(0.00001), q("1e-05"));
    EXPECT_EQ(_alan_metni(Deger::array({1.5, 2})), q("1,5 / 2"));
    EXPECT_EQ(_sayi_metni(2.5), q("2,5"));
    EXPECT_EQ(_sayi_metni("2.5"), q("2.5"));
    EXPECT_EQ(_sayi_metni(200), q("200"));
}

}  // namespace

namespace {

// Keys as a user types them into the focused widget, then Return.
void yaz(QWidget* w, const QString& metin) {
    w->setFocus();
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->selectAll();
    for (QChar c : metin) {
        QKeyEvent bas(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &bas);
    }
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w, &enter);
}

QLineEdit* alan(const TahrikPenceresi& p, const char* a) {
    for (const auto& [k, e] : p.alanlar)
        if (k == QString::fromUtf8(a)) return e;
    return nullptr;
}

// Fills the stage dialog that the next click opens, as a user would, and
// presses "Uygula"; any dialog still open after two seconds is rejected so
// the run never hangs.
void kademe_doldur(int tur, std::vector<std::pair<QString, QString>> degerler) {
    QTimer::singleShot(0, qApp, [tur, degerler] {
        auto* k = dynamic_cast<KademePenceresi*>(QApplication::activeModalWidget());
        if (!k) return;
        k->tur->setCurrentIndex(tur);
        for (const auto& [a, v] : degerler)
            for (auto& [kk, w] : k->alanlar)
                if (kk == a) {
                    if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(c->findData(v));
                    else yaz(w, v);
                }
        for (auto* b : k->findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Uygula")) b->click();
    });
    QTimer::singleShot(2000, qApp, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
}

bool kademe_satiri_var(const TahrikPenceresi& p, const char* ad) {
    for (int r = 0; r < p.tablo->rowCount(); ++r)
        if (p.tablo->item(r, 0)->text() == QString::fromUtf8(ad)) return true;
    return false;
}

TEST(TahrikPenceresi, KullaniciGibiYazarVeUcKademeEkler) {
    QTemporaryDir dizin;
    auto ana = pencere_test::pencere();
    ana->proje().cihaz_yaz(q("-M1"), {{q("tur"), "asenkron_motor"},
                                      {q("degerler"), Deger{{"J", 0.004}, {"M_anma", 10}, {"n_anma", 1450}}}});
    TahrikPenceresi p(ana.get(), q("-M1"), false);
    p.show();
    EXPECT_FALSE(p.sonuc.has_value());  // a new input: required fields empty
    p.mekanizma->setCurrentIndex(p.mekanizma->findData(q("kayis")));
    const std::pair<const char*, const char*> girisler[] = {
        {"kutle", "120"}, {"kasnak_capi", "80"}, {"yol", "1500"}, {"sure", "2"}, {"oran", "10"}};
    for (const auto& [a, v] : girisler) yaz(alan(p, a), q(v));
    ASSERT_TRUE(p.sonuc.has_value()) << p.son_ileti.toStdString();
    const double ilk = p.sonuc->motor.tork_rms;
    yaz(alan(p, "kutle"), q("240"));
    ASSERT_TRUE(p.sonuc.has_value());
    EXPECT_GT(p.sonuc->motor.tork_rms, ilk);
    yaz(alan(p, "kademe_orani"), q("2"));

    kademe_doldur(0, {{q("kesit"), q("SPA")}, {q("d1"), q("100")}, {q("d2"), q("200")}, {q("C"), q("450")},
                      {q("c2"), q("1,2")}, {q("P_N"), q("3")}, {q("c3"), q("1")}});
    p.kapasite_dugmesi->click();
    EXPECT_TRUE(kademe_satiri_var(p, "Gerekli kayış sayısı")) << p.son_ileti.toStdString();
    resim(p, q("kullanici_kayis"), dizin);

    kademe_doldur(3, {{q("zincir_no"), q("10B")}, {q("sira"), q("1")}, {q("z1"), q("19")}, {q("z2"), q("38")},
                      {q("C"), q("500")}, {q("f1"), q("1,2")}, {q("P_0"), q("4")}, {q("Smin"), q("7")}});
    p.kapasite_dugmesi->click();
    EXPECT_TRUE(kademe_satiri_var(p, "Zincir statik emniyeti (tepe tork)")) << p.son_ileti.toStdString();
    resim(p, q("kullanici_zincir"), dizin);

    kademe_doldur(2, {{q("mn"), q("2,5")}, {q("z1"), q("20")}, {q("z2"), q("40")}, {q("b"), q("30")},
                      {q("malzeme"), q("sementasyon")}, {q("sigma_Hlim"), q("1500")}, {q("sigma_Flim"), q("430")},
                      {q("KA"), q("1,25")}, {q("KHb"), q("1,3")}, {q("KHa"), q("1")}, {q("kalite"), q("7")},
                      {q("SHmin"), q("1")}, {q("SFmin"), q("1,4")}});
    p.kapasite_dugmesi->click();
    EXPECT_TRUE(kademe_satiri_var(p, "Dişli diş kırılma emniyeti F2")) << p.son_ileti.toStdString();
    EXPECT_TRUE(p.kapasite_yazisi->text().startsWith(q("<b>Dişli (düz / helis)</b> — mn 2,5")));
    resim(p, q("kullanici_disli"), dizin);
    p.kaydet_dugmesi->click();
    EXPECT_EQ(p.son_ileti, q("Kaydedildi"));
    EXPECT_EQ(ana->proje().tahrik_girdisi(q("-M1"))["kademe_kapasite"]["tur"], "disli");
}

}  // namespace

namespace {

TEST(TahrikPenceresi, FikirdenIpucuVeOneriler) {
    auto ana = pencere_test::pencere();
    auto cevap = [](const char* soru, const char* metin, std::optional<double> deger, const char* birim) {
        return Deger{{"soru", soru},   {"soru_metni", std::string("S-") + soru},
                     {"metin", metin}, {"deger", deger ? Deger(*deger) : Deger()},
                     {"birim", birim}};
    };
    ana->devir = Deger{{"cevaplar",
                        {cevap("yuk", "", 80, "kg"), cevap("yuk", "", 0.5, "kN"), cevap("hiz", "", 0.2, "m/s"),
                         cevap("strok", "", 1.5, "m"), cevap("hareket", "a < b & c", std::nullopt, "")}}};
    TahrikPenceresi* p = ana->tahrik_ac(q("-M1"));
    EXPECT_EQ(p->oneri_dugmesi->text(), q("Fikirden öner (3)"));
    EXPECT_EQ(p->_ipucu(), q("<small><i>FEROLT'dan (yalnız bilgi, sayıya çevrilmez):</i><br><b>S-hiz</b>: 0,2 m/s<br>"
                             "<b>S-strok</b>: 1,5 m<br><b>S-hareket</b>: a &lt; b &amp; c</small>"));
    EXPECT_EQ(p->fikirden_oner(), (QStringList{q("kutle"), q("F_dis"), q("yol")}));
    EXPECT_EQ(p->girdi["degerler"]["F_dis"], "500");
    EXPECT_EQ(p->girdi["degerler"]["yol"], "1500");
    p->profil->setCurrentIndex(p->profil->findData(q("sabit_hiz")));
    EXPECT_EQ(p->fikirden_oner(), (QStringList{q("kutle"), q("F_dis"), q("hiz")}));
    EXPECT_EQ(p->girdi["degerler"]["hiz"], "200");
    p->mekanizma->setCurrentIndex(p->mekanizma->findData(q("vandor")));
    EXPECT_TRUE(p->oneri_dugmesi->isHidden());
}

}  // namespace

namespace {

// Two entries with the same item text: the one the user picks is copied.
TEST(TahrikPenceresi, MotorSecimiSecilenGirdiyiAlir) {
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(q("iki.json"));
    {
        QFile f(yol);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(R"({"bicim": "vn-hareket-1", "zaman": [0, 1],
            "motorlar": [{"no": 1, "tur": "doner", "hiz": [1, 1], "tork": [1, 1]},
                         {"no": 1, "tur": "doner", "hiz": [1, 1], "tork": [7, 7]}]})");
    }
    auto ana = pencere_test::pencere();
    TahrikPenceresi p(ana.get(), q("-M1"), false);
    QTimer::singleShot(0, qApp, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            if (auto* c = d->findChild<QComboBox*>()) c->setCurrentIndex(1);
            d->accept();
        }
    });
    QTimer::singleShot(2000, qApp, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    ASSERT_TRUE(p.hareket_al(yol));
    EXPECT_EQ(p.girdi["hareket"]["motor"]["tork"][0], 7.0);
}

}  // namespace

namespace {

// The catalogue window closed without a choice changes nothing.
TEST(TahrikPenceresi, KatalogPenceresiSecimsizKapaninca) {
    auto ana = pencere_test::pencere();
    ana->proje().tahrik_yaz(q("-M1"), vidali());
    TahrikPenceresi p(ana.get(), q("-M1"), false);
    const Deger once = p.girdi;
    QTimer::singleShot(0, qApp, [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
    EXPECT_FALSE(p.reduktor_sec());
    EXPECT_EQ(p.girdi, once);
    EXPECT_TRUE(ana->katalog.has_value());
}

}  // namespace
