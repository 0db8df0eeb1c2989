#include "dv/cekirdek.h"

#include <QDir>
#include <QFileInfo>
#include <QtGlobal>

#include "sl/iki_boyut/yazdir.h"

namespace dv::cekirdek {

QString depo() {
    // The source root as the build saw it (a compiler cache may make __FILE__ relative).
    return QDir::cleanPath(QString::fromUtf8(TD_DEPO));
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
    // The sheet painter is taken from the drafting core's print module.
    sl::iki_boyut::yazdir::pafta_ciz(ressam, px_mm, p, ogeler);
}

}  // namespace dv::cekirdek
