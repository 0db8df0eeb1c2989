#include "dv/hidrolik_pencere.h"

#include "dv/listeler_ic.h"
#include "dv/pencere.h"
#include "dv/pnomatik.h"
#include "dv/urun.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace dv::hidrolik_pencere {

namespace {

QString s(const char* t) { return QString::fromUtf8(t); }

// A stored time or force as the cell shows it: three decimals at most,
// decimal comma; a text that is no number stays as stored.
QString hucre_metni(const Deger& d) {
    QString t = model::metin_ya_da_bos(d);
    if (t.isEmpty()) return t;
    bool tamam = false;
    const double x = QString(t).replace(u',', u'.').trimmed().toDouble(&tamam);
    return tamam && std::isfinite(x) ? pnomatik::sayi(x, 3) : t;
}

}  // namespace

const QStringList& SUTUNLAR() {
    static const QStringList l{s("Silindir"), s("Yön"), s("İstenen süre (s)"), s("Kuvvet (kN)")};
    return l;
}

QString _html(const QString& m) {
    QString r = m;
    r.replace(u'&', QStringLiteral("&amp;"));
    r.replace(u'<', QStringLiteral("&lt;"));
    r.replace(u'>', QStringLiteral("&gt;"));
    return r;
}

HidrolikPenceresi::HidrolikPenceresi(pencere::AnaPencere* ana_, const QString& bmk_, bool sessiz_)
    : QDialog(ana_), ana(ana_), bmk(bmk_), sessiz(sessiz_), proje(ana_->proje()) {
    const Deger& kayit = listeler::ic::uye(listeler::ic::uye(proje.cihazlar, bmk.toUtf8().constData()), "hidrolik");
    girdi = kayit.is_null() || kayit.empty() ? Deger{{"adimlar", Deger::array()}} : kayit;
    for (const auto& [b, o] : hidrolik::olculer(proje)) silindirler << b;
    std::sort(silindirler.begin(), silindirler.end(),
              [](const QString& a, const QString& b) { return a.toStdString() < b.toStdString(); });
    setWindowTitle(QString::fromUtf8(AD) + s(" — hidrolik ünite ") + bmk);
    auto* kutu_ = new QVBoxLayout(this);
    auto* bilgi = new QLabel(QStringLiteral("<b>") + _html(bmk) + s("</b> pompa · hidrolik silindirler: ") +
                             (silindirler.isEmpty() ? QStringLiteral("yok") : _html(silindirler.join(QStringLiteral(", ")))) +
                             s(" <small>(pompalı sayfadaki silindirler; çap / strok katalogdan ya da silindirin "
                               "özelliklerinden)</small>"));
    bilgi->setWordWrap(true);
    kutu_->addWidget(bilgi);
    tablo = new QTableWidget(0, 4);
    tablo->setHorizontalHeaderLabels(SUTUNLAR());
    tablo->horizontalHeader()->setStretchLastSection(true);
    kutu_->addWidget(tablo, 1);
    auto* dugmeler = new QHBoxLayout;
    auto dugme = [&](const char* ad, auto islev) {
        auto* b = new QPushButton(s(ad));
        connect(b, &QPushButton::clicked, this, islev);
        dugmeler->addWidget(b);
    };
    dugme("Adım ekle", [this] { adim_ekle(); });
    dugme("Seçili adımı sil", [this] { adim_sil(); });
    dugme("Hesapla", [this] { hesapla(); });
    dugmeler->addStretch(1);
    kutu_->addLayout(dugmeler);
    auto* kaydir = new QScrollArea;
    kaydir->setWidgetResizable(true);
    auto* kutu = new QWidget;
    auto* form = new QFormLayout(kutu);
    kaydir->setWidget(kutu);
    kutu_->addWidget(kaydir, 1);
    bekleme = new QLineEdit(model::metin_ya_da_bos(listeler::ic::uye(girdi, "bekleme")));
    bekleme->setPlaceholderText(s("boş: 0"));
    form->addRow(s("Çevrim sonu bekleme [s]"), bekleme);
    motor = new QLineEdit(model::metin_ya_da_bos(listeler::ic::uye(girdi, "pompa_motoru")));
    motor->setPlaceholderText(s("ör. -M2 (katalogda asenkron motor)"));
    form->addRow(s("Pompa motoru (tanıtma)"), motor);
    const Deger& ayarlar = listeler::ic::uye(girdi, "ayarlar");
    for (const hidrolik::Ayar& a : hidrolik::AYARLAR()) {
        auto* e = new QLineEdit(model::metin_ya_da_bos(listeler::ic::uye(ayarlar, a.anahtar)));
        e->setPlaceholderText(s("boş: ") + pnomatik::sayi(a.varsayilan));
        form->addRow(*a.birim ? s(a.etiket) + s(" [") + s(a.birim) + u']' : s(a.etiket), e);
        ayar.emplace_back(a.anahtar, e);
    }
    ozet = new QLabel;
    ozet->setWordWrap(true);
    kutu_->addWidget(ozet);
    auto* alt = new QHBoxLayout;
    sil_dugmesi = new QPushButton(s("Hidrolik hesabını sil"));
    connect(sil_dugmesi, &QPushButton::clicked, this, [this] { sil(); });
    alt->addWidget(sil_dugmesi);
    alt->addStretch(1);
    kaydet_dugmesi = new QPushButton(QStringLiteral("Kaydet"));
    connect(kaydet_dugmesi, &QPushButton::clicked, this, [this] { kaydet(); });
    alt->addWidget(kaydet_dugmesi);
    auto* kapat = new QPushButton(QStringLiteral("Kapat"));
    connect(kapat, &QPushButton::clicked, this, &QDialog::reject);
    alt->addWidget(kapat);
    kutu_->addLayout(alt);
    const Deger& adimlar = listeler::ic::uye(girdi, "adimlar");
    if (adimlar.is_array())
        for (const Deger& a : adimlar)
            adim_ekle(listeler::ic::uye(a, "bmk"), listeler::ic::uye(a, "yon"), listeler::ic::uye(a, "sure"),
                      listeler::ic::uye(a, "kuvvet"), false);
    resize(900, 700);
    hesapla();
}

int HidrolikPenceresi::adim_ekle(const Deger& bmk_, const Deger& yon, const Deger& sure, const Deger& kuvvet,
                                 bool hesapla_) {
    const int r = tablo->rowCount();
    tablo->insertRow(r);
    auto* sec = new QComboBox;
    sec->addItems(silindirler);
    const QString b = bmk_.is_string() ? QString::fromStdString(bmk_.get<std::string>()) : QString();
    if (!b.isEmpty()) {
        if (sec->findText(b, Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) sec->addItem(b);
        sec->setCurrentIndex(sec->findText(b, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
    auto* yonu = new QComboBox;
    yonu->addItems({QStringLiteral("ileri"), QStringLiteral("geri")});
    const QString y = yon.is_string() ? QString::fromStdString(yon.get<std::string>()) : QString();
    yonu->setCurrentIndex(y == u"geri" ? 1 : 0);
    tablo->setCellWidget(r, 0, sec);
    tablo->setCellWidget(r, 1, yonu);
    tablo->setItem(r, 2, new QTableWidgetItem(hucre_metni(sure)));
    tablo->setItem(r, 3, new QTableWidgetItem(hucre_metni(kuvvet)));
    if (hesapla_) hesapla();
    return r;
}

void HidrolikPenceresi::adim_sil() {
    const int r = tablo->currentRow();
    if (r < 0) return;
    tablo->removeRow(r);
    hesapla();
}

Deger HidrolikPenceresi::girdiyi_topla() {
    Deger adimlar = Deger::array();
    auto hucre = [&](int i, int j) {
        const QTableWidgetItem* h = tablo->item(i, j);
        return h ? h->text().trimmed().toStdString() : std::string();
    };
    for (int i = 0; i < tablo->rowCount(); ++i) {
        const auto* sec = static_cast<QComboBox*>(tablo->cellWidget(i, 0));
        const auto* yon = static_cast<QComboBox*>(tablo->cellWidget(i, 1));
        adimlar.push_back(Deger{{"bmk", sec ? sec->currentText().toStdString() : std::string()},
                                {"yon", yon ? yon->currentText().toStdString() : std::string()},
                                {"sure", hucre(i, 2)},
                                {"kuvvet", hucre(i, 3)}});
    }
    Deger g = {{"adimlar", adimlar}};
    if (const QString t = bekleme->text().trimmed(); !t.isEmpty()) g["bekleme"] = t.toStdString();
    if (const QString t = motor->text().trimmed(); !t.isEmpty()) g["pompa_motoru"] = t.toStdString();
    Deger a = Deger::object();
    for (const auto& [k, e] : ayar)
        if (const QString t = e->text().trimmed(); !t.isEmpty()) a[k] = t.toStdString();
    if (!a.empty()) g["ayarlar"] = a;
    girdi = g;
    return g;
}

std::optional<hidrolik::Sonuc> HidrolikPenceresi::hesapla() {
    const Deger g = girdiyi_topla();
    hidrolik::Sonuc r;
    const hidrolik::OlcuHaritasi olc = hidrolik::olculer(proje);
    try {
        r = hidrolik::hesapla(g, olc);
    } catch (const hidrolik::HidrolikHatasi& e) {
        sonuc.reset();
        son_ileti = QString::fromStdString(e.mesaj());
        ozet->setText(QStringLiteral("<span style='color:#b00020'>") + _html(son_ileti) + QStringLiteral("</span>"));
        return std::nullopt;
    }
    using pnomatik::sayi;
    const QString m = g.contains("pompa_motoru") ? QString::fromStdString(g["pompa_motoru"].get<std::string>()) : QString();
    QStringList l;
    l << s("<b>Pompa:</b> ") + sayi(r.pompa_debisi, 1) + s(" L/dk · en büyük basınç ") + sayi(r.basinc_maks, 1) +
             s(" bar · emniyet ayarı ") + sayi(r.emniyet_ayari, 0) + s(" bar");
    QString guc = s("<b>Motor gücü:</b> RMS ") + sayi(r.guc_rms) + s(" kW · tepe ") + sayi(r.guc_tepe) + s(" kW · çevrim ") +
                  sayi(r.cevrim) + s(" s");
    if (!m.isEmpty()) guc += s(" · motor ") + _html(m);
    l << guc;
    l << s("<b>Tank</b> ") + sayi(r.tank, 0) + s(" L · <b>hat</b> emme / basınç / dönüş Ø") + sayi(r.hat.emme, 1) +
             s(" / ") + sayi(r.hat.basinc, 1) + s(" / ") + sayi(r.hat.donus, 1) + s(" mm · ") +
             (r.sogutucu > 0 ? s("<b>soğutucu</b> ") + sayi(r.sogutucu / 1000) + s(" kW") : s("soğutucu gerekmez"));
    if (!m.isEmpty()) {
        // The unsaved input stands in for the stored one under the pump's designation.
        Deger cihazlar = proje.cihazlar.is_object() ? proje.cihazlar : Deger::object();
        Deger pompa = cihazlar.contains(bmk.toStdString()) && cihazlar[bmk.toStdString()].is_object()
                          ? cihazlar[bmk.toStdString()]
                          : Deger::object();
        pompa["hidrolik"] = g;
        cihazlar[bmk.toStdString()] = std::move(pompa);
        try {
            if (const auto p = hidrolik::proje_hesabi(cihazlar, olc, bmk))
                for (const hidrolik::MotorDenetimi& d : p->motor->denetimler)
                    if (d.durum != u"uygun") l << QStringLiteral("<i>") + _html(d.metin) + QStringLiteral("</i>");
        } catch (const hidrolik::HidrolikHatasi&) {
        }
    }
    for (const QString& u : r.uyarilar) l << QStringLiteral("<i>") + _html(u) + QStringLiteral("</i>");
    ozet->setText(l.join(QStringLiteral("<br>")));
    sonuc = r;
    son_ileti = s("Hesaplandı");
    return r;
}

bool HidrolikPenceresi::kaydet() {
    const Deger g = girdiyi_topla();
    if (ana->hidrolik_yaz(bmk, g) != true) return false;
    son_ileti = QStringLiteral("Kaydedildi");
    accept();
    return true;
}

bool HidrolikPenceresi::sil() {
    if (ana->hidrolik_yaz(bmk, std::nullopt) != true) return false;
    son_ileti = QStringLiteral("Silindi");
    accept();
    return true;
}

}  // namespace dv::hidrolik_pencere
