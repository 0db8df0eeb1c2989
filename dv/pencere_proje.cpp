// Main window: the project file commands (New, Open, Save, Save As, Save as
// new project), the save question, and the idea folder of the sibling
// product that prepared the machine.
#include "dv/pencere.h"

#include "dv/devir.h"
#include "dv/gunluk.h"
#include "dv/urun.h"

#include "tesmar_ortak/dosya.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>

#include <filesystem>

namespace dv::pencere {
namespace {

QString uzanti() { return QString::fromUtf8(model::UZANTI); }

// Turkish sentence of a failed write.
QString yazma_hatasi(const std::exception& e) {
    if (dynamic_cast<const tesmar_ortak::dosya::YazmaHatasi*>(&e)) return QString::fromUtf8(e.what());
    if (const auto* fs = dynamic_cast<const std::filesystem::filesystem_error*>(&e))
        return QString::fromStdString(fs->path1().string()) + QStringLiteral(" yazılamadı (") +
               QString::fromStdString(tesmar_ortak::dosya::neden(fs->code().value())) + u')';
    return QString::fromUtf8(e.what());
}

// One spelling of a path for comparing two of them on a case-insensitive file system.
QString normal_yol(const QString& yol) {
    return QDir::cleanPath(QDir::current().absoluteFilePath(yol)).toLower().replace(u'\\', u'/');
}

}  // namespace

// ---- Shared services ----------------------------------------------------------------------

void AnaPencere::_uyar(const QString& baslik, const QString& ileti) {
    statusBar()->showMessage(ileti.section(u'\n', 0, 0), 10000);
    if (!sessiz) QMessageBox::warning(this, baslik, ileti);
}

bool AnaPencere::_uzerine_yazilsin_mi(const QString& yol) {
    const QString ad = QFileInfo(yol).fileName();
    if (sessiz) {
        statusBar()->showMessage(QStringLiteral("“") + ad + QStringLiteral("” zaten var; üzerine yazılmadı"), 8000);
        return false;
    }
    return QMessageBox::question(this, QString::fromUtf8(AD),
                                 QStringLiteral("“") + ad + QStringLiteral("” zaten var. Üzerine yazılsın mı?"),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton) == QMessageBox::Yes;
}

bool AnaPencere::_kaydetsin_mi() {
    if (!_proje.degisti() || sessiz) return true;
    QMessageBox kutu(this);
    kutu.setWindowTitle(QString::fromUtf8(AD));
    kutu.setText(QStringLiteral("Projede kaydedilmemiş değişiklikler var. Kaydedilsin mi?"));
    QPushButton* kaydet_ = kutu.addButton(QStringLiteral("Kaydet"), QMessageBox::AcceptRole);
    QPushButton* kaydetme = kutu.addButton(QStringLiteral("Kaydetme"), QMessageBox::DestructiveRole);
    kutu.addButton(QStringLiteral("Vazgeç"), QMessageBox::RejectRole);
    kutu.exec();
    if (kutu.clickedButton() == kaydetme) return true;
    if (kutu.clickedButton() != kaydet_) return false;
    // A failed write must not let the window close with the changes: it is
    // reported here and the answer is "stay open".
    try {
        return kaydet();
    } catch (const std::exception& e) {
        _kaydedilemedi(e);
        return false;
    }
}

void AnaPencere::_kaydedilemedi(const std::exception& e) {
    const QString ileti = yazma_hatasi(e);
    gunluk::uyari(QStringLiteral("Proje kaydedilemedi"), ileti);
    statusBar()->showMessage(QStringLiteral("Kaydedilemedi: ") + ileti, 8000);
    if (!sessiz) QMessageBox::warning(this, QString::fromUtf8(AD), QStringLiteral("Kaydedilemedi: ") + ileti);
}

// ---- Save -----------------------------------------------------------------------------------

bool AnaPencere::kaydet(const std::optional<QString>& yol_) {
    const QString kendi = _proje.yol.value_or(QString());
    if (kendi.isEmpty() || !kendi.toLower().endsWith(uzanti())) return farkli_kaydet(yol_);
    _proje.kaydet(yol_.value_or(QString()));
    const QString yol = _proje.yol.value_or(QString());
    gunluk::bilgi(QStringLiteral("Proje kaydedildi"), yol);
    degisti();
    statusBar()->showMessage(QStringLiteral("Kaydedildi: ") + yol, 5000);
    return true;
}

std::optional<QString> AnaPencere::_oneri_klasoru(const QString& yol) {
    const QString klasor = QFileInfo(QDir::current().absoluteFilePath(yol)).absolutePath();
    if (QFileInfo::exists(klasor)) return std::nullopt;
    if (!QDir().mkpath(klasor)) return std::nullopt;
    return klasor;
}

void AnaPencere::_bos_klasoru_sil(const std::optional<QString>& klasor) {
    if (klasor) QDir().rmdir(*klasor);  // only when empty; a failure is no error
}

bool AnaPencere::farkli_kaydet(const std::optional<QString>& yol_) {
    std::optional<QString> olusan;
    QString yol;
    if (yol_) {
        yol = *yol_;
    } else {
        QString oneri;
        if (_proje.yol && !_proje.yol->isEmpty()) {
            const QString& y = *_proje.yol;
            const qsizetype nokta = y.lastIndexOf(u'.');
            oneri = (nokta > y.lastIndexOf(u'/') ? y.left(nokta) : y) + uzanti();
        } else if (onerilen_yol) {
            oneri = *onerilen_yol;
        }
        if (!oneri.isEmpty() && !(_proje.yol && !_proje.yol->isEmpty())) olusan = _oneri_klasoru(oneri);
        yol = QFileDialog::getSaveFileName(this, QStringLiteral("Farklı kaydet"), oneri,
                                           QString::fromUtf8(AD) + QStringLiteral(" (*") + uzanti() + u')');
        if (yol.isEmpty()) {
            _bos_klasoru_sil(olusan);
            return false;
        }
    }
    if (yol.isEmpty()) return false;
    if (!yol.toLower().endsWith(uzanti())) yol += uzanti();
    if (onerilen_yol && normal_yol(yol) == normal_yol(*onerilen_yol) && !olusan) olusan = _oneri_klasoru(yol);
    try {
        _proje.kaydet(yol);
    } catch (...) {
        _bos_klasoru_sil(olusan);
        throw;
    }
    gunluk::bilgi(QStringLiteral("Proje kaydedildi"), yol);
    _fikri_bul(fikir_klasoru);
    degisti();
    return true;
}

bool AnaPencere::yeni_proje_olarak_kaydet(const std::optional<QString>& yol) {
    const QString eski = _proje.belge_kimligi;
    _proje.belge_kimligi = model::yeni_belge_kimligi();
    bool yazildi = false;
    try {
        yazildi = farkli_kaydet(yol);
    } catch (...) {
        _proje.belge_kimligi = eski;
        throw;
    }
    if (!yazildi) {
        _proje.belge_kimligi = eski;
        return false;
    }
    statusBar()->showMessage(QStringLiteral("Yeni proje olarak kaydedildi (yeni kimlik: ortak parça listesinde ayrı proje)"),
                             8000);
    return true;
}

// ---- New and Open ----------------------------------------------------------------------------

void AnaPencere::yeni() {
    if (!_kaydetsin_mi()) return;
    _proje = _bos_proje();
    _fikri_bul();
    sayfa_no = _proje.sayfalar.front().value("no", std::int64_t(1));
    kip_sec();
    degisti();
}

void AnaPencere::ac(const std::optional<QString>& yol_) {
    QString yol;
    if (yol_ && !yol_->isEmpty()) {
        yol = *yol_;
    } else {
        if (sessiz) return;  // a headless run never waits on a dialog
        yol = QFileDialog::getOpenFileName(this, QStringLiteral("Proje aç"), QString(), DOSYA_SUZGECI());
        if (yol.isEmpty()) return;
    }
    if (!_kaydetsin_mi()) return;
    auto acilamadi = [&](const QString& ileti) {
        gunluk::uyari(QStringLiteral("Proje açılamadı"), yol + QStringLiteral(" · ") + ileti);
        statusBar()->showMessage(QStringLiteral("Proje açılamadı: ") + ileti, 8000);
        if (!sessiz) QMessageBox::warning(this, QString::fromUtf8(AD), QStringLiteral("Proje açılamadı: ") + ileti);
    };
    std::optional<Proje> yeni_;
    try {
        yeni_ = Proje::ac(yol);
    } catch (const ModelHatasi& e) {
        acilamadi(QString::fromUtf8(e.what()));
        return;
    }
    // The new project counts as open only once the window has been built for
    // it; if that fails, the old one is shown again as it was.
    Proje eski = std::move(_proje);
    const std::int64_t eski_sayfa = sayfa_no;
    const std::optional<QString> eski_fikir = fikir_klasoru, eski_oneri = onerilen_yol;
    const std::optional<Deger> eski_devir = devir;
    try {
        _proje = std::move(*yeni_);
        _sayfa_sagla();
        _fikri_bul();
        sayfa_no = _proje.sayfalar.front().value("no", std::int64_t(1));
        kip_sec();
        degisti();
    } catch (const std::exception& e) {
        _proje = std::move(eski);
        sayfa_no = eski_sayfa;
        fikir_klasoru = eski_fikir;
        onerilen_yol = eski_oneri;
        devir = eski_devir;
        kip_sec();
        degisti();
        acilamadi(QStringLiteral("Proje okunamadı: ") + yol + QStringLiteral(" (") + QString::fromUtf8(e.what()) +
                  u')');
        return;
    }
    gunluk::bilgi(QStringLiteral("Proje açıldı"), yol);
    gorunum->sigdir();
}

// ---- Idea folder ----------------------------------------------------------------------------------

void AnaPencere::_fikri_bul(const std::optional<QString>& klasor) {
    fikir_klasoru = klasor && !klasor->isEmpty() ? klasor : devir::fikir_klasoru(_proje.yol);
    devir.reset();
    onerilen_yol.reset();
    if (!fikir_klasoru) return;
    const devir::Notlar n = devir::oku(*fikir_klasoru);
    devir = devir::kayit(n);
    if (!n.uyari.isEmpty()) gunluk::uyari(QStringLiteral("FEROLT ihtiyaç dosyası"), n.yol + QStringLiteral(" · ") + n.uyari);
    if (!_proje.yol || _proje.yol->isEmpty()) onerilen_yol = devir::onerilen_yol(*fikir_klasoru, &n);
}

std::optional<QString> AnaPencere::_proje_sec(const QStringList& liste) {
    QStringList adlar;
    for (const QString& y : liste) adlar << QFileInfo(y).fileName();
    if (sessiz) return liste.isEmpty() ? std::nullopt : std::optional<QString>(liste.front());
    bool tamam = false;
    const QString secilen = QInputDialog::getItem(this, QString::fromUtf8(AD),
                                                  QStringLiteral("Fikrin klasöründe birden çok proje var. Hangisi açılsın?"),
                                                  adlar, 0, false, &tamam);
    if (!tamam) return std::nullopt;
    const qsizetype i = adlar.indexOf(secilen);
    if (i < 0) return std::nullopt;
    return liste[i];
}

QString AnaPencere::fikir_ac(const QString& klasor_, std::function<std::optional<QString>(const QStringList&)> sec) {
    if (!_kaydetsin_mi()) return QStringLiteral("vazgecildi");
    if (klasor_.isEmpty() || !QFileInfo(klasor_).isDir()) {
        gunluk::uyari(QStringLiteral("Fikrin klasörü bulunamadı"), klasor_);
        _uyar(QString::fromUtf8(AD),
              QStringLiteral("Fikrin klasörü bulunamadı:\n") + klasor_ + QStringLiteral("\n\nBoş proje açıldı."));
        return QStringLiteral("yok");
    }
    const QString klasor = QDir(klasor_).absolutePath();
    QStringList liste = devir::projeler(klasor);
    if (liste.size() > 1) {
        const std::optional<QString> secilen = sec ? sec(liste) : _proje_sec(liste);
        if (!secilen) {
            gunluk::bilgi(QStringLiteral("FEROLT fikri"), klasor + QStringLiteral(" · proje seçilmedi"));
            _fikri_bul(klasor);
            degisti();
            return QStringLiteral("vazgecildi");
        }
        liste = QStringList{*secilen};
    }
    QString sonuc;
    if (!liste.isEmpty()) {
        try {
            _proje = Proje::ac(liste.front());
        } catch (const ModelHatasi& e) {
            gunluk::uyari(QStringLiteral("Proje açılamadı"), liste.front() + QStringLiteral(" · ") + QString::fromUtf8(e.what()));
            _uyar(QString::fromUtf8(AD), QString::fromUtf8(e.what()));
            return QStringLiteral("yok");
        }
        sonuc = QStringLiteral("acildi");
    } else {
        _proje = _bos_proje();
        sonuc = QStringLiteral("yeni");
    }
    _sayfa_sagla();
    _fikri_bul(klasor);
    if (sonuc == u"yeni" && devir) {
        const std::string baslik_ = model::metin_uyesi(*devir, "baslik");
        if (!baslik_.empty()) _proje.ad = QString::fromStdString(baslik_);
    }
    gunluk::bilgi(QStringLiteral("FEROLT fikri"), klasor + QStringLiteral(" · ") + sonuc +
                                                      (sonuc == u"acildi" ? QStringLiteral(" · ") + liste.front() : QString()));
    sayfa_no = _proje.sayfalar.front().value("no", std::int64_t(1));
    kip_sec();
    degisti();
    gorunum->sigdir();
    if (sonuc == u"yeni")
        statusBar()->showMessage(QStringLiteral("FEROLT fikrinden yeni proje — kaydedince: ") + onerilen_yol.value_or(QString()),
                                 10000);
    return sonuc;
}

}  // namespace dv::pencere
