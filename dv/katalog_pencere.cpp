// Catalogue window: list, type filter, search and the choice of one record.
#include "dv/katalog_pencere.h"

#include "dv/ureticiler.h"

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
    gosterilen = katalog.ara(ara->text(), tur.isEmpty() ? std::nullopt : std::optional<QString>(tur));
    tablo->setRowCount(int(gosterilen.size()));
    QFont kalin = tablo->font();
    kalin.setBold(true);
    for (int i = 0; i < tablo->rowCount(); ++i) {
        const Deger& k = *gosterilen[std::size_t(i)];
        const QString uretici = metin(k, "uretici");
        const QStringList hucreler{uretici, metin(k, "siparis_no"), metin(k, "tanim"),
                                   katalog::tur_etiketi(metin(k, "tur").toStdString())};
        for (int j = 0; j < hucreler.size(); ++j) {
            auto* h = new QTableWidgetItem(hucreler[j]);
            if (j == 0) {
                // Domestic makers in bold, the register's line as the tip.
                h->setToolTip(ureticiler::etiket(uretici));
                if (ureticiler::yerli_mi(uretici)) h->setFont(kalin);
            }
            tablo->setItem(i, j, h);
        }
    }
    if (!ilk_boyut) {
        tablo->resizeColumnsToContents();
        ilk_boyut = true;
    }
    // The first row is chosen, so Enter picks what the search found.
    if (tablo->rowCount() > 0) tablo->selectRow(0);
    else tablo->clearSelection();
}

void KatalogPenceresi::sec_ve_kapat() {
    const auto satirlar = tablo->selectionModel()->selectedRows();
    if (satirlar.isEmpty() || std::size_t(satirlar.front().row()) >= gosterilen.size()) return;
    secilen = *gosterilen[std::size_t(satirlar.front().row())];
    accept();
}

}  // namespace dv::katalog_pencere
