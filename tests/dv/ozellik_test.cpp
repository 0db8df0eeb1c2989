// The property panel drives the model: each form's rows, apply, refusal and
// undo, with the panel's exact labels and messages.
#include "ozellik_ortak.h"
#include "pencere_test_ortak.h"

#include "dv/kapak.h"
#include "dv/katalog_pencere.h"
#include "dv/pano.h"
#include "dv/pencere_ogeler.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

// Readable failures.
static void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using namespace dv::pencere;
using dv::model::Deger;
using dv::model::Proje;

using ozellik_test::Kurulum;
using ozellik_test::q;

namespace {

QFormLayout* form(AnaPencere& p) {
    return qobject_cast<QFormLayout*>(p.ozellik_lay->itemAt(0)->widget()->layout());
}

// The rows of the form on show as text: a label and its field ("[text]" for a
// line edit, the text of a label, button or check box).
QStringList satirlar(AnaPencere& p) {
    QStringList l;
    QFormLayout* f = form(p);
    auto metin = [](QLayoutItem* o) -> QString {
        if (!o || !o->widget()) return {};
        QWidget* w = o->widget();
        if (auto* e = qobject_cast<QLineEdit*>(w)) return u'[' + e->text() + u']';
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        if (auto* d = qobject_cast<QAbstractButton*>(w)) return d->text();
        return QStringLiteral("<widget>");
    };
    for (int i = 0; i < f->rowCount(); ++i) {
        const QString a = metin(f->itemAt(i, QFormLayout::LabelRole));
        const QString b = metin(f->itemAt(i, QFormLayout::FieldRole));
        const QString c = metin(f->itemAt(i, QFormLayout::SpanningRole));
        l << (c.isEmpty() ? a + QStringLiteral(" | ") + b : c);
    }
    return l;
}

QStringList etiketler(const AnaPencere& p) {
    QStringList l;
    for (const auto& [ad, _] : p.ozellik_alanlari) l << ad;
    return l;
}

void sec(AnaPencere& p, std::initializer_list<QGraphicsItem*> ogeler) {
    p.sahne->clearSelection();
    for (QGraphicsItem* o : ogeler) o->setSelected(true);
    p.secim_degisti();
}

void yaz(AnaPencere& p, const char* ad, const QString& metin) {
    QLineEdit* e = p.ozellik_alanlari.bul(q(ad));
    ASSERT_NE(e, nullptr) << ad;
    e->setText(metin);
}

// Enter in one field applies the whole form.
void enter(AnaPencere& p, const char* ad) {
    QLineEdit* e = p.ozellik_alanlari.bul(q(ad));
    ASSERT_NE(e, nullptr) << ad;
    Q_EMIT e->returnPressed();
}

QString son_adim(const Proje& p) { return p._geri.empty() ? QString() : p._geri.back().ad; }
QString uye(const Deger& d, const char* a) { return QString::fromStdString(d.value(a, std::string())); }

QGraphicsItem* kablo_ogesi(AnaPencere& p) {
    for (QGraphicsItem* o : p.sahne->items())
        if (o->type() == TIP_KABLO) return o;
    return nullptr;
}

}  // namespace

TEST(Ozellik, SecimeGoreFormVeDuzen) {
    Kurulum k;
    auto p = pencere_test::pencere(std::move(k.p));
    // Nothing selected: the project form, then "Uygula", then the stretch.
    EXPECT_EQ(satirlar(*p).front(), q("<b>Proje</b> (antede yazılır)"));
    ASSERT_EQ(p->ozellik_lay->count(), 3);
    EXPECT_EQ(qobject_cast<QPushButton*>(p->ozellik_lay->itemAt(1)->widget())->text(), q("Uygula"));
    EXPECT_NE(p->ozellik_lay->itemAt(2)->spacerItem(), nullptr);

    sec(*p, {p->sembol_ogeleri.at(k.k1), p->sembol_ogeleri.at(k.k2)});
    EXPECT_EQ(satirlar(*p), QStringList{q("2 öğe seçili")});
    EXPECT_EQ(p->ozellik_lay->count(), 2);
    EXPECT_TRUE(p->ozellik_alanlari.empty());
    EXPECT_FALSE(p->ozellik_uygula);
    EXPECT_EQ(p->tutamak_kutusu, nullptr);
}

TEST(Ozellik, SembolFormuTekAdimdaUygular) {
    Kurulum k;
    auto p = pencere_test::pencere(std::move(k.p));
    sec(*p, {p->sembol_ogeleri.at(k.k1)});
    EXPECT_EQ(etiketler(*p), (QStringList{q("Tanıtma"), q("İşlev açıklaması"), q("Uç U"), q("Uç A"), q("Malzeme"),
                                          q("Üretici"), q("Sipariş no")}));
    const QStringList s = satirlar(*p);
    EXPECT_EQ(s[0], q("<b>Normalde açık kontak (NO)</b> · 1.2"));
    EXPECT_TRUE(s.contains(q("<b>Cihaz</b> (bütün görünüşleri için)")));
    EXPECT_TRUE(s.contains(q(" | Güvenlik devresinde")));
    EXPECT_NE(p->guvenlik_kutusu, nullptr);
    EXPECT_EQ(p->tutamak_kutusu, nullptr);  // a contact has no rotary handle

    Proje& pr = p->proje();
    const auto surum = pr.surum;
    yaz(*p, "Tanıtma", q("  -K7 "));
    yaz(*p, "Uç U", q(" 23 "));
    yaz(*p, "İşlev açıklaması", q(" Pompa "));
    yaz(*p, "Malzeme", q(" Kontaktör 9 A "));
    enter(*p, "Sipariş no");
    EXPECT_EQ(pr.surum, surum + 1);
    EXPECT_EQ(son_adim(pr), q("Sembol özellikleri"));
    const Deger& s1 = pr.semboller.at(k.k1);
    EXPECT_EQ(uye(s1, "bmk"), q("-K7"));
    EXPECT_EQ(uye(s1, "aciklama"), q(" Pompa "));  // the description is kept as typed
    EXPECT_EQ(s1.at("uclar").at("U"), "23");
    EXPECT_EQ(uye(pr.cihazlar.at("-K7"), "malzeme"), q("Kontaktör 9 A"));
    EXPECT_FALSE(pr.cihazlar.contains("-K1"));
    EXPECT_EQ(uye(pr.semboller.at(k.k2), "bmk"), q("-K2"));  // only this symbol moves
    // The rebuilt form shows what is stored.
    EXPECT_EQ(p->ozellik_alanlari.metin(u"Tanıtma"), q("-K7"));

    // An unchanged press is still one step.
    p->ozellik_uygula();
    EXPECT_EQ(pr.surum, surum + 2);
    pr.geri_al();
    pr.geri_al();
    EXPECT_EQ(uye(pr.semboller.at(k.k1), "bmk"), q("-K1"));
    EXPECT_FALSE(pr.cihazlar.contains("-K7"));
}

TEST(Ozellik, HavaSatirlariVeReddedilenUygulama) {
    Kurulum k;
    k.p.cihaz_yaz(q("-1A1"), {{q("tur"), "silindir"}, {q("degerler"), Deger{{"cap", 32}}}});
    k.p.hava_yaz(q("-1A1"), {{q("strok"), "12,5"}});
    auto p = pencere_test::pencere(std::move(k.p));
    p->sayfa_no = k.hava;
    p->degisti();
    sec(*p, {p->sembol_ogeleri.at(k.silindir)});
    EXPECT_EQ(p->ozellik_alanlari.bul(u"Silindir çapı (mm)")->placeholderText(), q("katalogdan 32"));
    EXPECT_EQ(p->ozellik_alanlari.bul(u"Çalışma basıncı (bar)")->placeholderText(), q("boş: 6 bar"));
    EXPECT_EQ(p->ozellik_alanlari.bul(u"Strok (mm)")->placeholderText(), QString());
    EXPECT_EQ(p->ozellik_alanlari.metin(u"Strok (mm)"), q("12,5"));
    EXPECT_TRUE(satirlar(*p).contains(q("<small><i>Silindir (katalogdan)</i><br>Piston çapı: 32 mm</small>")));

    Proje& pr = p->proje();
    const auto surum = pr.surum;
    const auto adimlar = pr._geri.size();
    yaz(*p, "Tanıtma", q("-1A9"));
    yaz(*p, "Çalışma basıncı (bar)", q("20"));
    p->ozellik_uygula();
    EXPECT_EQ(pencere_test::durum_iletisi(*p),
              q("Yapılamadı: Çalışma basıncı: 20 — 0,5 ile 16 arasında olmalı"));
    EXPECT_EQ(pr.surum, surum);
    EXPECT_EQ(pr._geri.size(), adimlar);
    EXPECT_EQ(uye(pr.semboller.at(k.silindir), "bmk"), q("-1A1"));
    EXPECT_EQ(p->ozellik_alanlari.metin(u"Tanıtma"), q("-1A1"));
    EXPECT_EQ(p->ozellik_alanlari.metin(u"Çalışma basıncı (bar)"), QString());

    yaz(*p, "Çalışma basıncı (bar)", q("6,5"));
    enter(*p, "Tanıtma");
    EXPECT_EQ(pr.cihazlar.at("-1A1").at("hava").at("basinc"), 6.5);
}

TEST(Ozellik, IsaretKutulariHemenYazarReddiModeliGosterir) {
    Kurulum k;
    auto p = pencere_test::pencere(std::move(k.p));
    Proje& pr = p->proje();
    sec(*p, {p->sembol_ogeleri.at(k.q1)});
    ASSERT_NE(p->tutamak_kutusu, nullptr);
    EXPECT_EQ(p->tutamak_kutusu->text(), q("Kapakta tutamak (döner kol kapağa)"));
    p->tutamak_kutusu->setChecked(true);
    EXPECT_TRUE(pr.cihazlar.at("-Q1").at("tutamak").get<bool>());
    EXPECT_EQ(son_adim(pr), q("Cihaz bilgisi"));
    EXPECT_EQ(pencere_test::durum_iletisi(*p),
              q("-Q1: döner kol kapakta — kapak sayfasında yerleştirin (ya da Otomatik diz)"));
    // The rebuilt form shows the box ticked; building it writes nothing.
    const auto surum = pr.surum;
    p->secim_degisti();
    EXPECT_TRUE(p->tutamak_kutusu->isChecked());
    EXPECT_EQ(pr.surum, surum);
    p->guvenlik_kutusu->setChecked(true);
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("-Q1: güvenlik devresinde"));
    p->guvenlik_kutusu->setChecked(false);
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("-Q1: güvenlik devresi işareti kaldırıldı"));

    // A symbol without designation: refused, and the box shows the model again.
    dv::model::SembolDegisikligi bos_bmk;
    bos_bmk.bmk = QString();
    pr.sembol_degistir(k.q1, bos_bmk);
    p->degisti();
    sec(*p, {p->sembol_ogeleri.at(k.q1)});
    const auto surum2 = pr.surum;
    QCheckBox* kutu = p->tutamak_kutusu;
    kutu->setChecked(true);
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("Yapılamadı: Cihazın tanıtması (BMK) boş olamaz"));
    EXPECT_FALSE(kutu->isChecked());
    EXPECT_EQ(pr.surum, surum2);
}

TEST(Ozellik, TelFormu) {
    Kurulum k;
    k.p.kablo_olustur({k.t1, k.t2});
    k.p._geri.clear();
    auto p = pencere_test::pencere(std::move(k.p));
    Proje& pr = p->proje();
    sec(*p, {p->tel_ogeleri.at(k.t1)});
    EXPECT_EQ(etiketler(*p), (QStringList{q("No"), q("Kesit"), q("Renk"), q("Damar"), q("Uzunluk (m)")}));
    const QStringList s = satirlar(*p);
    EXPECT_TRUE(s.contains(q("Kablo | -W1 · 2 damar")));
    EXPECT_TRUE(s.contains(q("Malzeme | <small>atanmadı — Katalog ▸ Tel malzemesi…</small>")));
    EXPECT_TRUE(s.contains(q(" | <widget>")));  // "Kablodan çıkar"

    yaz(*p, "No", q("  W9 "));
    yaz(*p, "Uzunluk (m)", q("12,5"));
    p->ozellik_uygula();
    EXPECT_EQ(son_adim(pr), q("Tel özellikleri"));
    EXPECT_EQ(uye(pr.teller.at(k.t1), "no"), q("W9"));
    EXPECT_EQ(pr.teller.at(k.t1).at("uzunluk"), 12.5);
    EXPECT_EQ(p->ozellik_alanlari.metin(u"Uzunluk (m)"), q("12,5"));

    const auto surum = pr.surum;
    yaz(*p, "No", q("X"));
    yaz(*p, "Uzunluk (m)", q("abc"));
    p->ozellik_uygula();
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("Yapılamadı: Uzunluk sayı olur, metre (abc)"));
    EXPECT_EQ(uye(pr.teller.at(k.t1), "no"), q("W9"));
    EXPECT_EQ(pr.surum, surum);

    // A material assigned to the wire's kind shows escaped.
    pr.tel_malzemesi_ata(q("tel|1.5|"), Deger{{"tanim", "<img src=x>"}, {"uretici", "A&B"}, {"siparis_no", "7"}});
    p->degisti();
    EXPECT_TRUE(satirlar(*p).contains(q("Malzeme | &lt;img src=x&gt; · A&amp;B · 7")));
}

TEST(Ozellik, KabloFormuVeYenidenAdlandirma) {
    Kurulum k;
    k.p.kablo_olustur({k.t1, k.t2});
    k.p.tel_degistir(k.t1, {{q("no"), "<b>1</b>"}});
    k.p._geri.clear();
    auto p = pencere_test::pencere(std::move(k.p));
    Proje& pr = p->proje();
    QGraphicsItem* o = kablo_ogesi(*p);
    ASSERT_NE(o, nullptr);
    sec(*p, {o});
    const QStringList s = satirlar(*p);
    EXPECT_EQ(s[0], q("<b>Çok damarlı kablo</b> · 2 tel"));
    EXPECT_EQ(etiketler(*p), (QStringList{q("Tanıtma"), q("Tip"), q("Damar sayısı"), q("Kesit"), q("Açıklama"),
                                          q("Uzunluk (m)")}));
    EXPECT_EQ(p->ozellik_alanlari.metin(u"Damar sayısı"), q("2"));
    // Core list: core, number (escaped), ends, page.
    const QString damarlar = s.filter(q("<small>1: ")).value(0);
    EXPECT_TRUE(damarlar.startsWith(q("<small>1: &lt;b&gt;1&lt;/b&gt; (-K1:13 → -K2:13, sayfa 1)<br>2: "))) << damarlar.toStdString();

    yaz(*p, "Damar sayısı", q("2,5"));
    p->ozellik_uygula();
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("Yapılamadı: Damar sayısı tamsayı olur (2,5)"));

    sec(*p, {kablo_ogesi(*p)});
    yaz(*p, "Tanıtma", q(" -W5 "));
    yaz(*p, "Tip", q("ÖLFLEX"));
    p->ozellik_uygula();
    EXPECT_EQ(son_adim(pr), q("Kablo özellikleri"));
    EXPECT_TRUE(pr.kablolar.contains("-W5"));
    EXPECT_FALSE(pr.kablolar.contains("-W1"));
    EXPECT_EQ(uye(pr.teller.at(k.t2), "kablo"), q("-W5"));
    // The renamed cable is no longer selected: the project form shows.
    EXPECT_EQ(satirlar(*p).front(), q("<b>Proje</b> (antede yazılır)"));

    sec(*p, {kablo_ogesi(*p)});
    ASSERT_TRUE(p->kablo_katalogdan_sec(q("-W5"), Deger{{"siparis_no", "123"}, {"uretici", "ACME"}, {"tur", "iletken"}}));
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("-W5: ACME 123 atandı"));
    EXPECT_EQ(son_adim(pr), q("Kablo malzemesi"));
    EXPECT_EQ(uye(pr.kablolar.at("-W5"), "malzeme"), q("123"));
    EXPECT_TRUE(satirlar(*p).contains(q("Malzeme | 123 · ACME · 123")));
}

TEST(Ozellik, ProjeFormuVePlakaOlcusu) {
    Kurulum k;
    const auto pano = k.p.sayfa_ekle(q("Pano"), q("pano"));
    k.p._geri.clear();
    auto p = pencere_test::pencere(std::move(k.p));
    Proje& pr = p->proje();
    p->secim_degisti();
    EXPECT_FALSE(p->ozellik_alanlari.icerir(u"Plaka eni (mm)"));
    EXPECT_EQ(p->ozellik_alanlari.bul(u"Besleme frekansı")->placeholderText(), q("ör. 50 Hz"));
    p->sayfa_no = pano;
    p->degisti();
    QStringList beklenen{q("Proje adı")};
    for (QStringView a : PROJE_ALANLARI) beklenen << a.toString();
    beklenen << q("Besleme gerilimi") << q("Besleme frekansı") << q("Tam yük akımı") << q("Kısa devre dayanımı")
             << q("Koruma derecesi (IP)") << q("Plaka eni (mm)") << q("Plaka boyu (mm)");
    EXPECT_EQ(etiketler(*p), beklenen);

    yaz(*p, "Proje adı", q("  Yeni proje "));
    yaz(*p, "Makine", q(" M1 "));
    yaz(*p, "Firma", QString());
    yaz(*p, "Besleme frekansı", q(" 50 Hz "));
    yaz(*p, "Plaka eni (mm)", q("1.200"));
    yaz(*p, "Plaka boyu (mm)", q("600 mm"));
    const auto adimlar = pr._geri.size();
    const QString ad0 = pr.ad;
    const Deger plaka0 = pr.sayfa(Deger(pano)).at("plaka");
    enter(*p, "Makine");
    EXPECT_EQ(pr._geri.size(), adimlar + 1);
    EXPECT_EQ(son_adim(pr), q("Proje bilgisi"));
    EXPECT_EQ(pr.ad, q("Yeni proje"));
    EXPECT_EQ(pr.antet.at("Makine"), "M1");
    EXPECT_EQ(pr.antet.at("Firma"), "");
    EXPECT_EQ(pr.besleme.at("besleme_frekansi"), "50 Hz");
    EXPECT_EQ(pr.sayfa(Deger(pano)).at("plaka").at("en"), 1200.0);
    EXPECT_EQ(pr.sayfa(Deger(pano)).at("plaka").at("boy"), 600.0);
    EXPECT_EQ(p->ozellik_alanlari.metin(u"Plaka eni (mm)"), q("1200"));

    // A wrong size undoes the name typed in the same press.
    yaz(*p, "Proje adı", q("Başka"));
    yaz(*p, "Plaka boyu (mm)", q("boy"));
    p->ozellik_uygula();
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("Yapılamadı: Plaka ölçüsü sayı olmalı"));
    EXPECT_EQ(pr.ad, q("Yeni proje"));
    yaz(*p, "Plaka eni (mm)", q("50"));
    p->ozellik_uygula();
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("Yapılamadı: Montaj plakası 100–4000 mm olur (50.0 × 600.0)"));

    // Supply values: 200 characters are stored, 201 are refused.
    yaz(*p, "Besleme gerilimi", QString(200, u'V'));
    p->ozellik_uygula();
    EXPECT_EQ(pr.besleme.at("besleme_gerilimi").get<std::string>().size(), 200u);
    yaz(*p, "Besleme gerilimi", QString(201, u'V'));
    p->ozellik_uygula();
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("Yapılamadı: Besleme gerilimi en çok 200 harf olur"));

    // Undo puts the name, title block, supply and size back together.
    while (pr._geri.size() > adimlar) pr.geri_al();
    EXPECT_EQ(pr.ad, ad0);
    EXPECT_EQ(pr.sayfa(Deger(pano)).at("plaka"), plaka0);
    EXPECT_FALSE(pr.antet.contains("Makine") && pr.antet.at("Makine") == "M1");
}

TEST(Ozellik, PanoOgesiFormlari) {
    Kurulum k;
    const auto pano = k.p.sayfa_ekle(q("Pano"), q("pano"));
    const auto ray = k.p.pano_ekle(pano, q("ray"), 10, 20, 200, 35);
    const auto kanal = k.p.pano_ekle(pano, q("kanal"), 10, 100, 40, 300);
    const auto cihaz = k.p.pano_ekle(pano, q("cihaz"), 50, 60, std::nullopt, std::nullopt, q("-Q1"));
    k.p._geri.clear();
    auto p = pencere_test::pencere(std::move(k.p));
    Proje& pr = p->proje();
    p->sayfa_no = pano;
    p->degisti();

    sec(*p, {p->pano_ogeleri.at(ray)});
    EXPECT_EQ(satirlar(*p).front(), q("<b>DIN ray TS 35</b> · yatay"));
    EXPECT_EQ(etiketler(*p), (QStringList{q("X (mm)"), q("Y (mm)"), q("Uzunluk (mm)")}));
    EXPECT_EQ(p->ozellik_alanlari.metin(u"Uzunluk (mm)"), q("200"));
    yaz(*p, "Uzunluk (mm)", q("250,5"));
    p->ozellik_uygula();
    EXPECT_EQ(pr.pano.at(ray).at("en"), 250.5);
    EXPECT_EQ(pr.pano.at(ray).at("boy"), 35.0);
    EXPECT_EQ(son_adim(pr), q("Pano öğesi"));

    sec(*p, {p->pano_ogeleri.at(kanal)});
    EXPECT_EQ(satirlar(*p).front(), q("<b>Kablo kanalı</b> · dikey"));
    const auto surum = pr.surum;
    p->ozellik_uygula();  // unedited: nothing changes, no step
    EXPECT_EQ(pr.surum, surum);
    yaz(*p, "X (mm)", q("x"));
    yaz(*p, "En (mm)", q("y"));
    p->ozellik_uygula();
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("Yapılamadı: X (mm): sayı değil"));
    yaz(*p, "En (mm)", q("0"));
    p->ozellik_uygula();
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("Yapılamadı: Eni ve boyu sıfırdan büyük olmalı"));

    sec(*p, {p->pano_ogeleri.at(cihaz)});
    const QStringList s = satirlar(*p);
    EXPECT_EQ(s[0], q("<b>-Q1</b> · panoda"));
    EXPECT_EQ(s[1], q("Malzeme | —"));
    EXPECT_EQ(s[2], q("Ölçü | 90 × 90 × 80 mm (varsayılan)"));
    EXPECT_EQ(s[3], q(" | Katalogdan seç…"));
    EXPECT_EQ(etiketler(*p), (QStringList{q("X (mm)"), q("Y (mm)")}));
    yaz(*p, "Y (mm)", q("1.250,5"));
    p->ozellik_uygula();
    EXPECT_EQ(pr.pano.at(cihaz).at("y"), 1250.5);
}

TEST(Ozellik, KapakCihaziFormu) {
    Proje pr0 = dv::ornek::ornek_proje();
    const auto kapak = pr0.sayfa_ekle(q("Kapak"), q("kapak"));
    const QString bmk = dv::kapak::yerlesmemis(pr0).front();
    const auto kimlik = pr0.pano_ekle(kapak, q("kapak"), 100.12345, 200, std::nullopt, std::nullopt, bmk);
    auto p = pencere_test::pencere(std::move(pr0));
    Proje& pr = p->proje();
    p->sayfa_no = kapak;
    p->degisti();
    sec(*p, {p->pano_ogeleri.at(kimlik)});
    const QStringList s = satirlar(*p);
    EXPECT_TRUE(s[0].startsWith(q("<b>") + bmk + q("</b> · kapakta · "))) << s[0].toStdString();
    EXPECT_TRUE(s[1].startsWith(q("Malzeme | "))) << s[1].toStdString();
    EXPECT_TRUE(s[2].startsWith(q("Delik | Ø")) && s[2].endsWith(q(" (varsayılan)"))) << s[2].toStdString();
    EXPECT_TRUE(s[3].startsWith(q("Ön yüz | ")) && s[3].contains(q(" mm · derinlik "))) << s[3].toStdString();
    EXPECT_EQ(s.last(), q("<small>Kapağın sol alt köşesinden, önden görünüşte.</small>"));
    EXPECT_EQ(etiketler(*p), (QStringList{q("Delik merkezi X (mm)"), q("Delik merkezi Y (mm)")}));
    EXPECT_EQ(p->ozellik_alanlari.metin(u"Delik merkezi X (mm)"), q("100,123"));

    const auto surum = pr.surum;
    yaz(*p, "Delik merkezi Y (mm)", q("yukarı"));
    p->ozellik_uygula();
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("Yapılamadı: Delik merkezi sayı olmalı"));
    EXPECT_EQ(pr.surum, surum);
    yaz(*p, "Delik merkezi X (mm)", q("120,5"));
    p->ozellik_uygula();
    EXPECT_EQ(pr.pano.at(kimlik).at("x"), 120.5);
    EXPECT_EQ(pr.pano.at(kimlik).at("y"), 200.0);
}

TEST(Ozellik, IhtiyacNotlari) {
    Kurulum k;
    auto p = pencere_test::pencere(std::move(k.p));
    auto cevap = [](const char* soru, bool ilgili, Deger metin, Deger deger = Deger(), const char* birim = "") {
        return Deger{{"soru", "x"}, {"soru_metni", soru}, {"metin", metin}, {"ilgili", ilgili},
                     {"deger", deger}, {"birim", birim}};
    };
    p->devir = Deger{{"var", true},
                     {"uyari", ""},
                     {"baslik", "Dolum <hattı>"},
                     {"kaynak", "FEROLT"},
                     {"tarih", "2024-07-09T10:00:00"},
                     {"cevaplar", Deger::array({cevap("Ortam?", false, "Toz & \"nem\"\nvar"),
                                                cevap("Enerji?", true, "400 V"),
                                                cevap("Bütçe'?", false, ""),
                                                cevap("Hız?", true, "", 0.2, "m/s")})}};
    p->secim_degisti();
    const QStringList s = satirlar(*p);
    const auto i = s.indexOf(q("<b>FEROLT'dan gelen ihtiyaç notları</b>"));
    ASSERT_GE(i, 0);
    const QStringList notlar = s.mid(i, 7);
    EXPECT_EQ(notlar, (QStringList{
                          q("<b>FEROLT'dan gelen ihtiyaç notları</b>"),
                          q("<small>Dolum &lt;hattı&gt; · FEROLT · 2024-07-09</small>"),
                          q("<b>Enerji?</b><br>400 V"),
                          q("<b>Hız?</b><br>0,2 m/s"),
                          q("Ortam?<br>Toz &amp; &quot;nem&quot;<br>var"),
                          q("Bütçe&#x27;?<br>"),
                          q("<small>Yalnız not: program bu metinlerden sayı çıkarmaz. Değiştirmek için FEROLT'da "
                            "fikri düzenleyin.</small>"),
                      }));
    // Notes are no fields: the form applies without them.
    EXPECT_FALSE(p->ozellik_alanlari.icerir(u"Enerji?"));

    p->devir = Deger{{"var", true}, {"uyari", ""}, {"cevaplar", Deger::array()}};
    p->secim_degisti();
    EXPECT_TRUE(satirlar(*p).contains(q("<small>Cevap yazılmamış.</small>")));
    p->devir = Deger{{"var", false}, {"uyari", "FEROLT'ın ihtiyaç dosyası tanınmadı (dravon.json)"}};
    p->secim_degisti();
    EXPECT_TRUE(satirlar(*p).contains(q("<small>FEROLT&#x27;ın ihtiyaç dosyası tanınmadı (dravon.json)</small>")));
    EXPECT_FALSE(satirlar(*p).contains(q("<small>Cevap yazılmamış.</small>")));
}

TEST(Ozellik, CihazKatalogSecimi) {
    Kurulum k;
    k.p.cihaz_yaz(q("-K1"), {{q("tur"), "kontaktor"}, {q("siparis_no"), "3RT2015"}});
    k.p._geri.clear();
    auto p = pencere_test::pencere(std::move(k.p), false);
    Proje& pr = p->proje();
    dv::katalog::Katalog kat;
    const Deger kayitlar = Deger::array({Deger{{"siparis_no", "3RT2015"}, {"uretici", "ACME"}, {"tanim", "Kontaktör 7 A"},
                                       {"tur", "kontaktor"}, {"degerler", Deger{{"ac3_akim", 7.0}}}},
                                 Deger{{"siparis_no", "3RT2016"}, {"uretici", "ACME"}, {"tanim", ""},
                                       {"tur", "kontaktor"}}});
    for (const Deger& r : kayitlar) kat.ekle(r);
    p->katalog = kat;

    // The window opens on the device's type, searching its order number.
    QString tur, ara;
    QTimer::singleShot(50, [&] {
        auto* w = dynamic_cast<dv::katalog_pencere::KatalogPenceresi*>(QApplication::activeModalWidget());
        ASSERT_NE(w, nullptr);
        tur = w->tur_suzgeci->currentText();
        ara = w->ara->text();
        w->sec_dugmesi->click();
    });
    EXPECT_TRUE(p->katalogdan_sec(q("-K1")));
    EXPECT_EQ(tur, q("Kontaktör"));
    EXPECT_EQ(ara, q("3RT2015"));
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("-K1: ACME 3RT2015 atandı"));
    EXPECT_EQ(son_adim(pr), q("Cihaz bilgisi"));
    EXPECT_EQ(uye(pr.cihazlar.at("-K1"), "malzeme"), q("Kontaktör 7 A"));

    // Cancelled: nothing written, false.
    const auto surum = pr.surum;
    QTimer::singleShot(50, [] {
        if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) w->reject();
    });
    EXPECT_FALSE(p->katalogdan_sec(q("-K1")));
    EXPECT_EQ(pr.surum, surum);

    // A silent window opens no catalogue window and chooses nothing.
    {
        Kurulum k2;
        auto s = pencere_test::pencere(std::move(k2.p));
        EXPECT_FALSE(s->katalogdan_sec(q("-K1")));
        EXPECT_TRUE(s->katalog.has_value());
    }

    // A record without description gives its order number as material.
    EXPECT_TRUE(p->katalogdan_sec(q("-K2"), kayitlar[1]));
    EXPECT_EQ(uye(pr.cihazlar.at("-K2"), "malzeme"), q("3RT2016"));
    EXPECT_FALSE(p->katalogdan_sec(QString(), kayitlar[1]));
    EXPECT_EQ(pencere_test::durum_iletisi(*p), q("Yapılamadı: Cihazın tanıtması (BMK) boş olamaz"));

    // The device block shows the catalogue summary.
    sec(*p, {p->sembol_ogeleri.at(k.k1)});
    EXPECT_TRUE(satirlar(*p).contains(
        q("<small><i>Kontaktör (katalogdan)</i><br>Anma işletme akımı AC-3, 400 V: 7 A</small>")));
}
