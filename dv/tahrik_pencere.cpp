#include "dv/tahrik_pencere.h"

#include "dv/devir.h"
#include "dv/katalog_pencere.h"
#include "dv/pencere.h"
#include "dv/tahrik_ic.h"
#include "dv/urun.h"
#include "tesmar_ortak/sayi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <stdexcept>

namespace dv::tahrik_pencere {

using pencere::_html;

namespace {

using tahrik::ic::uye;
using tahrik::ic::dolu;

QString q(const std::string& s) { return QString::fromStdString(s); }



QString duz_metin(const Deger* d) {
    if (!d || d->is_null()) return {};
    if (d->is_string()) return q(d->get<std::string>());
    if (d->is_number_float()) return q(tesmar_ortak::sayi::repr(d->get<double>()));
    return q(d->dump());
}

// Whole number of a speed, ties to even on the exact value.
QString yuvarlak(double x, int ondalik) {
    if (!std::isfinite(x)) return QStringLiteral("—");
    return q(tesmar_ortak::sayi::sabit(x, ondalik));
}

QLabel* etiket(const QString& metin = {}) {
    auto* l = new QLabel(metin);
    l->setWordWrap(true);
    return l;
}

QString satir_etiketi(const std::string& ad, const std::string& birim) {
    return birim.empty() ? q(ad) : q(ad) + QStringLiteral(" [") + q(birim) + QStringLiteral("]");
}

void formu_bosalt(QFormLayout* f) {
    while (f->rowCount() > 0) f->removeRow(0);
}

}  // namespace

QString _sayi_metni(const Deger& x) {
    if (x.is_number_float()) return tahrik::qmetin(x.get<double>(), 6);
    return duz_metin(&x);
}

QString _alan_metni(const Deger& v) {
    if (v.is_array()) {
        QStringList l;
        for (const Deger& e : v) l << _alan_metni(e);
        return l.join(QStringLiteral(" / "));
    }
    if (v.is_number_float()) return q(tesmar_ortak::sayi::virgullu(tesmar_ortak::sayi::g(v.get<double>())));
    return duz_metin(&v);
}

// ---- Stage dialog ---------------------------------------------------------------------

KademePenceresi::KademePenceresi(QWidget* ust, const Deger& kk_) : QDialog(ust) {
    setWindowTitle(QString::fromUtf8(AD) + QStringLiteral(" — aktarma kademesinin kapasitesi"));
    if (kk_.is_object() && !kk_.empty()) kk = kk_;
    else kk = Deger{{"tur", "v_kayis"}, {"degerler", Deger::object()}};
    auto* dikey = new QVBoxLayout(this);
    dikey->addWidget(etiket(QStringLiteral(
        "Yük kademe girişinde (redüktör çıkış mili): kayışta RMS tork × en büyük devir, dişlide RMS tork. Kayış "
        "başına güç ve boy katsayısı kayış üreticisinin kataloğundan girilir (programla gelmez); girilmezse "
        "kapasite \"değer yok\" kalır.")));
    tur = new QComboBox;
    const Deger* t = uye(kk, "tur");
    int secili = 0;
    for (const tahrik::Ad& a : tahrik::KADEME_TURLERI()) {
        if (t && t->is_string() && t->get<std::string>() == a.anahtar) secili = tur->count();
        tur->addItem(q(a.ad), q(a.anahtar));
    }
    tur->setCurrentIndex(secili);
    dikey->addWidget(tur);
    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    form_kutusu = new QWidget;
    form = new QFormLayout(form_kutusu);
    kaydirma->setWidget(form_kutusu);
    dikey->addWidget(kaydirma, 1);
    auto* alt = new QHBoxLayout;
    auto* kaldir_dugmesi = new QPushButton(QStringLiteral("Kapasiteyi kaldır"));
    auto* uygula = new QPushButton(QStringLiteral("Uygula"));
    auto* vazgec = new QPushButton(QStringLiteral("Vazgeç"));
    uygula->setDefault(true);
    alt->addWidget(kaldir_dugmesi);
    alt->addStretch(1);
    alt->addWidget(uygula);
    alt->addWidget(vazgec);
    dikey->addLayout(alt);
    connect(kaldir_dugmesi, &QPushButton::clicked, this, [this] { _kaldir(); });
    connect(uygula, &QPushButton::clicked, this, &QDialog::accept);
    connect(vazgec, &QPushButton::clicked, this, &QDialog::reject);
    _formu_kur();
    connect(tur, &QComboBox::currentIndexChanged, this, [this] { _formu_kur(); });
    resize(620, 640);
}

void KademePenceresi::_formu_kur() {
    formu_bosalt(form);
    const std::string t = tur->currentData().toString().toStdString();
    static const Deger bos = Deger::object();
    const Deger* kt = uye(kk, "tur");
    const Deger* kd = uye(kk, "degerler");
    const Deger& degerler = kt && kt->is_string() && kt->get<std::string>() == t && kd && kd->is_object() ? *kd : bos;
    alanlar.clear();
    for (const tahrik::KademeAlani& a : tahrik::kademe_alanlari(t)) {
        const Deger* v = uye(degerler, a.anahtar.c_str());
        QWidget* w;
        if (a.secenekler && !a.secenekler->empty()) {
            auto* c = new QComboBox;
            c->addItem(QString(), QString());
            int secili = 0;
            for (const tahrik::Ad& s : *a.secenekler) {
                if (v && v->is_string() && v->get<std::string>() == s.anahtar) secili = c->count();
                c->addItem(q(s.ad), q(s.anahtar));
            }
            c->setCurrentIndex(secili);
            w = c;
        } else {
            auto* e = new QLineEdit;
            if (v && !(v->is_string() && v->get<std::string>().empty()) && !v->is_null()) e->setText(_alan_metni(*v));
            w = e;
        }
        form->addRow(satir_etiketi(a.ad, a.birim), w);
        alanlar.emplace_back(q(a.anahtar), w);
    }
}

void KademePenceresi::alan_yaz(const QString& anahtar, const QString& metin) {
    for (auto& [k, w] : alanlar) {
        if (k != anahtar) continue;
        if (auto* c = qobject_cast<QComboBox*>(w)) c->setCurrentIndex(std::max(0, c->findData(metin)));
        else static_cast<QLineEdit*>(w)->setText(metin);
        return;
    }
    throw std::out_of_range(anahtar.toStdString());
}

void KademePenceresi::_kaldir() {
    kaldir = true;
    accept();
}

Deger KademePenceresi::girdi() const {
    if (kaldir) return Deger();
    Deger d = Deger::object();
    for (const auto& [k, w] : alanlar) {
        QString s;
        if (auto* c = qobject_cast<QComboBox*>(w)) s = c->currentData().toString();
        else s = static_cast<QLineEdit*>(w)->text();
        s = s.trimmed();
        if (!s.isEmpty()) d[k.toStdString()] = s.toStdString();
    }
    return Deger{{"tur", tur->currentData().toString().toStdString()}, {"degerler", std::move(d)}};
}

// ---- Drive window ----------------------------------------------------------------------

TahrikPenceresi::TahrikPenceresi(pencere::AnaPencere* ana_, const QString& bmk_, bool sessiz_)
    : QDialog(ana_), ana(ana_), bmk(bmk_), sessiz(sessiz_) {
    proje = &ana->proje();
    static const Deger bos = Deger::object();
    const Deger* c = _cihaz();
    const Deger& cihaz = c && c->is_object() ? *c : bos;
    girdi = proje->tahrik_girdisi(bmk);
    if (!girdi.is_object() || girdi.empty())
        girdi = Deger{{"mekanizma", "vidali_mil"}, {"profil", "yamuk"}, {"degerler", Deger::object()}};
    setWindowTitle(QString::fromUtf8(AD) + QStringLiteral(" — tahrik hesabı ") + bmk);

    auto* dikey = new QVBoxLayout(this);
    // Designation and description come from the project file: escaped.
    QStringList motor;
    for (const char* a : {"malzeme", "uretici", "siparis_no"})
        if (dolu(uye(cihaz, a))) motor << duz_metin(uye(cihaz, a));
    const QString motor_metni =
        motor.isEmpty()
            ? QStringLiteral("katalogdan malzeme atanmamış — denetim için motorun özelliklerinde Katalogdan seç")
            : motor.join(QStringLiteral(" · "));
    auto* cihaz_satiri = etiket(QStringLiteral("<b>") + _html(bmk) + QStringLiteral("</b> ") +
                                _html(duz_metin(uye(cihaz, "aciklama"))) + QStringLiteral("<br><small>Motor: ") +
                                _html(motor_metni) + QStringLiteral("</small>"));
    cihaz_satiri->setTextFormat(Qt::RichText);
    dikey->addWidget(cihaz_satiri);
    if (const QString ipucu = _ipucu(); !ipucu.isEmpty()) {
        auto* l = etiket(ipucu);
        l->setTextFormat(Qt::RichText);
        dikey->addWidget(l);
    }
    oneri_dugmesi = new QPushButton(QStringLiteral("Fikirden öner"));
    oneri_dugmesi->setToolTip(QStringLiteral("FEROLT'daki fikrin sayısal cevaplarını (yük, hız, strok; birimiyle) "
                                             "alanlara yazar — öneri, değiştirebilirsiniz"));
    dikey->addWidget(oneri_dugmesi, 0, Qt::AlignLeft);
    connect(oneri_dugmesi, &QPushButton::clicked, this, [this] { fikirden_oner(); });

    auto* secim = new QHBoxLayout;
    secim->addWidget(new QLabel(QStringLiteral("Mekanizma")));
    mekanizma = new QComboBox;
    for (const tahrik::Ad& a : tahrik::MEKANIZMALAR()) mekanizma->addItem(q(a.ad), q(a.anahtar));
    secim->addWidget(mekanizma, 1);
    secim->addWidget(new QLabel(QStringLiteral("Hareket")));
    profil = new QComboBox;
    secim->addWidget(profil, 1);
    dikey->addLayout(secim);

    hareket_satiri = new QWidget;
    auto* hs = new QHBoxLayout(hareket_satiri);
    hs->setContentsMargins(0, 0, 0, 0);
    hareket_yazisi = etiket();
    hareket_yazisi->setTextFormat(Qt::RichText);
    hs->addWidget(hareket_yazisi, 1);
    auto* hareket_dugmesi = new QPushButton(QString::fromUtf8(tahrik::HAREKET_DUGMESI));
    hareket_dugmesi->setToolTip(
        QStringLiteral("TESMAR VANDOR'un hareket raporunun yanındaki <ad>_hareket.json dosyası (vn-hareket-1)"));
    hs->addWidget(hareket_dugmesi);
    dikey->addWidget(hareket_satiri);
    connect(hareket_dugmesi, &QPushButton::clicked, this, [this] { hareket_al(); });

    auto* orta = new QHBoxLayout;
    auto* kaydirma = new QScrollArea;
    kaydirma->setWidgetResizable(true);
    form_kutusu = new QWidget;
    form = new QFormLayout(form_kutusu);
    // Long labels would push the fields out of the narrow column: every
    // field stands under its label.
    form->setRowWrapPolicy(QFormLayout::WrapAllRows);
    kaydirma->setWidget(form_kutusu);
    orta->addWidget(kaydirma, 1);
    auto* sag = new QVBoxLayout;
    auto* red = new QGroupBox(QStringLiteral("Redüktör"));
    auto* rd = new QVBoxLayout(red);
    reduktor_yazisi = etiket();
    reduktor_yazisi->setTextFormat(Qt::RichText);
    rd->addWidget(reduktor_yazisi);
    auto* rs = new QHBoxLayout;
    reduktor_sec_dugmesi = new QPushButton(QStringLiteral("Katalogdan seç…"));
    reduktor_kaldir_dugmesi = new QPushButton(QStringLiteral("Elle gir"));
    reduktor_kaldir_dugmesi->setToolTip(QStringLiteral("Katalog kaydını bırak; oran / verim / ataleti soldaki alanlara girin"));
    rs->addWidget(reduktor_sec_dugmesi);
    rs->addWidget(reduktor_kaldir_dugmesi);
    rd->addLayout(rs);
    dahil = new QCheckBox(QStringLiteral("Redüktör motora dahil (motor-redüktör tek sipariş no)"));
    dahil->setToolTip(QStringLiteral(
        "İşaretliyse parça listesinde redüktör ayrı satır olmaz (motorun kaydında); oranı elle girin"));
    rd->addWidget(dahil);
    sag->addWidget(red);
    connect(reduktor_sec_dugmesi, &QPushButton::clicked, this, [this] { reduktor_sec(); });
    connect(reduktor_kaldir_dugmesi, &QPushButton::clicked, this, [this] { reduktor_sec(std::nullopt); });
    connect(dahil, &QCheckBox::toggled, this, [this](bool v) { _dahil_degisti(v); });

    auto* kap = new QGroupBox(QStringLiteral("Aktarma kademesinin kapasitesi (kayış / dişli)"));
    auto* kh = new QHBoxLayout(kap);
    kapasite_yazisi = etiket();
    kapasite_yazisi->setTextFormat(Qt::RichText);
    kh->addWidget(kapasite_yazisi, 1);
    kapasite_dugmesi = new QPushButton(QStringLiteral("Kapasite…"));
    kapasite_dugmesi->setToolTip(QStringLiteral("Ek aktarma kademesinin kayış / dişli kapasitesi (ailenin ortak hesabı)"));
    kh->addWidget(kapasite_dugmesi);
    sag->addWidget(kap);
    connect(kapasite_dugmesi, &QPushButton::clicked, this, [this] { kapasite_sec(); });

    ozet = etiket();
    ozet->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ozet->setTextFormat(Qt::RichText);
    sag->addWidget(ozet);
    tablo = new QTableWidget(0, SONUC_SUTUNLARI.size());
    tablo->setHorizontalHeaderLabels(SONUC_SUTUNLARI);
    tablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tablo->verticalHeader()->hide();
    tablo->horizontalHeader()->setStretchLastSection(true);
    sag->addWidget(tablo, 1);
    orta->addLayout(sag, 2);
    dikey->addLayout(orta, 1);

    auto* alt = new QHBoxLayout;
    sil_dugmesi = new QPushButton(QStringLiteral("Tahrik hesabını sil"));
    alt->addWidget(sil_dugmesi);
    alt->addStretch(1);
    kaydet_dugmesi = new QPushButton(QStringLiteral("Kaydet"));
    kaydet_dugmesi->setDefault(true);
    alt->addWidget(kaydet_dugmesi);
    auto* kapat = new QPushButton(QStringLiteral("Kapat"));
    alt->addWidget(kapat);
    dikey->addLayout(alt);
    connect(kaydet_dugmesi, &QPushButton::clicked, this, [this] { kaydet(); });
    connect(sil_dugmesi, &QPushButton::clicked, this, [this] { sil(); });
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);

    alanlar.clear();
    _kur = true;
    const Deger* m = uye(girdi, "mekanizma");
    const int i = m && m->is_string() ? mekanizma->findData(q(m->get<std::string>())) : -1;
    mekanizma->setCurrentIndex(std::max(0, i));
    const Deger* dh = uye(girdi, "reduktor_dahil");
    dahil->setChecked(dh && dh->is_boolean() && dh->get<bool>());
    _kur = false;
    connect(mekanizma, &QComboBox::currentIndexChanged, this, [this] { _mekanizma_degisti(); });
    connect(profil, &QComboBox::currentIndexChanged, this, [this] { _profil_degisti(); });
    _profilleri_kur();
    _kapasite_yazisi();
    resize(1100, 680);
}

const Deger* TahrikPenceresi::_cihaz() const {
    if (!proje->cihazlar.is_object()) return nullptr;
    auto it = proje->cihazlar.find(bmk.toStdString());
    return it == proje->cihazlar.end() ? nullptr : &*it;
}

bool TahrikPenceresi::kaydet() {
    _formdan_al();
    Deger kopya = girdi;
    const Deger* m = uye(kopya, "mekanizma");
    if (!(m && m->is_string() && m->get<std::string>() == "vandor")) kopya.erase("hareket");
    if (!ana->tahrik_yaz(bmk, kopya)) return false;
    son_ileti = QStringLiteral("Kaydedildi");
    accept();
    return true;
}

bool TahrikPenceresi::sil() {
    if (!ana->tahrik_yaz(bmk, Deger())) return false;
    son_ileti = QStringLiteral("Silindi");
    accept();
    return true;
}

// ---- Input form --------------------------------------------------------------------------

void TahrikPenceresi::_profilleri_kur() {
    const QString m = mekanizma->currentData().toString();
    _kur = true;
    profil->clear();
    for (const tahrik::Ad& a : tahrik::PROFILLER())
        if ((a.anahtar == "vandor") == (m == u"vandor")) profil->addItem(q(a.ad), q(a.anahtar));
    const Deger* p = uye(girdi, "profil");
    const int i = p && p->is_string() ? profil->findData(q(p->get<std::string>())) : -1;
    profil->setCurrentIndex(std::max(0, i));
    _kur = false;
    _profil_degisti();
}

void TahrikPenceresi::_mekanizma_degisti() {
    if (_kur) return;
    _formdan_al();
    girdi["mekanizma"] = mekanizma->currentData().toString().toStdString();
    _profilleri_kur();
}

void TahrikPenceresi::_profil_degisti() {
    if (_kur) return;
    _formdan_al();
    girdi["mekanizma"] = mekanizma->currentData().toString().toStdString();
    girdi["profil"] = profil->currentData().toString().toStdString();
    hareket_satiri->setVisible(girdi["mekanizma"] == "vandor");
    _formu_kur();
    hesapla();
}

void TahrikPenceresi::_dahil_degisti(bool var) {
    if (_kur) return;
    _formdan_al();
    if (var) {
        girdi["reduktor_dahil"] = true;
        girdi.erase("reduktor_kaydi");
    } else {
        girdi.erase("reduktor_dahil");
    }
    _formu_kur();
    hesapla();
}

void TahrikPenceresi::_formu_kur() {
    formu_bosalt(form);
    alanlar.clear();
    if (!girdi.contains("degerler") || !girdi["degerler"].is_object()) girdi["degerler"] = Deger::object();
    const Deger& degerler = girdi["degerler"];
    const bool kayitli = dolu(uye(girdi, "reduktor_kaydi"));
    for (const tahrik::Alan& a : tahrik::alanlar(girdi)) {
        if (kayitli && (a.anahtar == "oran" || a.anahtar == "verim_red" || a.anahtar == "J_red")) continue;
        auto* e = new QLineEdit;
        const Deger* v = uye(degerler, a.anahtar.c_str());
        if (v && !v->is_null()) e->setText(_sayi_metni(*v));
        e->setPlaceholderText(a.varsayilan ? QStringLiteral("boş: ") + _sayi_metni(Deger(*a.varsayilan))
                                           : QStringLiteral("zorunlu"));
        connect(e, &QLineEdit::editingFinished, this, [this] { hesapla(); });
        form->addRow(satir_etiketi(a.ad, a.birim), e);
        alanlar.emplace_back(q(a.anahtar), e);
    }
    _reduktor_yazisi();
    const size_t n = oneriler().size();
    oneri_dugmesi->setText(QStringLiteral("Fikirden öner (") + QString::number(n) + QStringLiteral(")"));
    oneri_dugmesi->setVisible(n > 0);
}

void TahrikPenceresi::_formdan_al() {
    if (!girdi.contains("degerler") || !girdi["degerler"].is_object()) girdi["degerler"] = Deger::object();
    Deger& d = girdi["degerler"];
    for (const auto& [k, e] : alanlar) {
        const QString s = e->text().trimmed();
        if (!s.isEmpty()) d[k.toStdString()] = s.toStdString();
        else d.erase(k.toStdString());
    }
}

std::optional<tahrik::Sonuc> TahrikPenceresi::alan_yaz(const QString& anahtar, const QString& metin) {
    for (const auto& [k, e] : alanlar)
        if (k == anahtar) {
            e->setText(metin);
            return hesapla();
        }
    throw std::out_of_range(anahtar.toStdString());
}

// ---- Live result ---------------------------------------------------------------------------

void TahrikPenceresi::_hata_goster(const QString& ileti) {
    son_ileti = ileti;
    ozet->setTextFormat(Qt::RichText);
    ozet->setText(QStringLiteral("<span style='color:#b00020'>") + _html(ileti) + QStringLiteral("</span>"));
}

std::optional<tahrik::Sonuc> TahrikPenceresi::hesapla() {
    _formdan_al();
    _hareket_yazisi();
    tablo->setRowCount(0);
    try {
        sonuc = tahrik::hesapla(girdi, _cihaz());
    } catch (const tahrik::TahrikHatasi& e) {
        sonuc.reset();
        _hata_goster(QString::fromUtf8(e.what()));
        return std::nullopt;
    }
    const tahrik::Sonuc& s = *sonuc;
    auto N = [](std::optional<double> x) { return tahrik::qmetin(x); };
    QStringList satirlar;
    satirlar << QStringLiteral("<b>Motor milinde:</b> RMS ") + N(s.motor.tork_rms) + QStringLiteral(" Nm · tepe ") +
                    N(s.motor.tork_tepe) + QStringLiteral(" Nm · en büyük devir ") + yuvarlak(s.motor.devir_tepe, 0) +
                    QStringLiteral(" d/d · tepe güç ") + N(s.motor.guc_tepe) + QStringLiteral(" W");
    QString ikinci = QStringLiteral("<b>Redüktör çıkışında:</b> RMS ") + N(s.reduktor_cikisi.tork_rms) +
                     QStringLiteral(" Nm · tepe ") + N(s.reduktor_cikisi.tork_tepe) + QStringLiteral(" Nm · ") +
                     yuvarlak(s.reduktor_cikisi.devir_tepe, 1) + QStringLiteral(" d/d");
    satirlar << ikinci.replace(u'.', u',');
    satirlar << QStringLiteral("<b>Atalet oranı:</b> ") +
                    (s.atalet.oran_en_buyuk ? N(s.atalet.oran_en_kucuk) + QStringLiteral(" – ") + N(s.atalet.oran_en_buyuk)
                                            : QStringLiteral("— (motor ataleti yok)"));
    const QString durum = q(tahrik::ad_bul(tahrik::DURUMLAR(), tahrik::genel_durum(s)));
    satirlar << QStringLiteral("<b>Sonuç:</b> ") + durum + QStringLiteral(" (emniyet katsayısı ") +
                    N(s.ayarlar.emniyet) + QStringLiteral(")");
    for (const std::string& u : s.uyarilar) satirlar << QStringLiteral("<i>") + _html(q(u)) + QStringLiteral("</i>");
    ozet->setTextFormat(Qt::RichText);
    ozet->setText(satirlar.join(QStringLiteral("<br>")));
    for (const tahrik::Denetim& d : s.denetimler) {
        const int r = tablo->rowCount();
        tablo->insertRow(r);
        const QString hucreler[] = {q(d.ad), N(d.deger), N(d.sinir), q(d.birim),
                                    q(tahrik::ad_bul(tahrik::DURUMLAR(), d.durum)), q(d.aciklama)};
        for (int c = 0; c < 6; ++c) tablo->setItem(r, c, new QTableWidgetItem(hucreler[c]));
    }
    tablo->resizeColumnsToContents();
    son_ileti = durum;
    return sonuc;
}

void TahrikPenceresi::_hareket_yazisi() {
    const Deger* h = uye(girdi, "hareket");
    if (!h || !h->is_object() || h->empty()) {
        hareket_yazisi->setText(QStringLiteral("<small>VANDOR hareketi alınmadı.</small>"));
        return;
    }
    static const Deger bos = Deger::object();
    const Deger* k = uye(*h, "kaynak");
    const Deger* m = uye(*h, "motor");
    const Deger& motor = m && m->is_object() ? *m : bos;
    auto metin = [](const Deger* d) { return d && d->is_string() ? q(d->get<std::string>()) : duz_metin(d); };
    // The motor number comes from an outside file: escaped like the rest.
    hareket_yazisi->setText(QStringLiteral("<small><b>") + _html(k ? metin(uye(*k, "dosya")) : QString()) +
                            QStringLiteral("</b> · motor ") + _html(duz_metin(uye(motor, "no"))) + u' ' +
                            _html(metin(uye(motor, "tanitma"))) + QStringLiteral(" · ") +
                            _html(metin(uye(motor, "aciklama"))) + QStringLiteral(" · ") +
                            _html(duz_metin(uye(*h, "adim"))) + QStringLiteral(" adım · çevrim ") +
                            _html(metin(uye(*h, "cevrim"))) + QStringLiteral("</small>"));
}

// ---- Gearbox -----------------------------------------------------------------------------------

bool TahrikPenceresi::reduktor_sec() {
    if (sessiz) return false;
    katalog_pencere::KatalogPenceresi* k = ana->katalog_penceresi(true, QStringLiteral("reduktor"));
    const int sonuc_ = k->exec();
    ana->katalog = k->katalog;
    const std::optional<Deger> secilen = k->secilen;
    k->deleteLater();
    if (sonuc_ != QDialog::Accepted || !secilen || !dolu(&*secilen)) return false;
    return reduktor_sec(secilen);
}

bool TahrikPenceresi::reduktor_sec(const std::optional<Deger>& kayit) {
    _formdan_al();
    if (!kayit) {
        girdi.erase("reduktor_kaydi");
    } else {
        const Deger* t = uye(*kayit, "tur");
        if (!(t && t->is_string() && t->get<std::string>() == "reduktor")) {
            son_ileti = QStringLiteral("Seçilen kayıt redüktör değil (türü \"Redüktör\" olan kaydı seçin)");
            ozet->setTextFormat(Qt::PlainText);
            ozet->setText(son_ileti);
            return false;
        }
        girdi["reduktor_kaydi"] = *kayit;
        girdi.erase("reduktor_dahil");
        _kur = true;
        dahil->setChecked(false);
        _kur = false;
    }
    _formu_kur();
    hesapla();
    return true;
}

void TahrikPenceresi::_reduktor_yazisi() {
    const Deger* k = uye(girdi, "reduktor_kaydi");
    if (dolu(k)) {
        static const Deger bos = Deger::object();
        const Deger* dd = uye(*k, "degerler");
        const Deger& dg = dd && dd->is_object() ? *dd : bos;
        auto sayi = [&](const char* a, const QString& yoksa) {
            const Deger* v = uye(dg, a);
            return v ? _html(_sayi_metni(*v)) : yoksa;
        };
        auto metin = [&](const char* a) {
            const Deger* v = uye(*k, a);
            return _html(v && v->is_string() ? q(v->get<std::string>()) : duz_metin(v));
        };
        reduktor_yazisi->setText(QStringLiteral("<b>") + metin("uretici") + u' ' + metin("siparis_no") +
                                 QStringLiteral("</b> ") + metin("tanim") + QStringLiteral("<br><small>i = ") +
                                 sayi("oran", QStringLiteral("?")) + QStringLiteral(" · verim ") +
                                 sayi("verim", QStringLiteral("—")) + QStringLiteral(" % · J ") +
                                 sayi("J", QStringLiteral("—")) + QStringLiteral(" kg·m² · M2_maks ") +
                                 sayi("M2_maks", QStringLiteral("—")) + QStringLiteral(" Nm</small>"));
    } else if (const Deger* d = uye(girdi, "reduktor_dahil"); d && d->is_boolean() && d->get<bool>()) {
        reduktor_yazisi->setText(
            QStringLiteral("Motora dahil — oranı soldaki alana girin (parça listesinde ayrı satır yok)"));
    } else {
        reduktor_yazisi->setText(QStringLiteral(
            "Elle: oran, verim ve ataleti soldaki alanlara girin (oran 1: redüktör yok). Katalogdan seçilmezse "
            "parça listesinde \"sipariş no yok\" satırı çıkar."));
    }
    reduktor_kaldir_dugmesi->setEnabled(dolu(k));
}

// ---- Motion import -------------------------------------------------------------------------------

bool TahrikPenceresi::hareket_al(const std::optional<QString>& yol_, const std::optional<Deger>& no) {
    QString yol;
    if (yol_) {
        yol = *yol_;
    } else {
        if (sessiz) return false;
        yol = QFileDialog::getOpenFileName(this, QStringLiteral("VANDOR hareketi"), QString(),
                                           QStringLiteral("Hareket özeti (*_hareket.json);;JSON (*.json)"));
        if (yol.isEmpty()) return false;
    }
    Deger kopya;
    try {
        QByteArray baytlar;
        const Deger veri = tahrik::hareket_oku(yol, &baytlar);
        const Deger* motor = nullptr;
        try {
            motor = &tahrik::hareket_motoru(veri, bmk, no ? &*no : nullptr);
        } catch (const tahrik::TahrikHatasi&) {
            if (sessiz || no) throw;
            // The user picks the entry itself: its index maps back, so two
            // entries with the same text stay apart.
            const Deger& motorlar = veri["motorlar"];
            QStringList ogeler;
            std::vector<const Deger*> girdiler;
            for (const Deger& e : motorlar) {
                const Deger* t = uye(e, "tanitma");
                const Deger* a = uye(e, "aciklama");
                ogeler << duz_metin(uye(e, "no")) + QStringLiteral(" · ") +
                              (dolu(t) ? duz_metin(t) : QStringLiteral("—")) + QStringLiteral(" · ") +
                              (dolu(a) ? duz_metin(a) : QString());
                girdiler.push_back(&e);
            }
            QInputDialog d(this);
            d.setWindowTitle(QStringLiteral("Motor"));
            d.setLabelText(QStringLiteral("Dosyada birden çok motor var:"));
            d.setComboBoxItems(ogeler);
            d.setComboBoxEditable(false);
            d.setOption(QInputDialog::UseListViewForComboBoxItems, false);
            if (d.exec() != QDialog::Accepted) return false;
            QComboBox* kutu = d.findChild<QComboBox*>();
            const int i = kutu ? kutu->currentIndex() : static_cast<int>(ogeler.indexOf(d.textValue()));
            if (i < 0 || i >= static_cast<int>(girdiler.size())) return false;
            motor = girdiler[static_cast<size_t>(i)];
        }
        kopya = tahrik::hareket_kopyasi(veri, *motor, yol, &baytlar);
    } catch (const tahrik::TahrikHatasi& e) {
        const QString ileti = QString::fromUtf8(e.what());
        _hata_goster(ileti);
        if (!sessiz) QMessageBox::warning(this, QString::fromUtf8(AD), ileti);
        return false;
    }
    _formdan_al();
    girdi["hareket"] = std::move(kopya);
    if (mekanizma->currentData().toString() != u"vandor") mekanizma->setCurrentIndex(mekanizma->findData(QStringLiteral("vandor")));
    else hesapla();
    return true;
}

// ---- Stage capacity ---------------------------------------------------------------------------------

void TahrikPenceresi::_kapasite_yazisi() {
    const Deger* kk = uye(girdi, "kademe_kapasite");
    if (!dolu(kk) || !kk->is_object()) {
        kapasite_yazisi->setText(QStringLiteral("<small>Girilmedi: kayışın / dişlinin kendi kapasitesi denetlenmez.</small>"));
        return;
    }
    static const Deger bos = Deger::object();
    const Deger* dd = uye(*kk, "degerler");
    const Deger& d = dd && dd->is_object() ? *dd : bos;
    const Deger* tp = uye(*kk, "tur");
    const std::string tur = tp && tp->is_string() ? tp->get<std::string>() : std::string();
    std::vector<const char*> anahtarlar;
    if (tur == "v_kayis") anahtarlar = {"kesit", "d1", "d2"};
    else if (tur == "triger") anahtarlar = {"adim", "z1", "z2"};
    else if (tur == "disli") anahtarlar = {"mn", "z1", "z2"};
    QStringList parcalar;
    for (const char* a : anahtarlar) {
        const Deger* v = uye(d, a);
        if (!v || v->is_null() || (v->is_string() && v->get<std::string>().empty())) continue;
        parcalar << QString::fromLatin1(a) + u' ' + _alan_metni(*v);
    }
    QString s = QStringLiteral("<b>") + _html(q(tahrik::ad_bul(tahrik::KADEME_TURLERI(), tur))) + QStringLiteral("</b>");
    if (!parcalar.isEmpty()) s += QStringLiteral(" — ") + _html(parcalar.join(QStringLiteral(" · ")));
    kapasite_yazisi->setText(s);
}

bool TahrikPenceresi::kapasite_sec() {
    if (sessiz) return false;
    const Deger* kk = uye(girdi, "kademe_kapasite");
    KademePenceresi d(this, kk ? *kk : Deger());
    if (d.exec() != QDialog::Accepted) return false;
    _kapasite_uygula(d.girdi());
    return true;
}

bool TahrikPenceresi::kapasite_sec(const std::optional<Deger>& kk) {
    _kapasite_uygula(kk ? *kk : Deger());
    return true;
}

void TahrikPenceresi::_kapasite_uygula(const Deger& yeni) {
    _formdan_al();
    if (yeni.is_null()) girdi.erase("kademe_kapasite");
    else girdi["kademe_kapasite"] = yeni;
    _kapasite_yazisi();
    hesapla();
}

// ---- Idea-folder hints ----------------------------------------------------------------------------

namespace {

std::vector<const Deger*> cevaplar(const std::optional<Deger>& devir) {
    std::vector<const Deger*> l;
    if (!devir || !devir->is_object()) return l;
    const Deger* c = uye(*devir, "cevaplar");
    if (!c || !c->is_array()) return l;
    for (const Deger& e : *c)
        if (e.is_object()) l.push_back(&e);
    return l;
}

}  // namespace

QString TahrikPenceresi::_ipucu() const {
    QStringList satirlar;
    for (const Deger* c : cevaplar(ana->devir)) {
        const Deger* soru = uye(*c, "soru");
        if (!soru || !soru->is_string() || !IPUCU_SORULARI.contains(q(soru->get<std::string>()))) continue;
        satirlar << QStringLiteral("<b>") + _html(duz_metin(uye(*c, "soru_metni"))) + QStringLiteral("</b>: ") +
                        _html(devir::cevap_metni(*c));
    }
    if (satirlar.isEmpty()) return {};
    return QStringLiteral("<small><i>FEROLT'dan (yalnız bilgi, sayıya çevrilmez):</i><br>") +
           satirlar.join(QStringLiteral("<br>")) + QStringLiteral("</small>");
}

std::vector<Oneri> TahrikPenceresi::oneriler() const {
    const Deger* m = uye(girdi, "mekanizma");
    if (m && m->is_string() && m->get<std::string>() == "vandor") return {};
    devir::Notlar notlar;
    for (const Deger* c : cevaplar(ana->devir)) {
        devir::Cevap cv;
        cv.soru = duz_metin(uye(*c, "soru"));
        cv.soru_metni = duz_metin(uye(*c, "soru_metni"));
        cv.metin = duz_metin(uye(*c, "metin"));
        cv.birim = duz_metin(uye(*c, "birim"));
        if (const Deger* d = uye(*c, "deger"); d && d->is_number() && !d->is_boolean()) cv.deger = d->get<double>();
        notlar.cevaplar.push_back(std::move(cv));
    }
    std::vector<Oneri> l;
    for (const devir::Oneri& o : devir::sayisal_oneriler(&notlar, tahrik::dogrusal_mi(m ? *m : Deger())))
        for (const auto& [k, e] : alanlar)
            if (k == o.alan) {
                l.push_back({o.alan, o.deger});
                break;
            }
    return l;
}

QStringList TahrikPenceresi::fikirden_oner() {
    QStringList yazilan;
    for (const Oneri& o : oneriler())
        for (const auto& [k, e] : alanlar)
            if (k == o.alan) {
                e->setText(tahrik::qmetin(o.deger, 6));
                yazilan << o.alan;
                break;
            }
    if (!yazilan.isEmpty()) hesapla();
    return yazilan;
}

}  // namespace dv::tahrik_pencere
