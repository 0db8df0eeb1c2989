#include "dv/cekirdek.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include "sl/pafta_qt.h"

namespace dv::cekirdek {

QString depo() {
    // This file lies in <depo>/dv. A compiler cache may name it relative to the
    // build folder, so a relative name is looked for from the working folder up.
    const QString ad = QString::fromUtf8(__FILE__);
    QFileInfo dosya(QDir::current().absoluteFilePath(ad));
    if (QFileInfo(ad).isRelative())
        for (QDir d = QDir::current(); d.cdUp();)
            if (const QFileInfo aday(d.absoluteFilePath(ad)); !dosya.exists() && aday.exists()) dosya = aday;
    return QDir::cleanPath(dosya.absoluteDir().absoluteFilePath(QStringLiteral("..")));
}

QString yer() {
    const QString ortam = qEnvironmentVariable("ZQ_SELVIN");
    const QString klasor =
        ortam.isEmpty() ? QDir(depo()).absoluteFilePath(QStringLiteral("../selvin")) : ortam;
    return QDir::cleanPath(QDir::current().absoluteFilePath(klasor));
}

void yukle() {
    if constexpr (!BELGE_VAR) {
        throw CekirdekYok(QStringLiteral("SELVIN'ün 2B çekirdeği bulunamadı: %1 — ZQ_SELVIN ortam "
                                         "değişkeniyle gösterin")
                              .arg(QDir::toNativeSeparators(yer()))
                              .toStdString());
    }
}

QStringList sozlesme_eksikleri() {
    yukle();
    return ayrinti::sozlesme_denetle<Belge, ayrinti::PaftaModulu>();
}

void pafta_ciz(QPainter& ressam, double px_mm, const pafta::Pafta& p,
               const std::vector<pafta::Oge>& ogeler) {
    // The print module hands out this very painter; it is linked in, so it is
    // called directly.
    sl::pafta_qt::pafta_ciz(ressam, px_mm, p, ogeler);
}

}  // namespace dv::cekirdek
