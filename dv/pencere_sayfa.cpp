// Main window: page commands (add, rename, copy, move, delete), the page
// list's context menu, stepping through pages and page selection.
#include "dv/pencere.h"

#include "dv/pano.h"
#include "dv/urun.h"

#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

namespace dv::pencere {
namespace {

QString tur_etiketi(const QString& tur) {
    for (const model::AnahtarEtiket& t : model::SAYFA_TURLERI)
        if (model::qs(t.anahtar) == tur) return model::qs(t.etiket);
    return tur;
}

int sira_of(const Proje& p, std::int64_t no) {
    for (std::size_t i = 0; i < p.sayfalar.size(); ++i)
        if (p.sayfalar[i].value("no", std::int64_t(0)) == no) return int(i);
    return -1;
}

}  // namespace

void AnaPencere::sayfa_ekle(const QString& tur, const std::optional<QString>& ad,
                            const std::optional<QString>& olcu) {
    QString isim;
    if (ad) {
        isim = *ad;
    } else {
        bool tamam = false;
        isim = QInputDialog::getText(this, QStringLiteral("Yeni sayfa"),
                                     tur_etiketi(tur) + QStringLiteral(" sayfasının adı:"), QLineEdit::Normal,
                                     QString(), &tamam);
        if (!tamam) return;
    }
    isim = isim.trimmed();
    if (isim.isEmpty()) return;

    std::optional<std::pair<model::Deger, model::Deger>> plaka;
    if (tur == QLatin1String(pano::PANO) || tur == QStringLiteral("kapak")) {
        const bool kapak_mi = tur == QStringLiteral("kapak");
        QString metin;
        if (olcu) {
            metin = *olcu;
        } else {
            QStringList secenekler;
            for (const auto& [en, boy] : pano::PLAKALAR)
                secenekler << QString::number(en) + QStringLiteral(" × ") + QString::number(boy);
            bool tamam = false;
            metin = QInputDialog::getItem(
                this, kapak_mi ? QStringLiteral("Pano kapağı") : QStringLiteral("Montaj plakası"),
                kapak_mi ? QStringLiteral("Kapak ölçüsü, en × boy mm (başka ölçü de yazılabilir). Buton, lamba, "
                                          "HMI soldaki listeden ya da Otomatik diz ile yerleşir.")
                         : QStringLiteral("Plaka ölçüsü, en × boy mm (başka ölçü de yazılabilir). Standart ray "
                                          "/ kanal düzeniyle açılır."),
                secenekler, 0, true, &tamam);
            if (!tamam) return;
        }
        const auto o = pano::plaka_coz(metin);
        if (!o) {
            statusBar()->showMessage(kapak_mi ? QStringLiteral("Kapak ölçüsü okunamadı (ör. 600 × 800)")
                                              : QStringLiteral("Plaka ölçüsü okunamadı (ör. 600 × 800)"),
                                     6000);
            return;
        }
        plaka = std::pair<model::Deger, model::Deger>(o->first, o->second);
    }
    const auto no = _dene([&] { return _proje.sayfa_ekle(isim, tur, plaka); });
    if (!no) return;
    sayfa_no = *no;
    degisti();
}

bool AnaPencere::sayfa_adlandir(const std::optional<QString>& ad) {
    const Deger& sayfa = _sayfa();
    QString isim;
    if (ad) {
        isim = *ad;
    } else {
        bool tamam = false;
        isim = QInputDialog::getText(this, QStringLiteral("Sayfayı adlandır"), QStringLiteral("Sayfanın adı:"),
                                     QLineEdit::Normal, model::qs(model::metin_uyesi(sayfa, "ad")), &tamam);
        if (!tamam) return false;
    }
    const auto sonuc = _dene([&] { return _proje.sayfa_adlandir(sayfa_no, isim); });
    if (!sonuc || !*sonuc) return false;
    degisti();
    return true;
}

std::optional<std::int64_t> AnaPencere::sayfa_kopyala() {
    const auto no = _dene([&] { return _proje.sayfa_kopyala(sayfa_no); });
    if (!no) return std::nullopt;
    sayfa_no = *no;
    degisti();
    statusBar()->showMessage(QStringLiteral("Sayfa kopyalandı: ") + QString::number(*no) + QStringLiteral(" · ") +
                                 model::qs(model::metin_uyesi(_sayfa(), "ad")) +
                                 QStringLiteral(" (yeni tanıtmalarla)"),
                             6000);
    return no;
}

void AnaPencere::sayfa_tasi(int d) {
    const int i = sira_of(_proje, sayfa_no);
    const int hedef = i + d;
    if (i < 0 || hedef < 0 || hedef >= int(_proje.sayfalar.size())) return;
    const auto no = _dene([&] { return _proje.sayfa_tasi(sayfa_no, hedef); });
    if (!no) return;
    sayfa_no = *no;
    degisti();
}

std::optional<model::Numaralama> AnaPencere::sayfa_sil(bool sor) {
    const Deger& sayfa = _sayfa();
    if (sor && !sessiz) {
        const model::SayfaIcerigi icerik = _proje.sayfadaki(sayfa_no);
        QMessageBox kutu(this);
        kutu.setWindowTitle(QString::fromUtf8(AD));
        kutu.setIcon(QMessageBox::Warning);
        kutu.setText(QString::number(sayfa_no) + QStringLiteral(" · ") + model::qs(model::metin_uyesi(sayfa, "ad")) +
                     QStringLiteral(" sayfası silinsin mi?"));
        kutu.setInformativeText(QStringLiteral("Üstündeki ") + QString::number(icerik.semboller.size()) +
                                QStringLiteral(" sembol ve ") + QString::number(icerik.teller.size()) +
                                QStringLiteral(" tel de silinir; sonraki sayfaların numarası bir azalır. "
                                               "Geri al (Ctrl+Z) geri getirir."));
        QPushButton* sil_ = kutu.addButton(QStringLiteral("Sil"), QMessageBox::DestructiveRole);
        kutu.addButton(QStringLiteral("Vazgeç"), QMessageBox::RejectRole);
        kutu.exec();
        if (kutu.clickedButton() != sil_) return std::nullopt;
    }
    const int i = sira_of(_proje, sayfa_no);
    auto sonuc = _dene([&] { return _proje.sayfa_sil(sayfa_no); });
    if (!sonuc) return std::nullopt;
    const int m = int(_proje.sayfalar.size());
    sayfa_no = _proje.sayfalar[std::size_t(std::min(i, m - 1))].value("no", std::int64_t(1));
    degisti();
    return sonuc;
}

void AnaPencere::_sayfa_menusu(const QPoint& konum) {
    QListWidgetItem* oge = sayfa_listesi->itemAt(konum);
    if (!oge) return;
    sayfa_listesi->setCurrentItem(oge);
    QMenu menu(this);
    connect(menu.addAction(QStringLiteral("Adlandır…")), &QAction::triggered, this, [this] { sayfa_adlandir(); });
    connect(menu.addAction(QStringLiteral("Kopyala")), &QAction::triggered, this, [this] { sayfa_kopyala(); });
    connect(menu.addAction(QStringLiteral("Yukarı taşı")), &QAction::triggered, this, [this] { sayfa_tasi(-1); });
    connect(menu.addAction(QStringLiteral("Aşağı taşı")), &QAction::triggered, this, [this] { sayfa_tasi(1); });
    menu.addSeparator();
    connect(menu.addAction(QStringLiteral("Sil…")), &QAction::triggered, this, [this] { sayfa_sil(); });
    menu.exec(sayfa_listesi->mapToGlobal(konum));
}

void AnaPencere::_sayfa_kaydir(int d) {
    const int i = sayfa_listesi->currentRow() + d;
    if (0 <= i && i < sayfa_listesi->count()) sayfa_listesi->setCurrentRow(i);
}

void AnaPencere::_sayfa_secildi(int i) {
    if (i < 0 || i >= int(_proje.sayfalar.size())) return;
    const Deger& s = _proje.sayfalar[std::size_t(i)];
    const std::int64_t no = s.value("no", std::int64_t(0));
    if (no == sayfa_no) return;
    sayfa_no = no;
    tel_bas.reset();
    if (!kip_izinli(kip, model::qs(model::metin_uyesi(s, "tur")))) kip_sec();
    sayfa_ciz();
    _pano_paneli();
    secim_degisti();
}

}  // namespace dv::pencere
