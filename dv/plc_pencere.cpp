#include "dv/plc_pencere.h"

#include "dv/listeler_ic.h"
#include "dv/plc.h"
#include "tesmar_ortak/sayi.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace dv::plc_pencere {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

using listeler::ic::uye;

// Timeout cell: "0" for none, else %g with a decimal comma; a text that is
// no number is shown as typed.
QString sure_metni(const Deger& sure) {
    double x = 0.0;
    if (sure.is_number()) {
        x = sure.get<double>();
    } else if (sure.is_string()) {
        const QString t = QString::fromStdString(sure.get<std::string>()).trimmed();
        if (!t.isEmpty()) {
            const auto v = tesmar_ortak::sayi::python_float(QString(t).replace(u',', u'.').toStdString());
            if (!v || !std::isfinite(*v)) return t;
            x = *v;
        }
    }
    if (x == 0.0) return QStringLiteral("0");
    return QString::fromStdString(tesmar_ortak::sayi::g(x)).replace(u'.', u',');
}

}  // namespace

const QStringList& D_SUTUN() {
    static const QStringList l{s("Adres"), s("Yön"), s("Bağlı uç"), s("Açıklama"), s("Önerilen ad"), s("Elle ad")};
    return l;
}

const QStringList& A_SUTUN() {
    static const QStringList l{s("No"), s("Ad"), s("Geçiş koşulu"), s("Sonraki"), s("Çıkışlar"), s("Süre aşımı (sn)")};
    return l;
}

const QString& YARDIM() {
    static const QString t =
        s("Koşul: adres (I0.0) ya da değişken adı; AND, OR, XOR, NOT ve parantez; analog değerde = <> < > <= >= ile "
          "sayı (IW64 > 1000). Çıkışlar: adımda açık olacak Q çıkışları, virgülle. Süre aşımı (sn): bu sürede "
          "geçilmezse hata adımı ") +
        QString::number(plc::HATA_ADIMI) + s("; 0 = yok. İlk satır başlangıç adımıdır.");
    return t;
}

QTableWidgetItem* _hucre(const Deger& metin, bool duzenlenir) {
    auto* h = new QTableWidgetItem(model::metin_ya_da_bos(metin));
    if (!duzenlenir) h->setFlags(h->flags() & ~Qt::ItemIsEditable);
    return h;
}

void uygula(Proje& proje, const PlcDegerleri& degerler) {
    proje.islem(QStringLiteral("PLC adım tablosu"), [&] {
        proje.plc_yaz(std::nullopt, std::nullopt, std::nullopt, std::nullopt, degerler.adres_duzeni);
        for (const auto& [bmk, kayit] : degerler.plc)
            proje.plc_yaz(bmk, kayit.adimlar, kayit.sifirlama, kayit.adlar);
    });
}

PlcPenceresi::PlcPenceresi(const Proje& proje_, const std::optional<QString>& bmk_, QWidget* ust)
    : QDialog(ust), proje(proje_) {
    setWindowTitle(s("PLC — değişkenler ve adım tablosu"));
    resize(980, 620);
    plcler = plc::plc_tanitmalari(proje);
    auto* kutu = new QVBoxLayout(this);

    auto* ust_satir = new QHBoxLayout;
    ust_satir->addWidget(new QLabel(QStringLiteral("PLC:")));
    secici = new QComboBox;
    secici->addItems(plcler);
    ust_satir->addWidget(secici);
    ust_satir->addSpacing(20);
    ust_satir->addWidget(new QLabel(s("Adres düzeni:")));
    duzen = new QComboBox;
    for (const auto& [anahtar, etiket] : plc::ADRES_DUZENLERI()) duzen->addItem(etiket, anahtar);
    duzen->setCurrentIndex(duzen->findData(proje.plc_adres_duzeni));
    ust_satir->addWidget(duzen);
    ust_satir->addStretch(1);
    kutu->addLayout(ust_satir);

    sekmeler = new QTabWidget;
    dtablo = new QTableWidget(0, int(D_SUTUN().size()));
    dtablo->setHorizontalHeaderLabels(D_SUTUN());
    dtablo->horizontalHeader()->setStretchLastSection(true);
    sekmeler->addTab(dtablo, s("Değişkenler"));
    auto* adim_sekmesi = new QWidget;
    auto* adim_kutu = new QVBoxLayout(adim_sekmesi);
    atablo = new QTableWidget(0, int(A_SUTUN().size()));
    atablo->setHorizontalHeaderLabels(A_SUTUN());
    atablo->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    adim_kutu->addWidget(atablo);
    auto* dugmeler = new QHBoxLayout;
    auto dugme = [&](const char* ad, auto islev) {
        auto* b = new QPushButton(s(ad));
        connect(b, &QPushButton::clicked, this, islev);
        dugmeler->addWidget(b);
    };
    dugme("Adım ekle", [this] { adim_ekle(); });
    dugme("Sil", [this] { adim_sil(); });
    dugme("Yukarı", [this] { adim_tasi(-1); });
    dugme("Aşağı", [this] { adim_tasi(1); });
    dugmeler->addStretch(1);
    adim_kutu->addLayout(dugmeler);
    auto* sifirlama_satiri = new QHBoxLayout;
    sifirlama_satiri->addWidget(new QLabel(s("Sıfırlama koşulu (doğruyken başlangıç adımına döner):")));
    sifirlama = new QLineEdit;
    sifirlama_satiri->addWidget(sifirlama);
    adim_kutu->addLayout(sifirlama_satiri);
    auto* yardim = new QLabel(YARDIM());
    yardim->setTextFormat(Qt::PlainText);
    yardim->setWordWrap(true);
    adim_kutu->addWidget(yardim);
    sekmeler->addTab(adim_sekmesi, s("Adım tablosu"));
    kutu->addWidget(sekmeler);

    sonuc = new QLabel(QString());
    sonuc->setWordWrap(true);
    sonuc->setTextInteractionFlags(Qt::TextSelectableByMouse);
    kutu->addWidget(sonuc);

    auto* kutular = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    kutular->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Tamam"));
    kutular->button(QDialogButtonBox::Cancel)->setText(s("Vazgeç"));
    QPushButton* denetle_dugmesi = kutular->addButton(QStringLiteral("Denetle"), QDialogButtonBox::ActionRole);
    connect(kutular, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(kutular, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(denetle_dugmesi, &QPushButton::clicked, this, [this] { denetle(); });
    kutu->addWidget(kutular);

    connect(secici, &QComboBox::currentTextChanged, this, [this](const QString& b) { sec(b); });
    if (!plcler.isEmpty())
        sec(bmk_ && plcler.contains(*bmk_) ? *bmk_ : plcler.front());
    else
        sonuc->setText(s("Şemada PLC yok: önce PLC girişi / çıkışı sembolü yerleştirin."));
}

void PlcPenceresi::sakla(const QString& b, PlcKaydi kayit) {
    for (auto& [k, v] : duzenlenen)
        if (k == b) {
            v = std::move(kayit);
            return;
        }
    duzenlenen.emplace_back(b, std::move(kayit));
}

void PlcPenceresi::sec(const QString& yeni) {
    if (bmk) sakla(*bmk, _oku());
    bmk = yeni;
    if (secici->currentText() != yeni) {
        const bool eski = secici->blockSignals(true);
        secici->setCurrentText(yeni);
        secici->blockSignals(eski);
    }
    PlcKaydi kayit;
    bool var = false;
    for (const auto& [k, v] : duzenlenen)
        if (k == yeni) {
            kayit = v;
            var = true;
        }
    if (!var) kayit = _modelden(yeni);
    const plc::Degiskenler dgs = plc::degiskenler(proje, yeni);
    dtablo->setRowCount(int(dgs.size()));
    for (int i = 0; i < int(dgs.size()); ++i) {
        const plc::Degisken& d = dgs[std::size_t(i)];
        const QString alanlar[] = {d.adres, d.yon, d.uc, d.aciklama, d.oneri};
        for (int j = 0; j < 5; ++j) dtablo->setItem(i, j, _hucre(alanlar[j].toStdString(), false));
        const std::string a = d.adres.toStdString();
        dtablo->setItem(i, 5, _hucre(kayit.adlar.contains(a) ? kayit.adlar[a] : Deger("")));
    }
    dtablo->resizeColumnsToContents();
    atablo->setRowCount(0);
    for (const Deger& x : kayit.adimlar) _satir(x);
    sifirlama->setText(kayit.sifirlama);
    atablo->resizeColumnsToContents();
    atablo->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
}

PlcKaydi PlcPenceresi::_modelden(const QString& b) const {
    const plc::Ayar a = plc::ayar(proje, b);
    const plc::Degiskenler dgs = plc::degiskenler(proje, b);
    QHash<QString, QString> adi;
    for (const plc::Degisken& d : dgs) adi.insert(d.adres, d.ad);
    PlcKaydi k;
    k.adlar = a.adlar;
    k.sifirlama = a.sifirlama.isEmpty() ? QString() : plc::adla_goster(a.sifirlama, dgs).value_or(QString());
    for (const Deger& adim : a.adimlar) {
        QStringList cikis;
        const Deger& c = uye(adim, "cikislar");
        if (c.is_array())
            for (const Deger& x : c) {
                const QString m = model::metin_ya_da_bos(x);
                cikis << adi.value(m, m);
            }
        const Deger& sure = uye(adim, "sure");
        Deger y = Deger::object();
        y["no"] = uye(adim, "no");
        y["ad"] = uye(adim, "ad");
        y["kosul"] = plc::adla_goster(model::metin_ya_da_bos(uye(adim, "kosul")), dgs).value_or(QString()).toStdString();
        y["sonraki"] = uye(adim, "sonraki");
        y["cikislar"] = cikis.join(QStringLiteral(", ")).toStdString();
        y["sure"] = sure.is_null() ? Deger(0) : sure;
        k.adimlar.push_back(std::move(y));
    }
    return k;
}

int PlcPenceresi::_satir(const Deger& x) {
    const int i = atablo->rowCount();
    atablo->insertRow(i);
    const char* alanlar[] = {"no", "ad", "kosul", "sonraki", "cikislar"};
    for (int j = 0; j < 5; ++j) atablo->setItem(i, j, _hucre(uye(x, alanlar[j])));
    atablo->setItem(i, 5, _hucre(sure_metni(uye(x, "sure")).toStdString()));
    return i;
}

QString PlcPenceresi::_metin(QTableWidget* tablo, int i, int j) const {
    const QTableWidgetItem* h = tablo->item(i, j);
    return h ? h->text().trimmed() : QString();
}

PlcKaydi PlcPenceresi::_oku() const {
    PlcKaydi k;
    for (int i = 0; i < dtablo->rowCount(); ++i)
        if (const QString ad = _metin(dtablo, i, 5); !ad.isEmpty())
            k.adlar[_metin(dtablo, i, 0).toStdString()] = ad.toStdString();
    for (int i = 0; i < atablo->rowCount(); ++i) {
        const QString sure = _metin(atablo, i, 5);
        k.adimlar.push_back(Deger{{"no", _metin(atablo, i, 0).toStdString()},
                                  {"ad", _metin(atablo, i, 1).toStdString()},
                                  {"kosul", _metin(atablo, i, 2).toStdString()},
                                  {"sonraki", _metin(atablo, i, 3).toStdString()},
                                  {"cikislar", _metin(atablo, i, 4).toStdString()},
                                  {"sure", sure.isEmpty() ? std::string("0") : sure.toStdString()}});
    }
    k.sifirlama = sifirlama->text().trimmed();
    return k;
}

PlcDegerleri PlcPenceresi::degerler() {
    if (bmk) sakla(*bmk, _oku());
    PlcDegerleri d;
    if (duzen->currentIndex() >= 0) d.adres_duzeni = duzen->currentData().toString();
    d.plc = duzenlenen;
    return d;
}

void PlcPenceresi::adim_ekle() {
    static const QRegularExpression tam(QStringLiteral("^[+-]?[0-9]+$"));
    std::optional<long long> en_buyuk;
    for (int i = 0; i < atablo->rowCount(); ++i) {
        const QString t = _metin(atablo, i, 0);
        bool tamam = false;
        const long long n = t.toLongLong(&tamam);
        if (tam.match(t).hasMatch() && tamam && (!en_buyuk || n > *en_buyuk)) en_buyuk = n;
    }
    long long no = 10;
    if (en_buyuk) {
        long long bolum = *en_buyuk / 10;
        if (*en_buyuk % 10 != 0 && *en_buyuk < 0) --bolum;  // floor division
        no = (bolum + 1) * 10;
    }
    const std::string sonraki = atablo->rowCount() > 0 ? _metin(atablo, 0, 0).toStdString() : std::to_string(no);
    const int i = _satir(Deger{{"no", no}, {"ad", ""}, {"kosul", ""}, {"sonraki", sonraki}, {"cikislar", ""}, {"sure", 0}});
    atablo->setCurrentCell(i, 1);
}

void PlcPenceresi::adim_sil() {
    const int i = atablo->currentRow();
    if (i >= 0) atablo->removeRow(i);
}

void PlcPenceresi::adim_tasi(int d) {
    const int i = atablo->currentRow();
    const int j = i + d;
    if (i < 0 || j < 0 || j >= atablo->rowCount()) return;
    const int sutun = atablo->currentColumn();
    for (int k = 0; k < int(A_SUTUN().size()); ++k) {
        const QString a = _metin(atablo, i, k), b = _metin(atablo, j, k);
        atablo->setItem(i, k, _hucre(b.toStdString()));
        atablo->setItem(j, k, _hucre(a.toStdString()));
    }
    atablo->setCurrentCell(j, sutun);
}

ag::Bulgular PlcPenceresi::denetle() {
    ag::Bulgular b;
    try {
        Proje kopya;
        kopya._yukle(proje.sozluk());
        uygula(kopya, degerler());
        for (const QString& t : plcler)
            for (ag::Bulgu& x : plc::plc_denetimi(kopya, t)) b.push_back(std::move(x));
    } catch (const model::ModelHatasi& e) {
        b = {{QString::fromLatin1(ag::HATA), QString::fromStdString(e.mesaj())}};
    }
    QStringList hatalar, diger;
    for (const ag::Bulgu& x : b) (x.onem == QLatin1String(ag::HATA) ? hatalar : diger) << x.ileti;
    if (!hatalar.isEmpty()) {
        QStringList ilk;
        // The messages are fully escaped: text from the project never becomes markup.
        for (const QString& m : hatalar.mid(0, 10)) ilk << m.toHtmlEscaped();
        sonuc->setTextFormat(Qt::RichText);
        sonuc->setText(QStringLiteral("<b>") + QString::number(hatalar.size()) +
                       QStringLiteral(" hata</b> (çıktı yazılmaz):<br>") + ilk.join(QStringLiteral("<br>")));
    } else {
        sonuc->setTextFormat(Qt::PlainText);
        sonuc->setText(diger.isEmpty() ? QStringLiteral("Hata yok.")
                                       : QStringLiteral("Hata yok. ") + diger.join(s(" · ")));
    }
    return b;
}

}  // namespace dv::plc_pencere
