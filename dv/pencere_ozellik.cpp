// Property panel of the right dock: the form of the selection (symbol, wire,
// cable, panel item, door device) or of the project, and the operations that
// write a form back into the project in one undo step.
//
// Every text that comes from the project, the catalogue or a file and goes
// into a rich-text label is escaped; value labels show plain text.
#include "dv/pencere.h"

#include "dv/devir.h"
#include "dv/gunluk.h"
#include "dv/urun.h"
#include "dv/kapak.h"
#include "dv/katalog.h"
#include "dv/katalog_pencere.h"
#include "dv/pano.h"
#include "dv/pencere_ogeler.h"
#include "dv/tahrik_pencere.h"
#include "tesmar_ortak/sayi.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFormLayout>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayoutItem>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>

namespace dv::pencere {
namespace {

using model::qs;

const Deger& bos_kayit() {
    static const Deger bos = Deger::object();
    return bos;
}

// Text member of a record (numbers in their plain form); "" when missing.
QString uye(const Deger& k, const char* a) {
    if (!k.is_object()) return {};
    auto it = k.find(a);
    if (it == k.end() || it->is_null()) return {};
    return it->is_string() ? QString::fromStdString(it->get<std::string>()) : model::metin_bicimi(*it);
}

// Present and not empty (Python truthiness).
bool dolu(const Deger& k, const char* a) {
    if (!k.is_object()) return false;
    auto it = k.find(a);
    return it != k.end() && model::dogru_mu(*it);
}

double sayi_uyesi(const Deger& k, const char* a) {
    auto it = k.find(a);
    return it != k.end() && it->is_number() ? it->get<double>() : 0.0;
}

std::optional<double> secimli_sayi(const Deger& k, const char* a) {
    if (!k.is_object()) return std::nullopt;
    auto it = k.find(a);
    if (it == k.end() || !it->is_number() || it->is_boolean()) return std::nullopt;
    return it->get<double>();
}

// The form layout gives a wrapped label the height of its size hint, made
// for another width: on every resize the label asks for the height its lines
// need at the width it got, so long notes grow (the panel scrolls) instead of
// being cut off.
class SarmaYuksekligi : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* olay) override {
        if (olay->type() == QEvent::Resize)
            if (auto* l = qobject_cast<QLabel*>(o)) {
                const int h = l->heightForWidth(l->width());
                if (h > 0 && l->minimumHeight() != h) l->setMinimumHeight(h);
            }
        return false;
    }
};

void sar(QLabel* l) {
    static SarmaYuksekligi* bekci = new SarmaYuksekligi;
    l->setWordWrap(true);
    l->installEventFilter(bekci);
}

// A heading or note: rich text, spanning both columns when added alone.
QLabel* zengin(const QString& html, bool sarili = false) {
    auto* l = new QLabel(html);
    l->setTextFormat(Qt::RichText);
    if (sarili) sar(l);
    return l;
}

// A read-only value: plain text, so no project text is ever taken as markup.
QLabel* duz(const QString& metin, bool sarili = false) {
    auto* l = new QLabel(metin);
    l->setTextFormat(Qt::PlainText);
    if (sarili) sar(l);
    return l;
}

// Device record of a designation, or the empty record.
const Deger& cihaz(const Proje& p, const QString& bmk) {
    if (!p.cihazlar.is_object()) return bos_kayit();
    auto it = p.cihazlar.find(bmk.toStdString());
    return it != p.cihazlar.end() && it->is_object() ? *it : bos_kayit();
}

QString birlestir(const QStringList& parcalar) {
    QStringList l;
    for (const QString& s : parcalar)
        if (!s.isEmpty()) l << s;
    return l.join(QStringLiteral(" · "));
}

// A number of a form field read the Turkish way.
std::optional<double> tr_sayi(const AlanHaritasi& alanlar, QStringView ad) {
    return katalog::sayi(alanlar.metin(ad), QStringLiteral("tr")).deger;
}

// Plate number text rounded to 3 decimals (hole centres).
QString uc_basamak(double v) { return pano::sayi_metni(tesmar_ortak::sayi::yuvarla(v, 3)); }

}  // namespace

// ---- Field map -------------------------------------------------------------------------

void AlanHaritasi::koy(const QString& ad, QLineEdit* alan) {
    for (auto& [a, e] : ogeler)
        if (a == ad) {
            e = alan;
            return;
        }
    ogeler.emplace_back(ad, alan);
}

QLineEdit* AlanHaritasi::bul(QStringView ad) const {
    for (const auto& [a, e] : ogeler)
        if (a == ad) return e;
    return nullptr;
}

QString AlanHaritasi::metin(QStringView ad) const {
    const QLineEdit* e = bul(ad);
    return e ? e->text() : QString();
}

QString alan_metni(const Deger& d) {
    if (d.is_null()) return {};
    return d.is_string() ? QString::fromStdString(d.get<std::string>()) : model::metin_bicimi(d);
}

// ---- Rebuild ------------------------------------------------------------------------------

void AnaPencere::secim_degisti() {
    tutamak_kutusu = guvenlik_kutusu = nullptr;
    tahrik_dugmesi = hidrolik_dugmesi = nullptr;
    // The rebuild often runs inside a signal of a widget it replaces: old
    // widgets go only when control is back in the event loop, hidden till then.
    while (QLayoutItem* o = ozellik_lay->takeAt(0)) {
        if (QWidget* w = o->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete o;
    }
    std::vector<QGraphicsItem*> secili;
    for (QGraphicsItem* o : sahne->selectedItems()) {
        switch (o->type()) {
        case TIP_SEMBOL:
        case TIP_TEL:
        case TIP_PANO:
        case TIP_KAPAK:
        case TIP_KABLO: secili.push_back(o); break;
        default: break;
        }
    }

    auto* form = new QWidget;
    auto* f = new QFormLayout(form);
    AlanHaritasi alanlar;
    const AlanYapici alan = [f, &alanlar](const QString& ad, const QString& deger) {
        auto* e = new QLineEdit(deger);
        f->addRow(ad, e);
        alanlar.koy(ad, e);
        return e;
    };

    Uygulama uygula;
    if (secili.size() == 1) {
        QGraphicsItem* o = secili.front();
        switch (o->type()) {
        case TIP_PANO:
        case TIP_KAPAK: uygula = _pano_formu(f, alan, alanlar, static_cast<PanoOgesi*>(o)->kimlik); break;
        case TIP_SEMBOL: uygula = _sembol_formu(f, alan, alanlar, static_cast<SembolOgesi*>(o)->kimlik); break;
        case TIP_KABLO: uygula = _kablo_formu(f, alan, alanlar, static_cast<KabloOgesi*>(o)->kimlik); break;
        default: uygula = _tel_formu(f, alan, alanlar, static_cast<TelOgesi*>(o)->kimlik); break;
        }
    } else if (secili.empty()) {
        uygula = _proje_formu(f, alan, alanlar);
    } else {
        f->addRow(duz(QString::number(secili.size()) + QStringLiteral(" öğe seçili")));
    }

    ozellik_lay->addWidget(form);
    if (uygula) {
        auto* d = new QPushButton(QStringLiteral("Uygula"));
        QObject::connect(d, &QPushButton::clicked, d, [uygula] { uygula(); });
        for (const auto& [ad, e] : alanlar) QObject::connect(e, &QLineEdit::returnPressed, e, [uygula] { uygula(); });
        ozellik_lay->addWidget(d);
    }
    ozellik_lay->addStretch(1);
    ozellik_alanlari = std::move(alanlar);
    ozellik_uygula = std::move(uygula);
}

// ---- Symbol form ----------------------------------------------------------------------------

Uygulama AnaPencere::_sembol_formu(QFormLayout* f, const AlanYapici& alan, AlanHaritasi& alanlar,
                                   std::int64_t kimlik) {
    const Deger& s = _proje.semboller.at(kimlik);
    const QString tur = uye(s, "tur");
    const semboller::Sembol& t = semboller::SEMBOLLER.at(tur);
    const QString bmk = uye(s, "bmk");
    const Deger& d = cihaz(_proje, bmk);

    f->addRow(zengin(QStringLiteral("<b>") + _html(t.ad) + QStringLiteral("</b> · ") + _html(_proje.adres(s))));
    if (t.bmk) alan(QStringLiteral("Tanıtma"), bmk);
    alan(QStringLiteral("İşlev açıklaması"), uye(s, "aciklama"));
    if (t.rol != u"gecis")
        for (const auto& [k, _] : t.uclar) alan(QStringLiteral("Uç ") + k, _proje.uc_adi(s, k));
    const Deger& oz = s.contains("oz") ? s["oz"] : bos_kayit();
    for (const QString& e : t.ek) {
        QString etiket = e;
        for (const auto& a : semboller::EK_ADLARI)
            if (a.anahtar == e) etiket = a.ad.toString();
        alan(etiket, oz.is_object() && oz.contains(e.toStdString()) ? alan_metni(oz[e.toStdString()]) : QString());
    }

    auto* yer = new QWidget;
    auto* yl = new QHBoxLayout(yer);
    yl->setContentsMargins(0, 0, 0, 0);
    const bool ayna = dolu(s, "ayna");
    yl->addWidget(duz(QString::number(std::int64_t(sayi_uyesi(s, "don"))) + QStringLiteral("°") +
                      (ayna ? QStringLiteral(" · aynalı") : QString())));
    auto* don = new QPushButton(QStringLiteral("Döndür (R)"));
    QObject::connect(don, &QPushButton::clicked, this, [this] { dondur(); });
    auto* ayn = new QPushButton(QStringLiteral("Aynala (M)"));
    QObject::connect(ayn, &QPushButton::clicked, this, [this] { aynala(); });
    yl->addWidget(don);
    yl->addWidget(ayn);
    f->addRow(QStringLiteral("Yerleşim"), yer);

    if (t.bmk && t.rol != u"klemens") {
        f->addRow(zengin(QStringLiteral("<b>Cihaz</b> (bütün görünüşleri için)")));
        alan(QStringLiteral("Malzeme"), uye(d, "malzeme"));
        alan(QStringLiteral("Üretici"), uye(d, "uretici"));
        alan(QStringLiteral("Sipariş no"), uye(d, "siparis_no"));
        auto* kat = new QPushButton(QStringLiteral("Katalogdan seç…"));
        kat->setToolTip(QStringLiteral("Firma kataloğundan malzeme seçin (Ctrl+K kataloğu açar)"));
        QObject::connect(kat, &QPushButton::clicked, this, [this, bmk] { katalogdan_sec(bmk); });
        f->addRow(QString(), kat);

        // Check states are set before the handlers are connected, so building
        // the form writes nothing. A refused write puts the box back to what
        // the model holds.
        auto kutu = [&](const QString& metin, const QString& ipucu, const char* alan_adi,
                        std::optional<bool> (AnaPencere::*yaz)(const QString&, bool)) {
            auto* k = new QCheckBox(metin);
            k->setToolTip(ipucu);
            k->setChecked(dolu(d, alan_adi));
            QObject::connect(k, &QCheckBox::toggled, this, [this, k, bmk, yaz, alan_adi](bool var) {
                if ((this->*yaz)(bmk, var)) return;
                const QSignalBlocker engel(k);
                k->setChecked(dolu(cihaz(_proje, bmk), alan_adi));
            });
            f->addRow(QString(), k);
            return k;
        };
        if (t.tutamak)
            tutamak_kutusu = kutu(QStringLiteral("Kapakta tutamak (döner kol kapağa)"),
                                  QStringLiteral("İşaretliyse şalter plakada kalır, döner kolu kapağa takılır: kapak "
                                                 "sayfasında yerleşir, delik planına ve Pano kapağı listesine girer"),
                                  "tutamak", &AnaPencere::tutamak_yaz);
        guvenlik_kutusu = kutu(QStringLiteral("Güvenlik devresinde"),
                               QStringLiteral("Cihaz makinenin güvenlik devresinde (acil stop, emniyet rölesi, kapı "
                                              "şalteri …): \"Test edilecek nesneler (ORTIQ)\" dosyasına bu işaretle "
                                              "girer. Program kendiliğinden işaretlemez"),
                               "guvenlik", &AnaPencere::guvenlik_yaz);

        const QString d_tur = uye(d, "tur");
        if (t.harf == u"M" || d_tur == u"servo_motor" || d_tur == u"asenkron_motor") {
            tahrik_dugmesi = new QPushButton(QStringLiteral("Tahrik hesabı…") +
                                             (dolu(d, "tahrik") ? QStringLiteral(" (var)") : QString()));
            tahrik_dugmesi->setToolTip(
                QStringLiteral("Yük ve hareketten motor / redüktör boyutlandırma: RMS ve tepe tork, devir, atalet "
                               "oranı; katalog değerleriyle denetim. VANDOR hareketi de alınabilir"));
            QObject::connect(tahrik_dugmesi, &QPushButton::clicked, this, [this, bmk] { tahrik_ac(bmk); });
            f->addRow(QString(), tahrik_dugmesi);
        }
        if (t.pompa) {
            hidrolik_dugmesi = new QPushButton(QStringLiteral("Hidrolik ünite hesabı…") +
                                               (dolu(d, "hidrolik") ? QStringLiteral(" (var)") : QString()));
            hidrolik_dugmesi->setToolTip(
                QStringLiteral("Hareket planından pompa debisi, basınç, motor gücü, tank, hat çapları ve ısı"));
            QObject::connect(hidrolik_dugmesi, &QPushButton::clicked, this, [this, bmk] { hidrolik_ac(bmk); });
            f->addRow(QString(), hidrolik_dugmesi);
        }
        if (t.hava) {
            f->addRow(zengin(QStringLiteral("<b>Hava tüketimi</b> (Listeler ▸ Hava tüketimi)")));
            const Deger& hv = dolu(d, "hava") && d["hava"].is_object() ? d["hava"] : bos_kayit();
            const Deger& kat_ = d_tur == u"silindir" && dolu(d, "degerler") && d["degerler"].is_object()
                                    ? d["degerler"]
                                    : bos_kayit();
            for (const HavaSatiri& h : HAVA_SATIRLARI) {
                const char* k = nullptr;
                const std::string anahtar = h.anahtar.toString().toStdString();
                k = anahtar.c_str();
                QLineEdit* e = alan(h.etiket.toString(), _m_metni(secimli_sayi(hv, k)));
                if (const auto v = secimli_sayi(kat_, k))
                    e->setPlaceholderText(QStringLiteral("katalogdan ") + _m_metni(*v));
                else if (h.anahtar == u"basinc")
                    e->setPlaceholderText(QStringLiteral("boş: 6 bar"));
            }
        }
        if (dolu(d, "degerler")) {
            QStringList satirlar{QStringLiteral("<i>") + _html(katalog::tur_etiketi(d_tur.toStdString())) +
                                 QStringLiteral(" (katalogdan)</i>")};
            for (const QString& s_ : katalog_pencere::ozet_satirlari(d_tur, d["degerler"])) satirlar << _html(s_);
            f->addRow(zengin(QStringLiteral("<small>") + satirlar.join(QStringLiteral("<br>")) +
                                 QStringLiteral("</small>"),
                             true));
        }
    }
    return [this, kimlik, alanlar] { _sembol_uygula(kimlik, alanlar); };
}

void AnaPencere::_sembol_uygula(std::int64_t kimlik, const AlanHaritasi& alanlar) {
    const Deger& s = _proje.semboller.at(kimlik);
    const semboller::Sembol& t = semboller::SEMBOLLER.at(uye(s, "tur"));
    // Every field is read once, as typed.
    std::vector<std::pair<QString, QString>> deger;
    for (const auto& [ad, e] : alanlar) deger.emplace_back(ad, e->text());
    auto oku = [&](QStringView ad) -> std::optional<QString> {
        for (const auto& [a, v] : deger)
            if (a == ad) return v;
        return std::nullopt;
    };
    _dene([&] {
        _proje.islem(QStringLiteral("Sembol özellikleri"), [&] {
            Deger uclar = Deger::object();
            for (const auto& [u, _] : t.uclar)
                if (const auto v = oku(QStringLiteral("Uç ") + u)) uclar[u.toStdString()] = v->toStdString();
            Deger oz = Deger::object();
            for (const QString& e : t.ek) {
                QString etiket = e;
                for (const auto& a : semboller::EK_ADLARI)
                    if (a.anahtar == e) etiket = a.ad.toString();
                oz[e.toStdString()] = oku(etiket).value_or(QString()).toStdString();
            }
            model::SembolDegisikligi dg;
            dg.bmk = oku(u"Tanıtma");
            dg.uclar = uclar;
            dg.aciklama = oku(u"İşlev açıklaması").value_or(QString());
            dg.oz = oz;
            _proje.sembol_degistir(kimlik, dg);
            const QString bmk = uye(_proje.semboller.at(kimlik), "bmk");
            if (const auto malzeme = oku(u"Malzeme"); malzeme && !bmk.isEmpty()) {
                const bool kayit_var = _proje.cihazlar.is_object() && _proje.cihazlar.contains(bmk.toStdString());
                if (kayit_var || !malzeme->trimmed().isEmpty())
                    _proje.cihaz_yaz(bmk, {{QStringLiteral("malzeme"), malzeme->trimmed().toStdString()},
                                           {QStringLiteral("uretici"), oku(u"Üretici").value_or(QString()).trimmed().toStdString()},
                                           {QStringLiteral("siparis_no"),
                                            oku(u"Sipariş no").value_or(QString()).trimmed().toStdString()}});
            }
            if (!bmk.isEmpty()) {
                model::Alanlar hava;
                for (const HavaSatiri& h : HAVA_SATIRLARI)
                    if (const auto v = oku(h.etiket)) hava.emplace_back(h.anahtar.toString(), v->toStdString());
                if (!hava.empty()) _proje.hava_yaz(bmk, hava);
            }
        });
    });
    degisti();
}

namespace {

// Writes one flag of a device at once; a refusal shows without a beep and
// refreshes nothing.
template <class Pencere>
std::optional<bool> isaret_yaz(Pencere& p, const QString& bmk, bool var, const char* alan, const QString& acik,
                               const QString& kapali) {
    try {
        p.proje().cihaz_yaz(bmk, {{QString::fromLatin1(alan), var}});
    } catch (const ModelHatasi& e) {
        p.statusBar()->showMessage(QStringLiteral("Yapılamadı: ") + QString::fromUtf8(e.what()), 8000);
        return std::nullopt;
    }
    p.degisti();
    p.statusBar()->showMessage(bmk + (var ? acik : kapali), 8000);
    return true;
}

}  // namespace

std::optional<bool> AnaPencere::tutamak_yaz(const QString& bmk, bool var) {
    return isaret_yaz(*this, bmk, var, "tutamak",
                      QStringLiteral(": döner kol kapakta — kapak sayfasında yerleştirin (ya da Otomatik diz)"),
                      QStringLiteral(": döner kol kapaktan kaldırıldı"));
}

std::optional<bool> AnaPencere::guvenlik_yaz(const QString& bmk, bool var) {
    return isaret_yaz(*this, bmk, var, "guvenlik", QStringLiteral(": güvenlik devresinde"),
                      QStringLiteral(": güvenlik devresi işareti kaldırıldı"));
}

// ---- Cable, wire and project forms ------------------------------------------------------------

Uygulama AnaPencere::_kablo_formu(QFormLayout* f, const AlanYapici& alan, AlanHaritasi& alanlar,
                                  const QString& bmk) {
    const Deger& k = _proje.kablolar.at(bmk.toStdString());
    const auto teller = _proje.kablo_damarlari(bmk);
    f->addRow(zengin(QStringLiteral("<b>Çok damarlı kablo</b> · ") + QString::number(teller.size()) +
                     QStringLiteral(" tel")));
    alan(QStringLiteral("Tanıtma"), uye(k, "bmk"));
    alan(QStringLiteral("Tip"), uye(k, "tip"));
    alan(QStringLiteral("Damar sayısı"), k.contains("damar") ? alan_metni(k["damar"]) : QString());
    alan(QStringLiteral("Kesit"), uye(k, "kesit"));
    alan(QStringLiteral("Açıklama"), uye(k, "aciklama"));
    alan(QStringLiteral("Uzunluk (m)"), _m_metni(secimli_sayi(k, "uzunluk")));
    if (dolu(k, "siparis_no"))
        f->addRow(QStringLiteral("Malzeme"),
                  duz(birlestir({uye(k, "malzeme"), uye(k, "uretici"), uye(k, "siparis_no")}), true));
    auto* kat = new QPushButton(QStringLiteral("Katalogdan seç…"));
    kat->setToolTip(
        QStringLiteral("Kablonun malzemesi (kablo başına; tipi kablodan kabloya değişir) — firma kataloğundan"));
    QObject::connect(kat, &QPushButton::clicked, this, [this, bmk] { kablo_katalogdan_sec(bmk); });
    f->addRow(QString(), kat);
    QStringList satirlar;
    for (const Deger* t : teller)
        satirlar << _html(uye(*t, "damar")) + QStringLiteral(": ") + _html(uye(*t, "no")) + QStringLiteral(" (") +
                        _html(_proje.ref_metni(t->at("a"))) + QStringLiteral(" → ") +
                        _html(_proje.ref_metni(t->at("b"))) + QStringLiteral(", sayfa ") + _html(uye(*t, "sayfa")) +
                        QStringLiteral(")");
    f->addRow(zengin(QStringLiteral("<small>") + satirlar.join(QStringLiteral("<br>")) + QStringLiteral("</small>"),
                     true));
    auto* coz = new QPushButton(QStringLiteral("Kabloyu çöz"));
    coz->setToolTip(QStringLiteral("Kablo tanımı kalkar, teller kalır"));
    QObject::connect(coz, &QPushButton::clicked, this, [this, bmk] {
        _dene([&] { _proje.kablo_coz(bmk); });
        degisti();
    });
    f->addRow(QString(), coz);
    return [this, bmk, alanlar] { _kablo_uygula(bmk, alanlar); };
}

Uygulama AnaPencere::_tel_formu(QFormLayout* f, const AlanYapici& alan, AlanHaritasi& alanlar, std::int64_t kimlik) {
    const Deger& w = _proje.teller.at(kimlik);
    const bool kablo_mu = uye(w, "tur") == u"kablo";
    f->addRow(zengin(QStringLiteral("<b>") + (kablo_mu ? QStringLiteral("Kablo") : QStringLiteral("Hortum")) +
                     QStringLiteral("</b> ") + _html(_proje.ref_metni(w.at("a"))) + QStringLiteral(" → ") +
                     _html(_proje.ref_metni(w.at("b")))));
    alan(QStringLiteral("No"), uye(w, "no"));
    if (kablo_mu) {
        alan(QStringLiteral("Kesit"), uye(w, "kesit"));
        alan(QStringLiteral("Renk"), uye(w, "renk"));
    } else {
        alan(QStringLiteral("Çap"), uye(w, "cap"));
    }
    const QString kablo = uye(w, "kablo");
    if (!kablo.isEmpty()) {
        QStringList parca{kablo};
        if (_proje.kablolar.is_object() && _proje.kablolar.contains(kablo.toStdString())) {
            const Deger& k = _proje.kablolar[kablo.toStdString()];
            parca << uye(k, "tip");
            if (k.contains("damar") && !k["damar"].is_null()) parca << alan_metni(k["damar"]) + QStringLiteral(" damar");
        }
        f->addRow(QStringLiteral("Kablo"), duz(birlestir(parca), true));
        alan(QStringLiteral("Damar"), uye(w, "damar"));
    }
    alan(QStringLiteral("Uzunluk (m)"), _m_metni(secimli_sayi(w, "uzunluk")));
    const QString anahtar = katalog::tel_anahtari(uye(w, "tur"), uye(w, "kesit"), uye(w, "renk"), uye(w, "cap"));
    const Deger* mal = nullptr;
    if (!anahtar.isEmpty() && _proje.tel_malzemesi.is_object())
        if (auto it = _proje.tel_malzemesi.find(anahtar.toStdString());
            it != _proje.tel_malzemesi.end() && model::dogru_mu(*it))
            mal = &*it;
    QString malzeme;
    if (mal) malzeme = _html(birlestir({uye(*mal, "tanim"), uye(*mal, "uretici"), uye(*mal, "siparis_no")}));
    else if (!anahtar.isEmpty()) malzeme = QStringLiteral("<small>atanmadı — Katalog ▸ Tel malzemesi…</small>");
    else malzeme = QStringLiteral("<small>kesit / çap yok</small>");
    f->addRow(QStringLiteral("Malzeme"), zengin(malzeme, true));
    f->addRow(zengin(QStringLiteral("<small>Uzunluk boşsa pano içinde pano yerleşiminden kestirilir; sahaya giden telde "
                                    "ve hortumda girin (parça listesi, Metraj).</small>"),
                     true));
    auto* dugmeler = new QWidget;
    auto* dl = new QHBoxLayout(dugmeler);
    dl->setContentsMargins(0, 0, 0, 0);
    if (dolu(w, "ara")) {
        auto* d = new QPushButton(QStringLiteral("Yolu düzle"));
        QObject::connect(d, &QPushButton::clicked, this, [this] { yolu_duzle(); });
        dl->addWidget(d);
    }
    if (!kablo.isEmpty()) {
        auto* d = new QPushButton(QStringLiteral("Kablodan çıkar"));
        QObject::connect(d, &QPushButton::clicked, this, [this] { kablodan_cikar(); });
        dl->addWidget(d);
    }
    if (dl->count() > 0) f->addRow(QString(), dugmeler);
    else delete dugmeler;
    f->addRow(zengin(QStringLiteral("<small>Telin bir parçasını sürükleyin: yolu değişir. Ctrl ile birden çok tel "
                                    "seçip Tel ▸ Çok damarlı kablo yap (Ctrl+L).</small>"),
                     true));
    return [this, kimlik, alanlar] { _tel_uygula(kimlik, alanlar); };
}

Uygulama AnaPencere::_proje_formu(QFormLayout* f, const AlanYapici& alan, AlanHaritasi& alanlar) {
    f->addRow(zengin(QStringLiteral("<b>Proje</b> (antede yazılır)")));
    alan(QStringLiteral("Proje adı"), _proje.ad);
    for (QStringView a : PROJE_ALANLARI) alan(a.toString(), uye(_proje.antet, a.toString().toStdString().c_str()));
    f->addRow(zengin(QStringLiteral("<small>Proje kodu: HARVEL'deki proje (ör. 9999-0001). Montaj kodu: elektrik "
                                    "montajının firma kodu; boşsa HARVEL verir (ortak parça listesi). Revizyon: "
                                    "şemanın sürümü (ör. R01). Üçü de antette.</small>"),
                     true));
    f->addRow(zengin(QStringLiteral("<b>Besleme</b> (test raporu, ORTIQ)")));
    for (std::size_t i = 0; i < model::BESLEME_ALANLARI.size(); ++i) {
        const auto& b = model::BESLEME_ALANLARI[i];
        QLineEdit* e = alan(qs(b.etiket), uye(_proje.besleme, std::string(b.anahtar).c_str()));
        e->setPlaceholderText(QStringLiteral("ör. ") + qs(model::BESLEME_ORNEGI[i].etiket));
    }
    _devir_notlari(f);
    const bool pano_mu = _pano_mu();
    if (pano_mu || _kapak_mu()) {
        const Deger& s = _sayfa();
        const Deger& plaka = s.contains("plaka") ? s["plaka"] : bos_kayit();
        const QString on = pano_mu ? QStringLiteral("Plaka") : QStringLiteral("Kapak");
        f->addRow(zengin(pano_mu ? QStringLiteral("<b>Montaj plakası</b> (bu pano sayfası)")
                                 : QStringLiteral("<b>Kapak</b> (bu kapak sayfası)")));
        alan(on + QStringLiteral(" eni (mm)"), pano::sayi_metni(sayi_uyesi(plaka, "en")));
        alan(on + QStringLiteral(" boyu (mm)"), pano::sayi_metni(sayi_uyesi(plaka, "boy")));
    }
    return [this, alanlar] { _proje_uygula(alanlar); };
}

void AnaPencere::_tel_uygula(std::int64_t kimlik, const AlanHaritasi& alanlar) {
    static const std::array<std::pair<QStringView, QStringView>, 6> TABLO{{
        {u"No", u"no"},
        {u"Kesit", u"kesit"},
        {u"Renk", u"renk"},
        {u"Çap", u"cap"},
        {u"Damar", u"damar"},
        {u"Uzunluk (m)", u"uzunluk"},
    }};
    model::Alanlar oz;
    for (const auto& [ad, e] : alanlar)
        for (const auto& [etiket, alan_adi] : TABLO)
            if (etiket == ad) oz.emplace_back(alan_adi.toString(), e->text().trimmed().toStdString());
    _dene([&] { _proje.tel_degistir(kimlik, oz); });
    degisti();
}

void AnaPencere::_kablo_uygula(const QString& bmk, const AlanHaritasi& alanlar) {
    auto m = [&](QStringView ad) { return alanlar.metin(ad).trimmed(); };
    _dene([&] {
        _proje.kablo_degistir(bmk, m(u"Tanıtma"),
                              {{QStringLiteral("tip"), m(u"Tip").toStdString()},
                               {QStringLiteral("damar"), m(u"Damar sayısı").toStdString()},
                               {QStringLiteral("kesit"), m(u"Kesit").toStdString()},
                               {QStringLiteral("aciklama"), m(u"Açıklama").toStdString()},
                               {QStringLiteral("uzunluk"), m(u"Uzunluk (m)").toStdString()}});
    });
    degisti();
}

void AnaPencere::_proje_uygula(const AlanHaritasi& alanlar) {
    _dene([&] {
        _proje.islem(QStringLiteral("Proje bilgisi"), [&] {
            const QString ad = alanlar.metin(u"Proje adı").trimmed();
            if (!ad.isEmpty()) _proje.ad = ad;
            if (!_proje.antet.is_object()) _proje.antet = Deger::object();
            for (QStringView a : PROJE_ALANLARI)
                _proje.antet[a.toString().toStdString()] = alanlar.metin(a).trimmed().toStdString();
            model::Alanlar besleme;
            for (const auto& b : model::BESLEME_ALANLARI)
                if (const QLineEdit* e = alanlar.bul(qs(b.etiket)))
                    besleme.emplace_back(qs(b.anahtar), e->text().toStdString());
            _proje.besleme_yaz(besleme);
            for (const QString& on : {QStringLiteral("Plaka"), QStringLiteral("Kapak")}) {
                if (!alanlar.icerir(on + QStringLiteral(" eni (mm)"))) continue;
                const auto en = tr_sayi(alanlar, on + QStringLiteral(" eni (mm)"));
                const auto boy = tr_sayi(alanlar, on + QStringLiteral(" boyu (mm)"));
                if (!en || !boy) throw ModelHatasi((on + QStringLiteral(" ölçüsü sayı olmalı")).toStdString());
                const Deger& s = _sayfa();
                const Deger& plaka = s.contains("plaka") ? s["plaka"] : bos_kayit();
                if (*en != sayi_uyesi(plaka, "en") || *boy != sayi_uyesi(plaka, "boy"))
                    _proje.plaka_degistir(sayfa_no, Deger(*en), Deger(*boy));
            }
        });
    });
    degisti();
}

// ---- Panel item and door device forms -----------------------------------------------------------

Uygulama AnaPencere::_pano_formu(QFormLayout* f, const AlanYapici& alan, AlanHaritasi& alanlar, std::int64_t kimlik) {
    const Deger& po = _proje.pano.at(kimlik);
    const QString tur = uye(po, "tur");
    if (tur == QString::fromLatin1(kapak::TUR)) return _kapak_formu(f, alan, alanlar, kimlik);
    const double en = sayi_uyesi(po, "en"), boy = sayi_uyesi(po, "boy");
    if (tur == u"cihaz") {
        const QString bmk = uye(po, "bmk");
        const auto olc = pano::cihaz_olcusu(_proje, bmk);
        const QString malzeme = uye(cihaz(_proje, bmk), "malzeme");
        f->addRow(zengin(QStringLiteral("<b>") + _html(bmk) + QStringLiteral("</b> · panoda")));
        f->addRow(QStringLiteral("Malzeme"), duz(malzeme.isEmpty() ? QStringLiteral("—") : malzeme, true));
        f->addRow(QStringLiteral("Ölçü"),
                  duz(olc ? pano::sayi_metni(olc->en) + QStringLiteral(" × ") + pano::sayi_metni(olc->boy) +
                                QStringLiteral(" × ") + pano::sayi_metni(olc->derinlik) + QStringLiteral(" mm (") +
                                olc->kaynak + QStringLiteral(")")
                          : QStringLiteral("şemada yok")));
        if (olc && !olc->kaynak.endsWith(QStringLiteral("klemens"))) {
            auto* kat = new QPushButton(QStringLiteral("Katalogdan seç…"));
            kat->setToolTip(QStringLiteral("Malzemenin ölçüsü katalogdan gelir"));
            QObject::connect(kat, &QPushButton::clicked, this, [this, bmk] { katalogdan_sec(bmk); });
            f->addRow(QString(), kat);
        }
    } else {
        QString ad = tur;
        for (const auto& t : pano::TURLER)
            if (qs(t.anahtar) == tur) ad = qs(t.etiket);
        f->addRow(zengin(QStringLiteral("<b>") + _html(ad) + QStringLiteral("</b> · ") +
                         (en >= boy ? QStringLiteral("yatay") : QStringLiteral("dikey"))));
    }
    alan(QStringLiteral("X (mm)"), pano::sayi_metni(sayi_uyesi(po, "x")));
    alan(QStringLiteral("Y (mm)"), pano::sayi_metni(sayi_uyesi(po, "y")));
    if (tur == u"ray") {
        alan(QStringLiteral("Uzunluk (mm)"), pano::sayi_metni(std::max(en, boy)));
    } else if (tur == u"kanal") {
        alan(QStringLiteral("En (mm)"), pano::sayi_metni(en));
        alan(QStringLiteral("Boy (mm)"), pano::sayi_metni(boy));
    }
    return [this, kimlik, alanlar] { _pano_uygula(kimlik, alanlar); };
}

void AnaPencere::_pano_uygula(std::int64_t kimlik, const AlanHaritasi& alanlar) {
    _dene([&] {
        const Deger& po = _proje._pano_ogesi(kimlik);
        auto oku = [&](const QString& ad) {
            const auto v = tr_sayi(alanlar, ad);
            if (!v) throw ModelHatasi((ad + QStringLiteral(": sayı değil")).toStdString());
            return *v;
        };
        model::Alanlar oz;
        oz.emplace_back(QStringLiteral("x"), oku(QStringLiteral("X (mm)")));
        oz.emplace_back(QStringLiteral("y"), oku(QStringLiteral("Y (mm)")));
        if (alanlar.icerir(u"Uzunluk (mm)"))
            oz.emplace_back(sayi_uyesi(po, "en") >= sayi_uyesi(po, "boy") ? QStringLiteral("en") : QStringLiteral("boy"),
                            oku(QStringLiteral("Uzunluk (mm)")));
        if (alanlar.icerir(u"En (mm)")) {
            oz.emplace_back(QStringLiteral("en"), oku(QStringLiteral("En (mm)")));
            oz.emplace_back(QStringLiteral("boy"), oku(QStringLiteral("Boy (mm)")));
        }
        _proje.pano_degistir(kimlik, oz);
    });
    degisti();
}

Uygulama AnaPencere::_kapak_formu(QFormLayout* f, const AlanYapici& alan, AlanHaritasi& alanlar,
                                  std::int64_t kimlik) {
    const Deger& po = _proje.pano.at(kimlik);
    const QString bmk = uye(po, "bmk");
    const auto olc = kapak::olcu(_proje, bmk);
    const QString malzeme = uye(cihaz(_proje, bmk), "malzeme");
    QString baslik = QStringLiteral("<b>") + _html(bmk) + QStringLiteral("</b> · kapakta");
    if (olc) {
        const auto* s = semboller::SEMBOLLER.bul(olc->tur);
        baslik += QStringLiteral(" · ") + _html(s ? s->ad : olc->tur);
    } else {
        baslik += QStringLiteral(" · şemada yok");
    }
    f->addRow(zengin(baslik));
    f->addRow(QStringLiteral("Malzeme"), duz(malzeme.isEmpty() ? QStringLiteral("—") : malzeme, true));
    if (olc) {
        f->addRow(QStringLiteral("Delik"),
                  duz(kapak::delik_metni(olc->delik) + QStringLiteral(" (") + olc->kaynak + QStringLiteral(")")));
        f->addRow(QStringLiteral("Ön yüz"), duz(pano::sayi_metni(olc->on.en) + QStringLiteral(" × ") +
                                                pano::sayi_metni(olc->on.boy) + QStringLiteral(" mm · derinlik ") +
                                                pano::sayi_metni(olc->derinlik) + QStringLiteral(" mm")));
        const QString etiket = kapak::etiket_metni(_proje, bmk);
        f->addRow(QStringLiteral("Etiket"),
                  duz(etiket.isEmpty() ? QStringLiteral("— (işlev açıklaması yok)") : etiket, true));
        auto* kat = new QPushButton(QStringLiteral("Katalogdan seç…"));
        kat->setToolTip(QStringLiteral("Delik ve ön yüz ölçüsü katalogdan gelir (tür: Kapak cihazı)"));
        QObject::connect(kat, &QPushButton::clicked, this, [this, bmk] { katalogdan_sec(bmk); });
        f->addRow(QString(), kat);
    }
    const auto c = kapak::delik_merkezi(po);
    alan(QStringLiteral("Delik merkezi X (mm)"), uc_basamak(c.x));
    alan(QStringLiteral("Delik merkezi Y (mm)"), uc_basamak(c.y));
    f->addRow(zengin(QStringLiteral("<small>Kapağın sol alt köşesinden, önden görünüşte.</small>")));
    return [this, kimlik, alanlar] { _kapak_uygula(kimlik, alanlar); };
}

void AnaPencere::_kapak_uygula(std::int64_t kimlik, const AlanHaritasi& alanlar) {
    _dene([&] {
        const auto cx = tr_sayi(alanlar, u"Delik merkezi X (mm)");
        const auto cy = tr_sayi(alanlar, u"Delik merkezi Y (mm)");
        if (!cx || !cy) throw ModelHatasi("Delik merkezi sayı olmalı");
        _proje.pano_tasi(kimlik, *cx, *cy);
    });
    degisti();
}

// ---- Need notes of the idea folder ---------------------------------------------------------------

void AnaPencere::_devir_notlari(QFormLayout* f) {
    if (!devir || !devir->is_object()) return;
    const Deger& d = *devir;
    const bool var = dolu(d, "var");
    const QString uyari = uye(d, "uyari");
    if (!var && uyari.isEmpty()) return;
    f->addRow(zengin(QStringLiteral("<b>FEROLT'dan gelen ihtiyaç notları</b>")));
    const QString baslik = birlestir({uye(d, "baslik"), uye(d, "kaynak"), uye(d, "tarih").left(10)});
    if (!baslik.isEmpty()) f->addRow(zengin(QStringLiteral("<small>") + _html(baslik) + QStringLiteral("</small>")));
    if (!uyari.isEmpty()) f->addRow(zengin(QStringLiteral("<small>") + _html(uyari) + QStringLiteral("</small>"), true));
    std::vector<const Deger*> cevaplar;
    if (auto it = d.find("cevaplar"); it != d.end() && it->is_array())
        for (const Deger& c : *it) cevaplar.push_back(&c);
    if (cevaplar.empty() && var) f->addRow(zengin(QStringLiteral("<small>Cevap yazılmamış.</small>")));
    std::stable_sort(cevaplar.begin(), cevaplar.end(),
                     [](const Deger* a, const Deger* b) { return dolu(*a, "ilgili") && !dolu(*b, "ilgili"); });
    for (const Deger* c : cevaplar) {
        const bool ilgili = dolu(*c, "ilgili");
        auto* l = zengin((ilgili ? QStringLiteral("<b>") : QString()) + _html(uye(*c, "soru_metni")) +
                             (ilgili ? QStringLiteral("</b>") : QString()) + QStringLiteral("<br>") +
                             _html(devir::cevap_metni(*c)),
                         true);
        l->setTextInteractionFlags(Qt::TextSelectableByMouse);
        f->addRow(l);
    }
    // Wrapped as well, so the long closing note does not widen the panel.
    f->addRow(zengin(QStringLiteral("<small>Yalnız not: program bu metinlerden sayı çıkarmaz. Değiştirmek için "
                                    "FEROLT'da fikri düzenleyin.</small>"),
                     true));
}

// ---- Catalogue choice ------------------------------------------------------------------------

namespace {

// Runs the window modally; the main window takes over its catalogue whatever
// the outcome. The chosen record, or none.
std::optional<Deger> katalogdan(AnaPencere& p, katalog_pencere::KatalogPenceresi* w) {
    // A silent window opens no dialog: nothing is chosen.
    const int sonuc = p.sessiz ? int(QDialog::Rejected) : w->exec();
    p.katalog = w->katalog;
    std::optional<Deger> secilen = sonuc == QDialog::Accepted ? w->secilen : std::nullopt;
    w->deleteLater();
    if (secilen && !model::dogru_mu(*secilen)) secilen.reset();
    return secilen;
}

// "<designation>: <maker> <order number> atandı", then the refresh.
void atandi(AnaPencere& p, const QString& bmk, const Deger& kayit) {
    p.statusBar()->showMessage(bmk + QStringLiteral(": ") + uye(kayit, "uretici") + u' ' + uye(kayit, "siparis_no") +
                                   QStringLiteral(" atandı"),
                               6000);
    p.degisti();
}

}  // namespace

bool AnaPencere::katalogdan_sec(const QString& bmk, const std::optional<Deger>& kayit_) {
    std::optional<Deger> kayit = kayit_;
    if (!kayit) {
        const Deger& onceki = cihaz(_proje, bmk);
        const QString tur = uye(onceki, "tur");
        auto* w = katalog_penceresi(true, tur.isEmpty() ? std::nullopt : std::optional<QString>(tur));
        if (const QString no = uye(onceki, "siparis_no"); !no.isEmpty()) w->ara->setText(no);
        kayit = katalogdan(*this, w);
        if (!kayit) return false;
    }
    if (!_dene([&] { return _proje.malzeme_ata(bmk, *kayit); })) return false;
    atandi(*this, bmk, *kayit);
    return true;
}

bool AnaPencere::kablo_katalogdan_sec(const QString& bmk, const std::optional<Deger>& kayit_) {
    std::optional<Deger> kayit = kayit_;
    if (!kayit) {
        kayit = katalogdan(*this, katalog_penceresi(true, QStringLiteral("iletken")));
        if (!kayit) return false;
    }
    if (!_dene([&] { return _proje.kablo_malzemesi_ata(bmk, *kayit); })) return false;
    atandi(*this, bmk, *kayit);
    return true;
}

katalog::Katalog& AnaPencere::_katalog() {
    if (katalog) return *katalog;
    try {
        katalog.emplace(katalog::Katalog::ac());
    } catch (const katalog::KatalogHatasi& h) {
        // The unreadable file stays as it is: changes go to a file beside it.
        const QString ileti = QString::fromStdString(h.mesaj());
        katalog.emplace(katalog::varsayilan_yol() + QStringLiteral(".yeni.json"));
        katalog::UreticiKatmani u = katalog::uretici_kataloglari();
        katalog->uretici = std::move(u.kayitlar);
        katalog->uretici_etiketleri = std::move(u.etiketler);
        katalog->uretici_uyarilari = std::move(u.uyarilar);
        gunluk::uyari(QStringLiteral("Firma kataloğu açılamadı"), ileti);
        statusBar()->showMessage(QStringLiteral("Firma kataloğu açılamadı: ") + ileti, 8000);
        if (!sessiz) QMessageBox::warning(this, QString::fromUtf8(dv::AD), QStringLiteral("Firma kataloğu açılamadı: ") + ileti);
    }
    for (const QString& w : std::as_const(katalog->uretici_uyarilari)) gunluk::uyari(QStringLiteral("Üretici kataloğu"), w);
    for (const QString& w : std::as_const(katalog->okuma_uyarilari)) gunluk::uyari(QStringLiteral("Firma kataloğu"), w);
    return *katalog;
}

katalog_pencere::KatalogPenceresi* AnaPencere::katalog_penceresi(bool sec, const std::optional<QString>& tur) {
    return new katalog_pencere::KatalogPenceresi(this, _katalog(), sec, sessiz, tur);
}

tahrik_pencere::TahrikPenceresi* AnaPencere::tahrik_ac(const QString& bmk) {
    // One drive window at a time is kept: the previous one (read by its
    // caller already) goes when the next opens.
    for (auto* eski : findChildren<tahrik_pencere::TahrikPenceresi*>(Qt::FindDirectChildrenOnly)) delete eski;
    auto* p = new tahrik_pencere::TahrikPenceresi(this, bmk, sessiz);
    if (!sessiz) p->exec();
    return p;
}

std::optional<bool> AnaPencere::tahrik_yaz(const QString& bmk, const Deger& girdi) {
    try {
        _proje.tahrik_yaz(bmk, girdi);
    } catch (const ModelHatasi& e) {
        statusBar()->showMessage(QStringLiteral("Yapılamadı: ") + QString::fromUtf8(e.what()), 8000);
        QApplication::beep();
        return std::nullopt;
    }
    degisti();
    statusBar()->showMessage(bmk + QStringLiteral(": tahrik hesabı ") +
                                 (girdi.is_null() ? QStringLiteral("silindi") : QStringLiteral("kaydedildi")),
                             6000);
    return true;
}

}  // namespace dv::pencere
