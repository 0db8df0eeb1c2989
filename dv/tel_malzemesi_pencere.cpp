// Wire-material window: combinations table, assignments, company defaults
// and the take-off settings.
#include "dv/tel_malzemesi_pencere.h"

#include "dv/katalog_pencere.h"
#include "dv/metraj.h"
#include "dv/pencere.h"
#include "dv/urun.h"
#include "tesmar_ortak/sayi.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

namespace dv::tel_malzemesi_pencere {

namespace {

QString s(const char* m) { return QString::fromUtf8(m); }
QString metin(const Deger& d, const char* a) { return QString::fromStdString(model::metin_uyesi(d, a)); }

// %g with six significant digits and a decimal comma (10, 150, 0,5).
QString g_virgul(double x) { return QString::fromStdString(tesmar_ortak::sayi::virgullu(tesmar_ortak::sayi::g(x))); }

bool kod_sirasi_once(const QString& a, const QString& b) { return model::kod_sirasi(a, b); }

}  // namespace

QStringList SUTUNLAR() {
    return {s("Tel / hortum"), s("Tel sayısı"), s("Metre (kesim paylı)"), s("Malzeme"), s("Firma varsayılanı")};
}

const std::vector<std::pair<QString, QString>>& AYAR_ADLARI() {
    static const std::vector<std::pair<QString, QString>> t{
        {s("kesim_payi"), s("Kesim payı (%)")},
        {s("uc_payi_mm"), s("Uç payı, iki uç (mm, her uca)")},
        {s("mentese_payi_m"), s("Menteşe payı (m, kapak bağlantısında)")},
    };
    return t;
}

std::vector<std::pair<QString, std::int64_t>> birlesimler(const Proje& proje) {
    std::vector<std::pair<QString, std::int64_t>> sonuc;
    QHash<QString, std::size_t> yer;
    for (const auto& [k, t] : proje.teller) {
        if (!metin(t, "kablo").isEmpty()) continue;  // a core of a multi-core cable
        const QString tur = metin(t, "tur");
        if (tur == u"kablo" && katalog::cok_damarli_mi(metin(t, "kesit"))) continue;
        const QString a = katalog::tel_anahtari(tur, metin(t, "kesit"), metin(t, "renk"), metin(t, "cap"));
        if (a.isEmpty()) continue;
        if (auto it = yer.constFind(a); it != yer.cend()) {
            ++sonuc[*it].second;
        } else {
            yer.insert(a, sonuc.size());
            sonuc.emplace_back(a, 1);
        }
    }
    return sonuc;
}

TelMalzemesiPenceresi::TelMalzemesiPenceresi(pencere::AnaPencere* ana_, bool sessiz_)
    : QDialog(ana_), ana(ana_), sessiz(sessiz_) {
    setWindowTitle(QString::fromUtf8(AD) + s(" — tel malzemesi ve metraj"));
    auto* kutu = new QVBoxLayout(this);
    auto* bilgi = new QLabel(s(
        "Her tel birleşimine (kesit + renk) ve hortuma (çap) katalogdan malzeme atayın. Atama projeye yazılır ve firmanın "
        "varsayılanı olur: başka projede \"Firma varsayılanlarını uygula\" ile bir kerede dolar. Çok damarlı kablonun "
        "malzemesi ve uzunluğu kablonun özelliklerinde. Metre parça listesine kesim paylı girer: pano içi pano "
        "yerleşiminden kestirilir, sahaya giden tel ve hortumda uzunluğu telin özelliklerinde girin."));
    bilgi->setWordWrap(true);
    kutu->addWidget(bilgi);

    tablo = new QTableWidget(0, 5);
    tablo->setHorizontalHeaderLabels(SUTUNLAR());
    tablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tablo->setSelectionBehavior(QAbstractItemView::SelectRows);
    tablo->setSelectionMode(QAbstractItemView::SingleSelection);
    tablo->verticalHeader()->hide();
    tablo->horizontalHeader()->setStretchLastSection(true);
    kutu->addWidget(tablo, 1);
    connect(tablo, &QTableWidget::cellDoubleClicked, this, [this](int, int) { sec(); });

    auto* satir = new QHBoxLayout;
    const struct {
        const char* ad;
        const char* ipucu;
        std::function<void()> islev;
    } dugmeler[] = {
        {"Katalogdan seç…", "Seçili birleşime firma kataloğundan tel / hortum kaydı", [this] { sec(); }},
        {"Firma varsayılanlarını uygula", "Atanmamış birleşimlere firmanın daha önce atadığı malzemeyi yazar",
         [this] { varsayilanlari_uygula(); }},
        {"Atamayı kaldır", "Seçili birleşimin bu projedeki atamasını kaldırır", [this] { kaldir(); }},
    };
    for (const auto& d : dugmeler) {
        auto* b = new QPushButton(s(d.ad));
        b->setToolTip(s(d.ipucu));
        connect(b, &QPushButton::clicked, this, d.islev);
        satir->addWidget(b);
        degistiren.push_back(b);
    }
    satir->addStretch(1);
    kutu->addLayout(satir);

    auto* grup = new QGroupBox(s("Metraj ayarları (bu proje)"));
    auto* form = new QFormLayout(grup);
    const Deger etkin = metraj::ayarlar(proje());
    for (const auto& [anahtar, etiket] : AYAR_ADLARI()) {
        const auto it = etkin.find(anahtar.toStdString());
        auto* alan = new QLineEdit(it != etkin.end() && it->is_number() ? g_virgul(it->get<double>()) : QString());
        ayar_alanlari.insert(anahtar, alan);
        form->addRow(etiket, alan);
    }
    auto* uygula = new QPushButton(s("Ayarları uygula"));
    connect(uygula, &QPushButton::clicked, this, [this] { ayar_uygula(); });
    degistiren.push_back(uygula);
    form->addRow(QString(), uygula);
    kutu->addWidget(grup);

    durum = new QLabel;
    durum->setWordWrap(true);
    kutu->addWidget(durum);
    auto* kapat = new QDialogButtonBox(QDialogButtonBox::Close);
    kapat->button(QDialogButtonBox::Close)->setText(s("Kapat"));
    connect(kapat, &QDialogButtonBox::rejected, this, &QDialog::reject);
    kutu->addWidget(kapat);
    resize(980, 560);
    yenile();
}

Proje& TelMalzemesiPenceresi::proje() const { return ana->proje(); }
katalog::Katalog& TelMalzemesiPenceresi::katalog() const { return ana->_katalog(); }

int TelMalzemesiPenceresi::yenile() {
    const auto sayilar = birlesimler(proje());
    const Deger ozet = metraj::ozet(proje());
    const Deger* teller = ozet.contains("teller") ? &ozet["teller"] : nullptr;
    const katalog::Katalog& k = katalog();
    std::vector<std::pair<QString, std::int64_t>> sira = sayilar;
    std::stable_sort(sira.begin(), sira.end(), [](const auto& a, const auto& b) {
        const bool ha = a.first.startsWith(u"hortum"), hb = b.first.startsWith(u"hortum");
        if (ha != hb) return !ha;
        return kod_sirasi_once(katalog::tel_etiketi(a.first), katalog::tel_etiketi(b.first));
    });
    anahtarlar.clear();
    tablo->setRowCount(static_cast<int>(sira.size()));
    int varsayilani_olan = 0;
    for (int i = 0; i < static_cast<int>(sira.size()); ++i) {
        const auto& [a, n] = sira[static_cast<std::size_t>(i)];
        anahtarlar << a;
        const std::string a8 = a.toStdString();
        QString metre = QStringLiteral("—");
        if (teller && teller->contains(a8) && !(*teller)[a8].empty()) {
            const Deger& e = (*teller)[a8];
            metre = QString::fromStdString(tesmar_ortak::sayi::virgullu(tesmar_ortak::sayi::sabit(e.value("toplam", 0.0), 1)));
            if (const auto eksik = e.value("eksik", std::int64_t{0})) metre += s(" (+%1 bağlantı uzunluksuz)").arg(eksik);
        }
        QString malzeme = s("atanmadı");
        const bool atanmis = proje().tel_malzemesi.is_object() && proje().tel_malzemesi.contains(a8) &&
                             !proje().tel_malzemesi[a8].empty();
        if (atanmis) {
            QStringList p;
            for (const char* alan : {"tanim", "uretici", "siparis_no"})
                if (const QString v = metin(proje().tel_malzemesi[a8], alan); !v.isEmpty()) p << v;
            malzeme = p.join(s(" · "));
        }
        QString varsayilan;
        if (k.tel_eslemesi.contains(a8)) {
            QStringList p;
            for (const char* alan : {"uretici", "siparis_no"})
                if (const QString v = metin(k.tel_eslemesi[a8], alan); !v.isEmpty()) p << v;
            varsayilan = p.join(u' ');
            if (!proje().tel_malzemesi.is_object() || !proje().tel_malzemesi.contains(a8)) ++varsayilani_olan;
        }
        const QString hucreler[] = {katalog::tel_etiketi(a), QString::number(n), metre, malzeme, varsayilan};
        for (int c = 0; c < 5; ++c) tablo->setItem(i, c, new QTableWidgetItem(hucreler[c]));
    }
    tablo->resizeColumnsToContents();
    if (!anahtarlar.isEmpty() && tablo->selectedItems().isEmpty()) tablo->selectRow(0);
    degistiren[1]->setText(s("Firma varsayılanlarını uygula (%1)").arg(varsayilani_olan));
    return static_cast<int>(anahtarlar.size());
}

std::optional<QString> TelMalzemesiPenceresi::secili() const {
    const int satir = tablo->selectedItems().isEmpty() ? -1 : tablo->currentRow();
    if (satir < 0 || satir >= anahtarlar.size()) return std::nullopt;
    return anahtarlar[satir];
}

void TelMalzemesiPenceresi::_ileti(const QString& metin_, bool uyari) {
    son_ileti = metin_;
    durum->setText(metin_);
    if (sessiz) return;
    if (uyari) QMessageBox::warning(this, QString::fromUtf8(AD), metin_);
    else QMessageBox::information(this, QString::fromUtf8(AD), metin_);
}

std::optional<bool> TelMalzemesiPenceresi::ayar_uygula(const model::Alanlar& degerler) {
    model::Alanlar degerler_ = degerler;
    if (degerler_.empty())
        for (const auto& [anahtar, etiket] : AYAR_ADLARI()) degerler_.emplace_back(anahtar, Deger(ayar_alanlari[anahtar]->text().toStdString()));
    for (auto& [anahtar, d] : degerler_) {
        if (d.is_string()) d = QString::fromStdString(d.get<std::string>()).trimmed().replace(u',', u'.').toStdString();
        if (d.is_null() || (d.is_string() && d.get<std::string>().empty()))
            for (const model::MetrajAyari& m : model::METRAJ_AYARLARI)
                if (anahtar.toStdString() == m.anahtar) d = m.varsayilan;
    }
    try {
        proje().metraj_ayari(degerler_);
    } catch (const model::ModelHatasi& e) {
        _ileti(s("Yapılamadı: ") + QString::fromUtf8(e.what()), true);
        return std::nullopt;
    }
    ana->degisti();
    yenile();
    durum->setText(s("Metraj ayarları uygulandı"));
    return true;
}

std::optional<bool> TelMalzemesiPenceresi::sec(const std::optional<QString>& anahtar_, const std::optional<Deger>& kayit) {
    const std::optional<QString> anahtar = anahtar_ && !anahtar_->isEmpty() ? anahtar_ : secili();
    if (!anahtar) return std::nullopt;
    if (kayit) return _ata({{*anahtar, *kayit}});
    const QString tur = anahtar->startsWith(u"hortum") ? s("hortum") : s("iletken");
    auto* w = ana->katalog_penceresi(true, tur);
    const auto oneriler = w->katalog.tel_onerileri(*anahtar);
    QString metin_ = katalog::tel_etiketi(*anahtar) + s(" için katalogda kesiti / çapı tutan %1 kayıt var").arg(oneriler.size());
    if (!oneriler.empty()) {
        QStringList nolar;
        for (std::size_t i = 0; i < oneriler.size() && i < 6; ++i) nolar << metin(*oneriler[i], "siparis_no");
        metin_ += s(": ") + nolar.join(s(", "));
    } else {
        metin_ += s(" — kaydı Excel / CSV'den ya da elle ekleyin (tür: Tel / kablo, Hortum)");
    }
    w->durum->setText(metin_);
    if (oneriler.size() == 1) w->ara->setText(metin(*oneriler[0], "siparis_no"));
    else if (oneriler.size() > 1) w->ara->setText(QString());
    const int sonuc = sessiz ? QDialog::Rejected : w->exec();  // a silent window never waits on a dialog
    ana->katalog = w->katalog;
    const std::optional<Deger> secilen = w->secilen;
    w->deleteLater();
    if (sonuc != QDialog::Accepted || !secilen) return std::nullopt;
    return _ata({{*anahtar, *secilen}});
}

std::optional<bool> TelMalzemesiPenceresi::_ata(const std::vector<std::pair<QString, Deger>>& atamalar, bool firma) {
    try {
        proje().islem(s("Tel malzemesi"), [&] {
            for (const auto& [a, k] : atamalar) proje().tel_malzemesi_ata(a, k);
        });
    } catch (const model::ModelHatasi& e) {
        _ileti(s("Yapılamadı: ") + QString::fromUtf8(e.what()), true);
        return std::nullopt;
    }
    if (firma) {
        for (const auto& [a, k] : atamalar) katalog().tel_esle(a, metin(k, "uretici"), metin(k, "siparis_no"));
        try {
            katalog().kaydet();
        } catch (const std::exception& e) {
            _ileti(s("Projeye yazıldı; firma kataloğuna yazılamadı: ") + QString::fromUtf8(e.what()), true);
        }
    }
    ana->degisti();
    yenile();
    QStringList etiketler;
    for (std::size_t i = 0; i < atamalar.size() && i < 6; ++i) etiketler << katalog::tel_etiketi(atamalar[i].first);
    durum->setText(s("%1 birleşime malzeme atandı: ").arg(atamalar.size()) + etiketler.join(s(", ")));
    return true;
}

int TelMalzemesiPenceresi::varsayilanlari_uygula() {
    const katalog::Katalog& k = katalog();
    std::vector<std::pair<QString, Deger>> ciftler;
    for (const QString& a : anahtarlar) {
        const std::string a8 = a.toStdString();
        if (proje().tel_malzemesi.is_object() && proje().tel_malzemesi.contains(a8)) continue;
        if (const Deger* kayit = k.tel_kaydi(a)) ciftler.emplace_back(a, *kayit);
    }
    if (ciftler.empty()) {
        _ileti(s("Firma kataloğunda bu projenin atanmamış birleşimleri için varsayılan yok."));
        return 0;
    }
    _ata(ciftler, false);
    return static_cast<int>(ciftler.size());
}

std::optional<bool> TelMalzemesiPenceresi::kaldir(const std::optional<QString>& anahtar_) {
    const std::optional<QString> anahtar = anahtar_ && !anahtar_->isEmpty() ? anahtar_ : secili();
    if (!anahtar) return std::nullopt;
    const std::string a8 = anahtar->toStdString();
    if (!proje().tel_malzemesi.is_object() || !proje().tel_malzemesi.contains(a8)) return std::nullopt;
    try {
        proje().tel_malzemesi_ata(*anahtar, Deger());
    } catch (const model::ModelHatasi& e) {
        _ileti(s("Yapılamadı: ") + QString::fromUtf8(e.what()), true);
        return std::nullopt;
    }
    ana->degisti();
    yenile();
    durum->setText(katalog::tel_etiketi(*anahtar) + s(": bu projedeki atama kaldırıldı (firmanın varsayılanı duruyor)"));
    return true;
}

}  // namespace dv::tel_malzemesi_pencere
