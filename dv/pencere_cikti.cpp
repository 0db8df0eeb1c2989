// Main window: the project PDF and the print-out, through the output dialog
// and the writer with a progress dialog.
#include "dv/pencere.h"

#include "dv/urun.h"
#include "dv/yazdir_pencere.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressDialog>
#include <QStatusBar>
#include <QUrl>

#include <memory>

namespace dv::pencere {

namespace yz = ::dv::yazdir;

std::optional<yz::CiktiSecenekleri> AnaPencere::_cikti_secenekleri(bool yazici) {
    yz::CiktiPenceresi d(this, _proje, yazici, sayfa_no);
    if (d.exec() != QDialog::Accepted) return std::nullopt;
    return d.secenekler();
}

QString AnaPencere::_atlanan_metni(const yz::Ozet& bilgi) {
    if (bilgi.atlanan.isEmpty()) return {};
    return QStringLiteral(" (boş olduğu için basılmayan: ") + bilgi.atlanan.join(QStringLiteral(", ")) + u')';
}

std::optional<yz::Ozet> AnaPencere::_cikti(const std::variant<QString, QPagedPaintDevice*>& hedef,
                                          const yz::CiktiSecenekleri& secenekler) {
    // "ac" stays with the caller; the writer takes the rest.
    const yz::Secenekler s = secenekler;
    std::unique_ptr<QProgressDialog> ilerleme_kutusu;
    yz::Ilerleme ilerleme;
    if (!sessiz) {
        ilerleme_kutusu = std::make_unique<QProgressDialog>(QStringLiteral("Sayfalar yazılıyor…"), QString(), 0, 1, this);
        ilerleme_kutusu->setCancelButton(nullptr);
        ilerleme_kutusu->setWindowTitle(QString::fromUtf8(AD));
        ilerleme_kutusu->setWindowModality(Qt::WindowModal);
        ilerleme_kutusu->setMinimumDuration(400);
        QProgressDialog* k = ilerleme_kutusu.get();
        ilerleme = [k](int i, int n) {
            k->setMaximum(n);
            k->setValue(i);
            QApplication::processEvents();
        };
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    // Closes the progress dialog and gives the cursor back on every way out,
    // after a failure has been reported.
    struct Temizle {
        std::unique_ptr<QProgressDialog>& kutu;
        ~Temizle() {
            if (!kutu) return;
            kutu->close();
            QApplication::restoreOverrideCursor();
        }
    } temizle{ilerleme_kutusu};
    try {
        return yz::yaz(_proje, hedef, s, ilerleme);
    } catch (const yz::YazdirHatasi& e) {
        const QString ileti = QString::fromUtf8(e.what());
        statusBar()->showMessage(QStringLiteral("Yazılamadı: ") + ileti, 8000);
        if (!sessiz) QMessageBox::warning(this, QString::fromUtf8(AD), ileti);
        return std::nullopt;
    }
}

std::optional<yz::Ozet> AnaPencere::pdf_aktar(const std::optional<QString>& yol_,
                                             const yz::CiktiSecenekleri* secenekler_) {
    std::optional<yz::CiktiSecenekleri> secenekler;
    if (secenekler_) secenekler = *secenekler_;
    if (!secenekler) {
        // A silent window asks nothing: the writer's defaults.
        secenekler = sessiz ? std::optional<yz::CiktiSecenekleri>(yz::CiktiSecenekleri{}) : _cikti_secenekleri(false);
        if (!secenekler) return std::nullopt;
    }
    QString yol;
    if (yol_) {
        yol = *yol_;
    } else {
        if (sessiz) {
            _yapilamadi(QStringLiteral("PDF dosyasının yolu verilmedi (sessiz kipte sorulmaz)"));
            return std::nullopt;
        }
        QString oneri;
        if (_proje.yol && !_proje.yol->isEmpty()) {
            const QFileInfo f(*_proje.yol);
            oneri = f.path() + u'/' + f.completeBaseName() + QStringLiteral(".pdf");
        } else {
            oneri = (_proje.ad.isEmpty() ? QStringLiteral("proje") : _proje.ad) + QStringLiteral(".pdf");
        }
        yol = QFileDialog::getSaveFileName(this, QStringLiteral("PDF'e aktar"), oneri, QStringLiteral("PDF (*.pdf)"));
        if (yol.isEmpty()) return std::nullopt;
        if (!yol.toLower().endsWith(QStringLiteral(".pdf"))) yol += QStringLiteral(".pdf");
    }
    auto bilgi = _cikti(yol, *secenekler);
    if (bilgi) {
        statusBar()->showMessage(QStringLiteral("PDF yazıldı: %1 sayfa — ").arg(bilgi->sayfa_sayisi) + yol +
                                     _atlanan_metni(*bilgi),
                                 10000);
        if (secenekler->ac && !sessiz) QDesktopServices::openUrl(QUrl::fromLocalFile(yol));
    }
    return bilgi;
}

std::optional<yz::Ozet> AnaPencere::yazdir(const yz::CiktiSecenekleri* secenekler_, QPrinter* yazici) {
    std::optional<yz::CiktiSecenekleri> secenekler;
    if (secenekler_) secenekler = *secenekler_;
    if (!secenekler) {
        secenekler = sessiz ? std::optional<yz::CiktiSecenekleri>(yz::CiktiSecenekleri{}) : _cikti_secenekleri(true);
        if (!secenekler) return std::nullopt;
    }
    std::unique_ptr<QPrinter> kendi;
    if (!yazici) {
        // The paper key is checked before any dialog.
        const QPageLayout duzen = yz::sayfa_duzeni(secenekler->kagit.isEmpty() ? QStringLiteral("A3") : secenekler->kagit);
        if (sessiz) {
            _yapilamadi(QStringLiteral("yazıcı verilmedi (sessiz kipte yazdırma penceresi açılmaz)"));
            return std::nullopt;
        }
        kendi = std::make_unique<QPrinter>(QPrinter::HighResolution);
        kendi->setPageLayout(duzen);
        kendi->setDocName(_proje.ad.isEmpty() ? QString::fromUtf8(AD) : _proje.ad);
        QPrintDialog d(kendi.get(), this);
        if (d.exec() != QDialog::Accepted) return std::nullopt;
        yazici = kendi.get();
    }
    auto bilgi = _cikti(static_cast<QPagedPaintDevice*>(yazici), *secenekler);
    if (bilgi)
        statusBar()->showMessage(QStringLiteral("Yazıcıya gönderildi: %1 sayfa").arg(bilgi->sayfa_sayisi) +
                                     _atlanan_metni(*bilgi),
                                 10000);
    return bilgi;
}

}  // namespace dv::pencere
