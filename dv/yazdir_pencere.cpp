// The output dialog.
#include "dv/yazdir_pencere.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <functional>
#include <utility>

namespace dv::yazdir {
CiktiPenceresi::CiktiPenceresi(QWidget* ust, Proje& proje_, bool yazici, std::optional<std::int64_t> sayfa_no)
    : QDialog(ust), proje(proje_) {
    setWindowTitle(yazici ? QStringLiteral("Yazdır") : QStringLiteral("PDF çıktısı"));
    tablolar = std::make_shared<const Tablolar>(liste_tablolari(proje));

    auto* ana = new QVBoxLayout(this);
    auto* ust_sira = new QHBoxLayout;
    ana->addLayout(ust_sira);

    auto* sayfalar = new QGroupBox(QStringLiteral("Sayfalar"));
    auto* sl = new QVBoxLayout(sayfalar);
    kapak = new QCheckBox(QStringLiteral("Kapak"));
    kapak->setChecked(true);
    connect(kapak, &QCheckBox::toggled, this, [this] { ozet_yaz(); });
    icindekiler = new QCheckBox(QStringLiteral("İçindekiler"));
    icindekiler->setChecked(true);
    connect(icindekiler, &QCheckBox::toggled, this, [this] { ozet_yaz(); });
    sl->addWidget(kapak);
    sl->addWidget(icindekiler);
    sayfa_listesi = new QListWidget;
    for (const Deger& s : proje.sayfalar) {
        const std::int64_t no = s.value("no", std::int64_t{0});
        auto* satir = new QListWidgetItem(QString::number(no) + QStringLiteral(" · ") +
                                          QString::fromStdString(model::metin_uyesi(s, "ad")) + QStringLiteral(" (") +
                                          sayfa_turu_adi(s) + u')');
        satir->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(no));
        satir->setFlags(satir->flags() | Qt::ItemIsUserCheckable);
        satir->setCheckState(Qt::Checked);
        sayfa_listesi->addItem(satir);
    }
    connect(sayfa_listesi, &QListWidget::itemChanged, this, [this] { ozet_yaz(); });
    sl->addWidget(sayfa_listesi);
    auto* dugme_sira = new QHBoxLayout;
    const std::pair<QString, std::function<void()>> eylemler[] = {
        {QStringLiteral("Hepsi"), [this] { _hepsi(true); }},
        {QStringLiteral("Hiçbiri"), [this] { _hepsi(false); }},
        {QStringLiteral("Yalnız bu sayfa"), [this, sayfa_no] { _yalniz(sayfa_no); }},
    };
    for (const auto& [etiket, eylem] : eylemler) {
        auto* d = new QPushButton(etiket);
        connect(d, &QPushButton::clicked, this, [eylem] { eylem(); });
        dugme_sira->addWidget(d);
        dugmeler.push_back(d);
    }
    dugmeler.back()->setEnabled(sayfa_no.has_value());
    sl->addLayout(dugme_sira);
    ust_sira->addWidget(sayfalar);

    auto* listeler_kutusu = new QGroupBox(QStringLiteral("Listeler"));
    auto* ll = new QVBoxLayout(listeler_kutusu);
    liste_listesi = new QListWidget;
    for (const QString& ad : LISTE_ADLARI()) {
        const Tablo* t = tablo_bul(*tablolar, ad);
        const std::size_t n = t ? t->satirlar.size() : 0;
        auto* satir = new QListWidgetItem(liste_basligi(ad) + (n > 0 ? QStringLiteral(" (%1 satır)").arg(n)
                                                                     : QStringLiteral(" (boş)")));
        satir->setData(Qt::UserRole, ad);
        Qt::ItemFlags f = satir->flags() | Qt::ItemIsUserCheckable;
        if (n == 0) f &= ~Qt::ItemIsEnabled;
        satir->setFlags(f);
        satir->setCheckState(VARSAYILAN_LISTELER().contains(ad) && n > 0 ? Qt::Checked : Qt::Unchecked);
        liste_listesi->addItem(satir);
    }
    connect(liste_listesi, &QListWidget::itemChanged, this, [this] { ozet_yaz(); });
    ll->addWidget(liste_listesi);
    ust_sira->addWidget(listeler_kutusu);

    auto* form = new QFormLayout;
    kagit = new QComboBox;
    for (const auto& [anahtar, etiket] : KAGITLAR()) kagit->addItem(etiket, anahtar);
    renk = new QComboBox;
    renk->addItems({QStringLiteral("Renkli"), QStringLiteral("Siyah-beyaz")});
    form->addRow(QStringLiteral("Kâğıt"), kagit);
    form->addRow(QStringLiteral("Renk"), renk);
    ac = new QCheckBox(QStringLiteral("Yazınca PDF'i aç"), this);
    ac->setChecked(true);
    if (yazici) ac->hide();  // printing ignores it; the options still carry it
    else form->addRow(QString(), ac);
    ana->addLayout(form);

    ozet = new QLabel;
    ana->addWidget(ozet);
    auto* kutu = new QDialogButtonBox;
    tamam = kutu->addButton(yazici ? QStringLiteral("Yazdır…") : QStringLiteral("PDF'e yaz…"),
                            QDialogButtonBox::AcceptRole);
    kutu->addButton(QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole);
    connect(kutu, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(kutu, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ana->addWidget(kutu);
    ozet_yaz();
}

QList<QVariant> CiktiPenceresi::_secili(const QListWidget* liste) {
    QList<QVariant> l;
    for (int i = 0; i < liste->count(); ++i)
        if (liste->item(i)->checkState() == Qt::Checked) l << liste->item(i)->data(Qt::UserRole);
    return l;
}

CiktiSecenekleri CiktiPenceresi::secenekler() const {
    CiktiSecenekleri s;
    s.sayfalar.emplace();
    for (const QVariant& v : _secili(sayfa_listesi)) s.sayfalar->push_back(v.toLongLong());
    s.kapak = kapak->isChecked();
    s.icindekiler = icindekiler->isChecked();
    s.listeler_.clear();
    for (const QVariant& v : _secili(liste_listesi)) s.listeler_ << v.toString();
    s.kagit = kagit->currentData().toString();
    s.tek_renk = renk->currentIndex() == 1;
    s.ac = ac->isChecked();
    s.tablolar = tablolar;
    return s;
}

void CiktiPenceresi::ozet_yaz() {
    const CiktiSecenekleri s = secenekler();
    try {
        const Plan p = plan(proje, s.sayfalar, s.kapak, s.icindekiler, s.listeler_, tablolar);
        ozet->setText(QStringLiteral("Toplam %1 sayfa").arg(p.ogeler.size()));
        tamam->setEnabled(true);
    } catch (const YazdirHatasi& e) {
        ozet->setText(QString::fromUtf8(e.what()));
        tamam->setEnabled(false);
    }
}

void CiktiPenceresi::_hepsi(bool durum) {
    for (int i = 0; i < sayfa_listesi->count(); ++i)
        sayfa_listesi->item(i)->setCheckState(durum ? Qt::Checked : Qt::Unchecked);
}

void CiktiPenceresi::_yalniz(std::optional<std::int64_t> no) {
    for (int i = 0; i < sayfa_listesi->count(); ++i) {
        QListWidgetItem* s = sayfa_listesi->item(i);
        s->setCheckState(no && s->data(Qt::UserRole).toLongLong() == *no ? Qt::Checked : Qt::Unchecked);
    }
}

}  // namespace dv::yazdir
