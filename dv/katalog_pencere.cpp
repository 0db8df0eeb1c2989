// Catalogue window, record dialog, maker register window and value lines.
#include "dv/katalog_pencere.h"

#include "dv/gunluk.h"
#include "dv/ice_aktar.h"
#include "dv/urun.h"
#include "dv/ureticiler.h"
#include "tesmar_ortak/sayi.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <set>

namespace dv::katalog_pencere {

const QStringList SUTUNLAR{QStringLiteral("Üretici"), QStringLiteral("Sipariş no"), QStringLiteral("Tür"),
                           QStringLiteral("Tanım"),   QStringLiteral("Fiyat"),      QStringLiteral("Kaynak")};
const QStringList SICIL_SUTUNLARI{QStringLiteral("Üretici"),     QStringLiteral("Menşe"),
                                  QStringLiteral("Yer / Türkiye'de"), QStringLiteral("Kategoriler"),
                                  QStringLiteral("Site"),        QStringLiteral("Not")};

namespace {

QString qs(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
std::string ss(const QString& s) { return s.toStdString(); }
QString ad() { return QString::fromUtf8(dv::AD); }

QString metin(const Deger& k, const char* a) {
    auto it = k.find(a);
    if (it == k.end() || it->is_null()) return {};
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

// General notation, six significant digits, decimal comma.
QString g6(double x) { return QString::fromStdString(tesmar_ortak::sayi::virgullu(tesmar_ortak::sayi::g(x, 6))); }
QString fiyat_metni(double x) { return QString::fromStdString(tesmar_ortak::sayi::virgullu(tesmar_ortak::sayi::sabit(x, 2))); }

// A stored value as the text of an input field.
QString alan_metni(const Deger& d) {
    if (d.is_null()) return {};
    if (d.is_number_float()) return g6(d.get<double>());
    if (d.is_string()) return QString::fromStdString(d.get<std::string>());
    return QString::fromStdString(d.dump());
}

QString html(const QString& s) { return s.toHtmlEscaped(); }



// A price with two decimals, digits grouped by three with a blank, decimal comma.
QString fiyat_hucresi(double x) {
    QString t = QString::fromStdString(tesmar_ortak::sayi::sabit(x, 2));
    const bool eksi = t.startsWith(u'-');
    if (eksi) t.remove(0, 1);
    const qsizetype nokta = t.indexOf(u'.');
    QString tam = nokta < 0 ? t : t.left(nokta);
    const QString kesir = nokta < 0 ? QString() : t.mid(nokta + 1);
    for (qsizetype i = tam.size() - 3; i > 0; i -= 3) tam.insert(i, u' ');
    return (eksi ? QStringLiteral("-") : QString()) + tam + (kesir.isEmpty() ? QString() : u',' + kesir);
}

// Two paths name one file, compared as the platform compares them.
bool ayni_dosya(const QString& a, const QString& b) {
    const QString x = QDir::cleanPath(QFileInfo(a).absoluteFilePath());
    const QString y = QDir::cleanPath(QFileInfo(b).absoluteFilePath());
#ifdef Q_OS_WIN
    return x.compare(y, Qt::CaseInsensitive) == 0;
#else
    return x == y;
#endif
}

// Record of a key as a copy, or none.
std::optional<Deger> kayit_kopyasi(const katalog::Katalog& k, const std::optional<Anahtar>& a) {
    if (!a) return std::nullopt;
    const Deger* r = k.kayit(*a);
    return r ? std::optional<Deger>(*r) : std::nullopt;
}

}  // namespace

// ---- Value lines --------------------------------------------------------------------------

QStringList ozet_satirlari(const QString& tur, const Deger& degerler) {
    QStringList l;
    for (const auto& [etiket, deger] : katalog::deger_satirlari(ss(tur), degerler)) l << etiket + QStringLiteral(": ") + deger;
    return l;
}

Deger ek_degerler(const QString& tur, const Deger& degerler) {
    Deger ek = Deger::object();
    if (!degerler.is_object()) return ek;
    for (auto it = degerler.begin(); it != degerler.end(); ++it)
        if (!katalog::alan_tanimi(ss(tur), it.key())) ek[it.key()] = it.value();
    return ek;
}

// ---- Maker register window ----------------------------------------------------------------

SicilPenceresi::SicilPenceresi(QWidget* ust) : QDialog(ust) {
    setWindowTitle(ad() + QStringLiteral(" — üretici sicili"));
    auto* lay = new QVBoxLayout(this);
    auto* bilgi = new QLabel(QStringLiteral(
        "Katalogda ve malzeme seçerken önce <b>yerli üreticiler</b>, sonra Türkiye'de kolay bulunan yabancılar gelir. "
        "Sicilde yalnız firma bilgisi var; ürün verisi sizin içe aktardığınız dosyalardan gelir — izin veren üreticilerin "
        "ürün listesi programla hazır gelir (katalogda \"Üretici verisi\"). Yerlilik üreticinin kendi sözüne ve fuar / "
        "sanayi kayıtlarına dayanır (10. ölçüm, 07.11.2026)."));
    bilgi->setWordWrap(true);
    lay->addWidget(bilgi);

    std::vector<const ureticiler::Uretici*> sira;
    for (const ureticiler::Uretici& r : ureticiler::URETICILER()) sira.push_back(&r);
    std::stable_sort(sira.begin(), sira.end(), [](const ureticiler::Uretici* a, const ureticiler::Uretici* b) {
        if (a->yerli != b->yerli) return a->yerli;
        // Plain code-point order, not a Turkish collation.
        return ureticiler::_sade(a->ad) < ureticiler::_sade(b->ad);
    });
    tablo = new QTableWidget(int(sira.size()), int(SICIL_SUTUNLARI.size()));
    tablo->setHorizontalHeaderLabels(SICIL_SUTUNLARI);
    tablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tablo->verticalHeader()->hide();
    tablo->setAlternatingRowColors(true);
    for (int i = 0; i < int(sira.size()); ++i) {
        const ureticiler::Uretici& r = *sira[std::size_t(i)];
        const QStringList hucreler{r.ad, r.yerli ? QStringLiteral("Yerli") : QStringLiteral("Yabancı"),
                                   r.yerli ? r.yer : r.turkiye, r.kategoriler.join(QStringLiteral(", ")), r.site, r.not_};
        for (int j = 0; j < hucreler.size(); ++j) tablo->setItem(i, j, new QTableWidgetItem(hucreler[j]));
    }
    tablo->resizeColumnsToContents();
    if (tablo->columnWidth(3) > 420) tablo->setColumnWidth(3, 420);
    tablo->horizontalHeader()->setStretchLastSection(true);
    lay->addWidget(tablo, 1);
    auto* kutu = new QDialogButtonBox(QDialogButtonBox::Close);
    kutu->button(QDialogButtonBox::Close)->setText(QStringLiteral("Kapat"));
    connect(kutu, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(kutu);
    resize(1100, 620);
}

// ---- Record dialog ------------------------------------------------------------------------

KayitPenceresi::KayitPenceresi(QWidget* ust, const std::optional<Deger>& kayit_) : QDialog(ust) {
    setWindowTitle(QStringLiteral("Katalog kaydı"));
    kayit = katalog::yeni_kayit();
    if (kayit_ && kayit_->is_object())
        for (auto it = kayit_->begin(); it != kayit_->end(); ++it) kayit[it.key()] = it.value();
    if (!kayit["degerler"].is_object()) kayit["degerler"] = Deger::object();

    auto* lay = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    auto alan = [&](const char* etiket, const QString& deger) {
        auto* e = new QLineEdit(deger);
        form->addRow(QString::fromUtf8(etiket), e);
        return e;
    };
    uretici = alan("Üretici", metin(kayit, "uretici"));
    siparis = alan("Sipariş no", metin(kayit, "siparis_no"));
    tur = new QComboBox;
    for (const katalog::Tur& t : katalog::TURLER()) tur->addItem(qs(t.etiket), qs(t.anahtar));
    tur->setCurrentIndex(std::max(0, tur->findData(metin(kayit, "tur"))));
    form->addRow(QStringLiteral("Tür"), tur);
    tanim = alan("Tanım", metin(kayit, "tanim"));
    seri = alan("Seri", metin(kayit, "seri"));
    const Deger& f = kayit["fiyat"];
    fiyat = alan("Fiyat", f.is_number() ? fiyat_metni(f.get<double>()) : QString());
    para = alan("Para birimi", metin(kayit, "para"));
    notlar = alan("Not", metin(kayit, "not"));
    lay->addLayout(form);
    lay->addWidget(new QLabel(QStringLiteral("<b>Değerler</b> (birim alanda sabit; Türkçe yazım: 0,6)")));
    auto* kaydir = new QScrollArea;
    kaydir->setWidgetResizable(true);
    deger_kutu = new QWidget;
    deger_form = new QFormLayout(deger_kutu);
    kaydir->setWidget(deger_kutu);
    lay->addWidget(kaydir, 1);
    ek_yazisi = new QLabel;
    ek_yazisi->setWordWrap(true);
    uyari = new QLabel;
    uyari->setTextFormat(Qt::PlainText);
    uyari->setWordWrap(true);
    uyari->setStyleSheet(QStringLiteral("color: #b05000"));
    lay->addWidget(ek_yazisi);
    lay->addWidget(uyari);
    auto* kutu = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    kutu->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Kaydet"));
    kutu->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Vazgeç"));
    connect(kutu, &QDialogButtonBox::accepted, this, [this] { kabul(); });
    connect(kutu, &QDialogButtonBox::rejected, this, &QDialog::reject);
    lay->addWidget(kutu);
    deger_alanlari.clear();
    connect(tur, &QComboBox::currentIndexChanged, this, [this] { _alanlari_kur(); });
    _alanlari_kur();
    resize(560, 640);
}

void KayitPenceresi::_alanlari_kur() {
    std::map<QString, QString> yazilan;
    for (const auto& [k, e] : deger_alanlari) yazilan[k] = e->text();
    while (deger_form->rowCount() > 0) deger_form->removeRow(0);
    deger_alanlari.clear();
    const QString t = tur->currentData().toString();
    auto* tamamla = new QCompleter(ureticiler::oneriler(t), this);
    tamamla->setCaseSensitivity(Qt::CaseInsensitive);
    tamamla->setFilterMode(Qt::MatchContains);
    uretici->setCompleter(tamamla);
    const Deger& degerler = kayit["degerler"];
    for (const katalog::Alan& a : katalog::alanlar(ss(t))) {
        const QString k = qs(a.anahtar);
        QString s;
        if (auto it = yazilan.find(k); it != yazilan.end()) s = it->second;
        else if (auto d = degerler.find(std::string(a.anahtar)); d != degerler.end()) s = alan_metni(*d);
        const QString etiket = qs(a.etiket) + (a.birim.empty() ? QString() : QStringLiteral(" [") + qs(a.birim) + u']');
        auto* e = new QLineEdit(s);
        deger_form->addRow(etiket, e);
        deger_alanlari.emplace_back(k, e);
    }
    const Deger ek = _ek(t);
    ek_yazisi->setVisible(!ek.empty());
    QStringList parcalar;
    for (const auto& [n, v] : katalog::deger_satirlari(ss(t), ek)) parcalar << html(n) + u' ' + html(v);
    ek_yazisi->setText(ek.empty() ? QString()
                                  : QStringLiteral("<small>Ek değerler (korunur): ") + parcalar.join(QStringLiteral(", ")) +
                                        QStringLiteral("</small>"));
}

Deger KayitPenceresi::_ek(const QString& t) const {
    const Deger ilk = ek_degerler(metin(kayit, "tur"), kayit["degerler"]);
    Deger ek = Deger::object();
    for (auto it = ilk.begin(); it != ilk.end(); ++it)
        if (!katalog::alan_tanimi(ss(t), it.key())) ek[it.key()] = it.value();
    return ek;
}

std::pair<Deger, QStringList> KayitPenceresi::topla() const {
    Deger k = kayit;
    QStringList hatalar;
    k["uretici"] = ss(uretici->text().trimmed());
    k["siparis_no"] = ss(siparis->text().trimmed());
    k["tanim"] = ss(tanim->text().trimmed());
    k["seri"] = ss(seri->text().trimmed());
    k["para"] = ss(para->text().trimmed());
    k["not"] = ss(notlar->text().trimmed());
    const QString t = tur->currentData().toString();
    k["tur"] = ss(t);
    k["fiyat"] = nullptr;
    if (const QString f = fiyat->text().trimmed(); !f.isEmpty()) {
        const auto o = katalog::sayi(f, QStringLiteral("tr"));
        if (o.deger) k["fiyat"] = *o.deger;
        else hatalar << QStringLiteral("Fiyat sayı değil");
    }
    Deger degerler = _ek(t);
    for (const auto& [anahtar, e] : deger_alanlari) {
        const QString s = e->text().trimmed();
        if (s.isEmpty()) continue;
        const katalog::Alan* a = katalog::alan_tanimi(ss(t), ss(anahtar));
        if (!a) continue;
        if (!katalog::sayisal(*a)) {
            degerler[ss(anahtar)] = ss(s);
            continue;
        }
        const auto o = katalog::sayi(s, QStringLiteral("tr"));
        if (!o.deger) {
            hatalar << qs(a->etiket) + QStringLiteral(": '") + s + QStringLiteral("' sayı değil");
            continue;
        }
        if (a->birim == "adet" && std::isfinite(*o.deger) && std::fabs(*o.deger) < 9.0e18)
            degerler[ss(anahtar)] = std::int64_t(std::trunc(*o.deger));
        else degerler[ss(anahtar)] = *o.deger;
    }
    k["degerler"] = degerler;
    if (siparis->text().trimmed().isEmpty()) hatalar << QStringLiteral("Sipariş numarası boş olamaz");
    Deger kaynak = k["kaynak"].is_object() ? k["kaynak"] : Deger::object();
    if (metin(kaynak, "alindi").isEmpty()) {
        kaynak["alindi"] = ss(katalog::bugun());
        k["kaynak"] = kaynak;
    }
    return {k, hatalar};
}

void KayitPenceresi::kabul() {
    auto [k, hatalar] = topla();
    if (!hatalar.isEmpty()) {
        uyari->setText(hatalar.join(QStringLiteral("; ")));
        return;
    }
    kayit = std::move(k);
    accept();
}

// ---- Catalogue window ---------------------------------------------------------------------

KatalogPenceresi::KatalogPenceresi(QWidget* ust, katalog::Katalog katalog_, bool sec_, bool sessiz_,
                                   const std::optional<QString>& tur)
    : QDialog(ust), katalog(std::move(katalog_)), sec(sec_), sessiz(sessiz_) {
    setWindowTitle(ad() + QStringLiteral(" — firma kataloğu") + (sec ? QStringLiteral(" · malzeme seç") : QString()));
    auto* lay = new QVBoxLayout(this);

    QString bilgi_metni = QStringLiteral("Katalog sizin indirdiğiniz veri sayfalarından ve listelerden dolar");
    QStringList etiketler = katalog.uretici_etiketleri.values();
    etiketler.removeDuplicates();
    std::sort(etiketler.begin(), etiketler.end());
    if (!etiketler.isEmpty())
        bilgi_metni += QStringLiteral("; izin veren üreticilerin listesi programla hazır gelir (") +
                       etiketler.join(QStringLiteral("; ")) +
                       QStringLiteral(" — değiştirilemez, kendi kataloğunuza kopyalayabilirsiniz)");
    bilgi_metni += QStringLiteral(". Dosya: ");
    auto* bilgi = new QLabel(bilgi_metni);
    bilgi->setTextFormat(Qt::PlainText);
    bilgi->setWordWrap(true);
    yol_yazisi = new QLabel;
    yol_yazisi->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* ust_satir = new QHBoxLayout;
    ust_satir->addWidget(bilgi, 1);
    auto* dosya = new QPushButton(QStringLiteral("Katalog dosyası…"));
    dosya->setToolTip(QStringLiteral("Başka bir katalog dosyası açın ya da yenisini oluşturun (ör. firmanın paylaşılan klasöründe)"));
    connect(dosya, &QPushButton::clicked, this, [this] { dosya_sec(); });
    ust_satir->addWidget(dosya);
    auto* sicil = new QPushButton(QStringLiteral("Üretici sicili…"));
    sicil->setToolTip(QStringLiteral("Yerli üreticiler ve Türkiye'de kolay bulunan yabancılar"));
    connect(sicil, &QPushButton::clicked, this, [this] {
        if (sessiz) return;  // a silent window opens no dialog
        SicilPenceresi p(this);
        p.exec();
    });
    ust_satir->addWidget(sicil);
    lay->addLayout(ust_satir);
    lay->addWidget(yol_yazisi);

    auto* arama = new QHBoxLayout;
    ara = new QLineEdit;
    ara->setPlaceholderText(QStringLiteral("Ara: sipariş no, tanım, üretici, seri… (ör. 3RT2015, kontaktör 24 V)"));
    ara->setClearButtonEnabled(true);
    connect(ara, &QLineEdit::textChanged, this, [this] { yenile(); });
    arama->addWidget(ara, 1);
    tur_suzgeci = new QComboBox;
    tur_suzgeci->addItem(QStringLiteral("Bütün türler"), QVariant());
    for (const katalog::Tur& t : katalog::TURLER()) tur_suzgeci->addItem(qs(t.etiket), qs(t.anahtar));
    if (tur && !tur->isEmpty()) tur_suzgeci->setCurrentIndex(std::max(0, tur_suzgeci->findData(*tur)));
    connect(tur_suzgeci, &QComboBox::currentIndexChanged, this, [this] { yenile(); });
    arama->addWidget(tur_suzgeci);
    yerli = new QCheckBox(QStringLiteral("Yalnız yerli üreticiler"));
    yerli->setToolTip(QStringLiteral("Liste her zaman önce yerli üreticileri, sonra Türkiye'de kolay bulunan yabancıları "
                                     "gösterir (üretici sicili: Katalog ▸ Üretici sicili)"));
    connect(yerli, &QCheckBox::toggled, this, [this] { yenile(); });
    arama->addWidget(yerli);
    lay->addLayout(arama);

    tablo = new QTableWidget(0, int(SUTUNLAR.size()));
    tablo->setHorizontalHeaderLabels(SUTUNLAR);
    tablo->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tablo->setSelectionBehavior(QAbstractItemView::SelectRows);
    tablo->setSelectionMode(QAbstractItemView::SingleSelection);
    tablo->verticalHeader()->hide();
    tablo->setAlternatingRowColors(true);
    tablo->horizontalHeader()->setStretchLastSection(true);
    connect(tablo, &QTableWidget::itemSelectionChanged, this, [this] { _ayrinti(); });
    connect(tablo, &QTableWidget::cellDoubleClicked, this, [this] {
        if (sec) sec_ve_kapat();
        else duzenle();
    });
    ayrinti = new QLabel;
    ayrinti->setWordWrap(true);
    ayrinti->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    ayrinti->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* kaydir = new QScrollArea;
    kaydir->setWidgetResizable(true);
    kaydir->setWidget(ayrinti);
    auto* bol = new QSplitter(Qt::Horizontal);
    bol->addWidget(tablo);
    bol->addWidget(kaydir);
    bol->setSizes({700, 330});
    lay->addWidget(bol, 1);

    auto* alt = new QHBoxLayout;
    auto dugme = [&](const char* yazi, const char* ipucu, auto islev) {
        auto* b = new QPushButton(QString::fromUtf8(yazi));
        if (ipucu) b->setToolTip(QString::fromUtf8(ipucu));
        connect(b, &QPushButton::clicked, this, islev);
        alt->addWidget(b);
    };
    dugme("Veri sayfasından (PDF)…", "Üreticinin sitesinden indirdiğiniz veri sayfası (birden çok dosya seçilebilir)",
          [this] { pdf_sec(); });
    dugme("Excel / CSV'den…", "Malzeme ya da fiyat listesi; sütunlar başlıktan tanınır", [this] { tablo_sec(); });
    dugme("Başka katalogdan…",
          "Başka bir firma kataloğu dosyasının kayıtlarını bu kataloğa katın (ör. DOVRA norm paketi, iş arkadaşınızın kataloğu)",
          [this] { katalog_sec_birlestir(); });
    dugme("Yeni kayıt…", "Elle kayıt", [this] { yeni(); });
    dugme("Düzenle…", nullptr, [this] { duzenle(); });
    dugme("Sil", nullptr, [this] { sil(true); });
    dugme("Kendi kataloğuma kopyala",
          "Programla gelen üretici kaydını kendi kataloğunuza alın (değer eklemek, düzeltmek için)", [this] { kopyala(); });
    alt->addStretch(1);
    if (sec) {
        sec_dugmesi = new QPushButton(QStringLiteral("Seç"));
        sec_dugmesi->setDefault(true);
        connect(sec_dugmesi, &QPushButton::clicked, this, [this] { sec_ve_kapat(); });
        alt->addWidget(sec_dugmesi);
    }
    auto* kapat = new QPushButton(sec ? QStringLiteral("Vazgeç") : QStringLiteral("Kapat"));
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    alt->addWidget(kapat);
    lay->addLayout(alt);
    durum = new QLabel;
    durum->setTextFormat(Qt::PlainText);
    durum->setWordWrap(true);
    lay->addWidget(durum);
    resize(1100, 640);
    yenile();
}

int KatalogPenceresi::yenile() {
    // Ready-made records: maker-layer keys the user has not overridden.
    int hazir = 0;
    for (const auto& o : katalog.uretici)
        if (!katalog.kayitlar.icerir(o.anahtar)) ++hazir;
    yol_yazisi->setText(QStringLiteral("<small>") + html(katalog.yol.value_or(QString())) + QStringLiteral(" · ") +
                        QString::number(katalog.kayitlar.size()) + QStringLiteral(" kayıt") +
                        (hazir ? QStringLiteral(" · programla gelen üretici verisi ") + QString::number(hazir) +
                                     QStringLiteral(" kayıt")
                               : QString()) +
                        QStringLiteral("</small>"));
    const std::optional<Anahtar> once = secili();
    const QVariant t = tur_suzgeci->currentData();
    const std::vector<const Deger*> bulunan =
        katalog.ara(ara->text(), t.isValid() ? std::optional<QString>(t.toString()) : std::nullopt, yerli->isChecked());
    const QSignalBlocker kilit(tablo);
    tablo->clearContents();
    tablo->setRowCount(int(bulunan.size()));
    _anahtarlar.clear();
    for (int i = 0; i < int(bulunan.size()); ++i) {
        const Deger& r = *bulunan[std::size_t(i)];
        const auto f = r.find("fiyat");
        QString fiyat_yazisi;
        if (f != r.end() && f->is_number()) {
            fiyat_yazisi = fiyat_hucresi(f->get<double>());
            if (const QString para = metin(r, "para"); !para.isEmpty()) fiyat_yazisi += u' ' + para;
        }
        const Anahtar a = katalog::anahtar(r.value("uretici", Deger("")), r.value("siparis_no", Deger("")));
        QString kaynak = katalog.etiket(a);
        if (kaynak.isEmpty())
            if (const auto k = r.find("kaynak"); k != r.end() && k->is_object()) kaynak = metin(*k, "dosya");
        const QString uretici = metin(r, "uretici");
        const QStringList hucreler{uretici, metin(r, "siparis_no"), katalog::tur_etiketi(ss(metin(r, "tur"))),
                                   metin(r, "tanim"), fiyat_yazisi, kaynak};
        for (int j = 0; j < hucreler.size(); ++j) {
            auto* h = new QTableWidgetItem(hucreler[j]);
            h->setFlags(h->flags() & ~Qt::ItemIsEditable);
            if (j == 0) {
                // Domestic makers in bold, the register's line as the tip.
                if (const QString e = ureticiler::etiket(uretici); !e.isEmpty()) {
                    h->setToolTip(e);
                    if (ureticiler::yerli_mi(uretici)) {
                        QFont yazi = h->font();
                        yazi.setBold(true);
                        h->setFont(yazi);
                    }
                }
            }
            tablo->setItem(i, j, h);
        }
        _anahtarlar.push_back(a);
    }
    tablo->resizeColumnsToContents();
    if (tablo->columnWidth(3) > 380) tablo->setColumnWidth(3, 380);
    // Fitting sizes the last column too; let it take the rest of the width again.
    tablo->horizontalHeader()->setStretchLastSection(false);
    tablo->horizontalHeader()->setStretchLastSection(true);
    int satir = bulunan.empty() ? -1 : 0;
    if (once)
        if (auto it = std::find(_anahtarlar.begin(), _anahtarlar.end(), *once); it != _anahtarlar.end())
            satir = int(it - _anahtarlar.begin());
    if (satir >= 0) tablo->selectRow(satir);
    else tablo->clearSelection();
    _ayrinti();
    return tablo->rowCount();
}

std::optional<Anahtar> KatalogPenceresi::secili() const {
    const int satir = tablo->selectedItems().isEmpty() ? -1 : tablo->currentRow();
    if (satir >= 0 && satir < int(_anahtarlar.size())) return _anahtarlar[std::size_t(satir)];
    return std::nullopt;
}

void KatalogPenceresi::_ayrinti() {
    const auto a = secili();
    const Deger* r = a ? katalog.kayit(*a) : nullptr;
    if (!r) {
        ayrinti->setText(!katalog.kayitlar.empty() || !katalog.uretici.empty()
                             ? QStringLiteral("<i>Kayıt seçilmedi.</i>")
                             : QStringLiteral("<i>Katalog boş. Üreticinin sitesinden indirdiğiniz veri sayfasını (PDF) ya "
                                              "da malzeme / fiyat listenizi (Excel, CSV) içe aktarın, başka bir katalog "
                                              "dosyasını katın (ör. DOVRA norm paketi) ya da elle kayıt girin.</i>"));
        return;
    }
    // Imported texts may hold "<" or "&": they are shown as text, never as markup.
    const QString tur = metin(*r, "tur");
    QStringList s;
    s << QStringLiteral("<b>") + html(metin(*r, "uretici")) + u' ' + html(metin(*r, "siparis_no")) + QStringLiteral("</b>");
    s << html(metin(*r, "tanim"));
    const QString seri = metin(*r, "seri");
    s << QStringLiteral("<i>") + html(katalog::tur_etiketi(ss(tur))) +
             (seri.isEmpty() ? QString() : QStringLiteral(" · ") + html(seri)) + QStringLiteral("</i>");
    if (const QString e = ureticiler::etiket(metin(*r, "uretici")); !e.isEmpty())
        s << QStringLiteral("<small>") + html(e) + QStringLiteral("</small>");
    s << QString();
    for (const QString& l : ozet_satirlari(tur, r->value("degerler", Deger::object()))) s << html(l);
    const Deger kaynak = r->contains("kaynak") && (*r)["kaynak"].is_object() ? (*r)["kaynak"] : Deger::object();
    QStringList k;
    if (const QString d = metin(kaynak, "dosya"); !d.isEmpty()) k << d;
    if (const QString d = metin(kaynak, "dil"); !d.isEmpty()) {
        QString dil_adi = d;
        for (const katalog::Dil& l : katalog::DILLER)
            if (!l.kod.empty() && qs(l.kod) == d) dil_adi = qs(l.ad);
        k << dil_adi;
    }
    if (const QString d = metin(kaynak, "tarih"); !d.isEmpty()) k << QStringLiteral("sayfa tarihi ") + katalog::tarih_metni(d);
    if (const QString d = metin(kaynak, "alindi"); !d.isEmpty()) k << QStringLiteral("alındı ") + katalog::tarih_metni(d);
    if (!k.isEmpty()) s << QString() << QStringLiteral("<small>Kaynak: ") + html(k.join(QStringLiteral(", "))) + QStringLiteral("</small>");
    if (const QString n = metin(*r, "not"); !n.isEmpty()) s << QStringLiteral("<small>Not: ") + html(n) + QStringLiteral("</small>");
    if (katalog.salt_okunur(*a))
        s << QString()
          << QStringLiteral("<small><b>") + html(katalog.etiket(*a)) +
                 QStringLiteral("</b> — programla gelir, üreticinin izniyle; değiştirilemez. Değer eklemek için: Kendi "
                                "kataloğuma kopyala.</small>");
    ayrinti->setText(s.join(QStringLiteral("<br>")));
}

void KatalogPenceresi::_ileti(const QString& m, bool uyari) {
    son_ileti = m;
    durum->setText(m);
    if (sessiz) return;
    // Messages quote imported texts: never read them as markup.
    QMessageBox kutu(uyari ? QMessageBox::Warning : QMessageBox::Information, ad(), m, QMessageBox::Ok, this);
    kutu.setTextFormat(Qt::PlainText);
    kutu.exec();
}

bool KatalogPenceresi::_kaydet() {
    int n = 0;
    try {
        n = katalog.kaydet();
    } catch (const std::exception& e) {
        _ileti(QStringLiteral("Katalog kaydedilemedi: ") + QString::fromUtf8(e.what()), true);
        return false;
    }
    if (n > 0)
        durum->setText(QStringLiteral("Dosyayı başka biri de değiştirmiş: onun ") + QString::number(n) +
                       QStringLiteral(" kaydı da listede."));
    return true;
}

void KatalogPenceresi::dosya_sec() {
    if (sessiz) return;  // silent callers call dosyaya_gec
    const QString klasor = katalog.yol ? QFileInfo(*katalog.yol).path() : QString();
    const QString yol = QFileDialog::getSaveFileName(this, QStringLiteral("Katalog dosyası (var olanı seçin ya da yeni ad yazın)"),
                                                     klasor, QStringLiteral("Firma kataloğu (*.json)"), nullptr,
                                                     QFileDialog::DontConfirmOverwrite);
    if (!yol.isEmpty()) dosyaya_gec(yol);
}

bool KatalogPenceresi::dosyaya_gec(const QString& yol) {
    try {
        katalog = katalog::Katalog::ac(yol);
    } catch (const katalog::KatalogHatasi& e) {
        _ileti(QString::fromUtf8(e.what()), true);
        return false;
    }
    if (!qEnvironmentVariable("ZQ_DV_KATALOG").isEmpty()) {
        durum->setText(QStringLiteral("ZQ_DV_KATALOG tanımlı: program açılınca yine o dosya kullanılır."));
    } else {
        try {
            katalog::ayar_yaz(yol);
        } catch (const std::exception& e) {
            // The window already uses the new file; say that it will not be remembered.
            durum->setText(QStringLiteral("Katalog dosyası hatırlanamadı: ") + QString::fromUtf8(e.what()));
        }
    }
    yenile();
    return true;
}

void KatalogPenceresi::pdf_sec() {
    if (sessiz) return;
    const QStringList yollar = QFileDialog::getOpenFileNames(this, QStringLiteral("Veri sayfası (PDF)"), QString(),
                                                             QStringLiteral("PDF (*.pdf)"));
    if (!yollar.isEmpty()) pdf_ice_aktar(yollar);
}

std::tuple<int, int, int> KatalogPenceresi::pdf_ice_aktar(const QStringList& yollar, bool uzerine) {
    std::map<QString, int> sayac{{QStringLiteral("eklendi"), 0}, {QStringLiteral("güncellendi"), 0}, {QStringLiteral("atlandı"), 0}};
    QStringList iletiler;
    int hatali = 0;
    std::optional<Anahtar> son;
    for (const QString& yol : yollar) {
        Deger kayit;
        QStringList uyarilar;
        try {
            std::tie(kayit, uyarilar) = ice_aktar::veri_sayfasi(yol);
        } catch (const ice_aktar::IceAktarmaHatasi& e) {
            ++hatali;
            iletiler << QFileInfo(yol).fileName() + QStringLiteral(": ") + QString::fromUtf8(e.what());
            continue;
        }
        try {
            const auto [durum_, a] = katalog.ekle(kayit, uzerine);
            ++sayac[durum_];
            son = a;
        } catch (const katalog::KatalogHatasi& e) {
            // Not stored; the file is named with the reason like an unreadable one.
            ++hatali;
            iletiler << QFileInfo(yol).fileName() + QStringLiteral(": ") + QString::fromUtf8(e.what());
            continue;
        }
        for (const QString& u : uyarilar) iletiler << metin(kayit, "siparis_no") + QStringLiteral(": ") + u;
    }
    if (sayac[QStringLiteral("eklendi")] || sayac[QStringLiteral("güncellendi")]) _kaydet();
    yenile();
    if (son)
        if (auto it = std::find(_anahtarlar.begin(), _anahtarlar.end(), *son); it != _anahtarlar.end())
            tablo->selectRow(int(it - _anahtarlar.begin()));
    QString ozet = QString::number(sayac[QStringLiteral("eklendi")]) + QStringLiteral(" kayıt eklendi, ") +
                   QString::number(sayac[QStringLiteral("güncellendi")]) + QStringLiteral(" güncellendi");
    if (hatali) ozet += QStringLiteral(", ") + QString::number(hatali) + QStringLiteral(" dosya okunamadı");
    if (!iletiler.isEmpty()) ozet += QStringLiteral("\n\n") + iletiler.mid(0, 30).join(u'\n');
    _ileti(ozet, !iletiler.isEmpty());
    return {sayac[QStringLiteral("eklendi")], sayac[QStringLiteral("güncellendi")], hatali};
}

void KatalogPenceresi::tablo_sec() {
    if (sessiz) return;
    const QString yol = QFileDialog::getOpenFileName(this, QStringLiteral("Malzeme / fiyat listesi"), QString(),
                                                     QStringLiteral("Excel ya da CSV (*.xlsx *.xlsm *.csv *.txt)"));
    if (yol.isEmpty()) return;
    bool tamam = false;
    const QString uretici = QInputDialog::getText(this, ad(), QStringLiteral("Dosyada üretici sütunu yoksa hangi üretici yazılsın? (boş bırakılabilir)"),
                                                  QLineEdit::Normal, QString(), &tamam);
    if (!tamam) return;
    QStringList adlar;
    for (const katalog::Tur& t : katalog::TURLER()) adlar << qs(t.etiket);
    const QString secilen_ad = QInputDialog::getItem(this, ad(), QStringLiteral("Dosyada tür sütunu yoksa malzemeler hangi türden?"),
                                                     adlar, int(adlar.size()) - 1, false, &tamam);
    if (!tamam) return;
    QString tur = QStringLiteral("genel");
    for (const katalog::Tur& t : katalog::TURLER())
        if (qs(t.etiket) == secilen_ad) {
            tur = qs(t.anahtar);
            break;
        }
    tablo_ice_aktar(yol, uretici.trimmed(), tur);
}

std::pair<int, int> KatalogPenceresi::tablo_ice_aktar(const QString& yol, const QString& uretici, const QString& tur) {
    std::vector<Deger> kayitlar;
    QStringList uyarilar;
    try {
        std::tie(kayitlar, uyarilar) = ice_aktar::tablo(yol, uretici, tur);
    } catch (const ice_aktar::IceAktarmaHatasi& e) {
        _ileti(QString::fromUtf8(e.what()), true);
        return {0, 0};
    } catch (const katalog::KatalogHatasi& e) {  // an unknown default type
        _ileti(QString::fromUtf8(e.what()), true);
        return {0, 0};
    }
    std::map<QString, int> sayac{{QStringLiteral("eklendi"), 0}, {QStringLiteral("güncellendi"), 0}, {QStringLiteral("atlandı"), 0}};
    // A record the catalogue refuses stops the import: what it added so far is taken back.
    const katalog::Katalog once = katalog;
    try {
        for (const Deger& k : kayitlar) ++sayac[katalog.ekle(k).first];
    } catch (const katalog::KatalogHatasi& e) {
        katalog = once;
        _ileti(QFileInfo(yol).fileName() + QStringLiteral(": ") + QString::fromUtf8(e.what()) +
                   QStringLiteral(" — hiçbir kayıt eklenmedi"),
               true);
        return {0, 0};
    }
    _kaydet();
    yenile();
    QString ozet = QFileInfo(yol).fileName() + QStringLiteral(": ") + QString::number(sayac[QStringLiteral("eklendi")]) +
                   QStringLiteral(" kayıt eklendi, ") + QString::number(sayac[QStringLiteral("güncellendi")]) +
                   QStringLiteral(" güncellendi");
    if (!uyarilar.isEmpty())
        ozet += QStringLiteral("\n\n") + uyarilar.mid(0, 30).join(u'\n') + (uyarilar.size() > 30 ? QStringLiteral(" …") : QString());
    _ileti(ozet, !uyarilar.isEmpty());
    return {sayac[QStringLiteral("eklendi")], sayac[QStringLiteral("güncellendi")]};
}

void KatalogPenceresi::katalog_sec_birlestir() {
    if (sessiz) return;
    const QString yol = QFileDialog::getOpenFileName(this, QStringLiteral("Katılacak katalog dosyası"), QString(),
                                                     QStringLiteral("Firma kataloğu (*.json)"));
    if (!yol.isEmpty()) katalog_birlestir(yol);
}

std::optional<std::map<QString, int>> KatalogPenceresi::katalog_birlestir(const QString& yol, std::optional<bool> uzerine) {
    if (katalog.yol && ayni_dosya(yol, *katalog.yol)) {
        _ileti(QStringLiteral("Bu dosya zaten açık olan katalog."), true);
        return std::nullopt;
    }
    katalog::DosyaIcerigi dosya;
    try {
        dosya = katalog::dosya_oku(yol);
    } catch (const katalog::KatalogHatasi& e) {
        _ileti(QString::fromUtf8(e.what()), true);
        return std::nullopt;
    }
    if (!uzerine) {
        uzerine = true;
        // Dry run over the user's own records: how many would be overwritten.
        const Deger plan = katalog.birlestir_plani(dosya.kayitlar);
        const std::int64_t farkli = plan.value("güncellendi", std::int64_t(0));
        if (farkli > 0 && !sessiz) {
            QMessageBox soru(QMessageBox::Question, ad(),
                             QString::number(farkli) +
                                 QStringLiteral(" kayıt bu katalogda da var ve değerleri farklı. Dosyadakiler yazılsın mı?\n\n"
                                                "Evet: dosyadaki değerler yazılır (fiyatınız, notunuz ve dosyada olmayan "
                                                "değerleriniz korunur).\nHayır: buradaki kayıtlar olduğu gibi kalır, yalnız "
                                                "yeni kayıtlar eklenir."),
                             QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, this);
            soru.setTextFormat(Qt::PlainText);
            soru.setDefaultButton(QMessageBox::NoButton);
            const int yanit = soru.exec();
            if (yanit != QMessageBox::Yes && yanit != QMessageBox::No) return std::nullopt;
            uzerine = yanit == QMessageBox::Yes;
        }
    }
    const katalog::Katalog::Birlesim b = katalog.birlestir(dosya.kayitlar, *uzerine);
    std::map<QString, int> sayac;
    for (const char* k : {"eklendi", "güncellendi", "aynı", "atlandı", "hatalı"})
        sayac[QString::fromUtf8(k)] = int(b.sayac.value(k, std::int64_t(0)));
    if (sayac[QStringLiteral("eklendi")] || sayac[QStringLiteral("güncellendi")]) _kaydet();
    yenile();
    QString kaynak_adi = QFileInfo(yol).fileName();
    if (const QString urun = metin(dosya.ust, "urun"); !urun.isEmpty()) kaynak_adi += QStringLiteral(" (") + urun + u')';
    QString ozet = kaynak_adi + QStringLiteral(": ") + QString::number(sayac[QStringLiteral("eklendi")]) +
                   QStringLiteral(" kayıt eklendi, ") + QString::number(sayac[QStringLiteral("güncellendi")]) +
                   QStringLiteral(" güncellendi");
    for (const auto& [k, yazi] : {std::pair{QStringLiteral("aynı"), QStringLiteral("zaten aynıydı")},
                                  std::pair{QStringLiteral("atlandı"), QStringLiteral("buradaki kaldı")},
                                  std::pair{QStringLiteral("hatalı"), QStringLiteral("okunamadı")}})
        if (sayac[k]) ozet += QStringLiteral(", ") + QString::number(sayac[k]) + u' ' + yazi;
    gunluk::bilgi(QStringLiteral("Katalog birleştirildi"),
                  yol + QStringLiteral(" → ") + katalog.yol.value_or(QString()) + QStringLiteral(" · ") + ozet);
    QString rapor = ozet;
    if (!b.uyarilar.isEmpty())
        rapor += QStringLiteral("\n\n") + b.uyarilar.mid(0, 30).join(u'\n') +
                 (b.uyarilar.size() > 30 ? QStringLiteral(" …") : QString());
    _ileti(rapor, !b.uyarilar.isEmpty());
    return sayac;
}

void KatalogPenceresi::yeni() { _kayit_penceresi(std::nullopt); }

void KatalogPenceresi::duzenle() {
    const auto a = secili();
    if (!a || _salt_okunur_mu(*a, QStringLiteral("düzenlenemez"))) return;
    _kayit_penceresi(kayit_kopyasi(katalog, a));
}

bool KatalogPenceresi::_salt_okunur_mu(const Anahtar& a, const QString& ne) {
    if (!katalog.salt_okunur(a)) return false;
    _ileti(katalog.etiket(a) + QStringLiteral(": programla gelen kayıt ") + ne +
               QStringLiteral(". Değer eklemek ya da düzeltmek için önce \"Kendi kataloğuma kopyala\" deyin."),
           true);
    return true;
}

std::optional<Anahtar> KatalogPenceresi::kopyala() {
    const auto a = secili();
    if (!a) return std::nullopt;
    if (!katalog.salt_okunur(*a)) {
        _ileti(QStringLiteral("Bu kayıt zaten sizin kataloğunuzda."), true);
        return std::nullopt;
    }
    const Deger r = kayit_kopyasi(katalog, a).value_or(Deger::object());
    katalog.kopyala(*a);
    _kaydet();
    yenile();
    _ileti(metin(r, "uretici") + u' ' + metin(r, "siparis_no") +
           QStringLiteral(" kendi kataloğunuza kopyalandı; artık düzenleyebilirsiniz."));
    return a;
}

void KatalogPenceresi::_kayit_penceresi(const std::optional<Deger>& kayit) {
    if (sessiz) return;  // a silent window opens no dialog
    const QVariant t = tur_suzgeci->currentData();
    const Deger ilk = kayit ? *kayit : katalog::yeni_kayit({}, {}, t.isValid() ? t.toString() : QStringLiteral("genel"));
    KayitPenceresi p(this, ilk);
    if (p.exec() == QDialog::Accepted) kayit_yaz(p.kayit, kayit);
}

Anahtar KatalogPenceresi::kayit_yaz(const Deger& kayit, const std::optional<Deger>& eski) {
    if (eski) {
        const Anahtar e = katalog::anahtar(metin(*eski, "uretici"), metin(*eski, "siparis_no"));
        if (katalog.kayit(e) && !katalog.salt_okunur(e)) katalog.sil(e);
    }
    const Anahtar a = katalog.ekle(kayit).second;
    _kaydet();
    yenile();
    if (auto it = std::find(_anahtarlar.begin(), _anahtarlar.end(), a); it != _anahtarlar.end())
        tablo->selectRow(int(it - _anahtarlar.begin()));
    if (const QStringList u = katalog::denetle(kayit); !u.isEmpty()) _ileti(u.join(u'\n'), true);
    return a;
}

void KatalogPenceresi::sil(bool sor) {
    const auto a = secili();
    if (!a || _salt_okunur_mu(*a, QStringLiteral("silinemez"))) return;
    const Deger r = kayit_kopyasi(katalog, a).value_or(Deger::object());
    if (sor && !sessiz) {
        QMessageBox soru(QMessageBox::Question, ad(),
                         metin(r, "uretici") + u' ' + metin(r, "siparis_no") +
                             QStringLiteral(" katalogdan silinsin mi?\n(Projelerde atanmış malzemeler değişmez.)"),
                         QMessageBox::Yes | QMessageBox::No, this);
        soru.setTextFormat(Qt::PlainText);
        if (soru.exec() != QMessageBox::Yes) return;
    }
    katalog.sil(*a);
    _kaydet();
    yenile();
}

void KatalogPenceresi::sec_ve_kapat() {
    const auto a = secili();
    if (!a) return;
    secilen = kayit_kopyasi(katalog, a);
    if (!secilen) return;
    accept();
}

}  // namespace dv::katalog_pencere
