// Catalogue window: list, type filter, search and the choice of one record.
#include "dv/katalog_pencere.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace dv::katalog_pencere {
namespace {

QString metin(const Deger& k, const char* a) {
    auto it = k.find(a);
    if (it == k.end() || it->is_null()) return {};
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

}  // namespace

QStringList ozet_satirlari(const QString& tur, const Deger& degerler) {
    QStringList l;
    for (const auto& [etiket, deger] : katalog::deger_satirlari(tur.toStdString(), degerler))
        l << etiket + QStringLiteral(": ") + deger;
    return l;
}

KatalogPenceresi::KatalogPenceresi(QWidget* ust, katalog::Katalog katalog_, bool sec, bool sessiz_,
                                   const std::optional<QString>& tur)
    : QDialog(ust), katalog(std::move(katalog_)), secim(sec), sessiz(sessiz_) {
    setWindowTitle(QStringLiteral("Firma kataloğu") + (sec ? QStringLiteral(" · malzeme seç") : QString()));
    resize(760, 480);
    auto* lay = new QVBoxLayout(this);
    auto* ust_satir = new QHBoxLayout;
    tur_suzgeci = new QComboBox;
    tur_suzgeci->addItem(QStringLiteral("Bütün türler"), QString());
    for (const katalog::Tur& t : katalog::TURLER())
        tur_suzgeci->addItem(QString::fromUtf8(t.etiket.data(), qsizetype(t.etiket.size())),
                             QString::fromUtf8(t.anahtar.data(), qsizetype(t.anahtar.size())));
    if (tur) {
        const int i = tur_suzgeci->findData(*tur);
        if (i >= 0) tur_suzgeci->setCurrentIndex(i);
    }
    ara = new QLineEdit;
    ara->setPlaceholderText(QStringLiteral("Ara: sipariş no, üretici, tanım"));
    ara->setClearButtonEnabled(true);
    ust_satir->addWidget(new QLabel(QStringLiteral("Tür")));
    ust_satir->addWidget(tur_suzgeci);
    ust_satir->addWidget(ara, 1);
    lay->addLayout(ust_satir);

    tablo = new QTableWidget(0, 4);
    tablo->setHorizontalHeaderLabels({QStringLiteral("Üretici"), QStringLiteral("Sipariş no"), QStringLiteral("Tanım"),
                                      QStringLiteral("Tür")});
    tablo->setSelectionBehavior(QAbstractItemView::SelectRows);
    tablo->setSelectionMode(QAbstractItemView::SingleSelection);
    tablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tablo->horizontalHeader()->setStretchLastSection(true);
    tablo->verticalHeader()->hide();
    lay->addWidget(tablo, 1);

    const Deger& kayitlar = katalog.kayitlar;
    tablo->setRowCount(kayitlar.is_array() ? int(kayitlar.size()) : 0);
    for (int i = 0; i < tablo->rowCount(); ++i) {
        const Deger& k = kayitlar[std::size_t(i)];
        const QString tur_ = metin(k, "tur");
        const QStringList hucreler{metin(k, "uretici"), metin(k, "siparis_no"), metin(k, "tanim"),
                                   katalog::tur_etiketi(tur_.toStdString())};
        for (int j = 0; j < hucreler.size(); ++j) {
            auto* h = new QTableWidgetItem(hucreler[j]);
            if (j == 0) h->setData(Qt::UserRole, i);
            tablo->setItem(i, j, h);
        }
    }
    tablo->resizeColumnsToContents();

    if (sec) {
        auto* dugmeler = new QDialogButtonBox;
        QPushButton* s = dugmeler->addButton(QStringLiteral("Seç"), QDialogButtonBox::AcceptRole);
        s->setDefault(true);
        dugmeler->addButton(QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole);
        connect(dugmeler, &QDialogButtonBox::accepted, this, [this] { sec_ve_kapat(); });
        connect(dugmeler, &QDialogButtonBox::rejected, this, &QDialog::reject);
        connect(tablo, &QTableWidget::cellDoubleClicked, this, [this] { sec_ve_kapat(); });
        lay->addWidget(dugmeler);
    }
    connect(ara, &QLineEdit::textChanged, this, [this] { suz(); });
    connect(tur_suzgeci, &QComboBox::currentIndexChanged, this, [this] { suz(); });
    suz();
}

void KatalogPenceresi::suz() {
    const QString tur = tur_suzgeci->currentData().toString();
    const QString aranan = katalog::kucuk(ara->text().trimmed());
    int ilk = -1;
    for (int i = 0; i < tablo->rowCount(); ++i) {
        const Deger& k = katalog.kayitlar[std::size_t(tablo->item(i, 0)->data(Qt::UserRole).toInt())];
        bool gorunur = tur.isEmpty() || metin(k, "tur") == tur;
        if (gorunur && !aranan.isEmpty()) {
            const QString hepsi = katalog::kucuk(metin(k, "siparis_no") + u' ' + metin(k, "uretici") + u' ' +
                                                 metin(k, "tanim") + u' ' + metin(k, "seri"));
            gorunur = hepsi.contains(aranan);
        }
        tablo->setRowHidden(i, !gorunur);
        if (gorunur && ilk < 0) ilk = i;
    }
    // The first row left is chosen, so Enter picks what the search found.
    if (ilk >= 0) tablo->selectRow(ilk);
    else tablo->clearSelection();
}

void KatalogPenceresi::sec_ve_kapat() {
    const auto satirlar = tablo->selectionModel()->selectedRows();
    if (satirlar.isEmpty() || tablo->isRowHidden(satirlar.front().row())) return;
    const int i = tablo->item(satirlar.front().row(), 0)->data(Qt::UserRole).toInt();
    secilen = katalog.kayitlar[std::size_t(i)];
    accept();
}

}  // namespace dv::katalog_pencere
