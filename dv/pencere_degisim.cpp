// Main window: the exchange-file commands (test objects and parts list for
// the sibling products).
#include "dv/pencere.h"

#include "dv/gunluk.h"
#include "dv/tml.h"
#include "dv/ttn.h"

#include <QFileDialog>
#include <QStatusBar>

#include <filesystem>

namespace dv::pencere {
namespace {

// Proposed file: the project's path without its last extension, else `yedek`, plus `uzanti`.
QString oneri(const Proje& p, const QString& yedek, const QString& uzanti) {
    QString taban = yedek;
    if (p.yol && !p.yol->isEmpty()) {
        const QString& y = *p.yol;
        const qsizetype ayrac = std::max(y.lastIndexOf(u'/'), y.lastIndexOf(u'\\'));
        const qsizetype nokta = y.lastIndexOf(u'.');
        taban = nokta > ayrac ? y.left(nokta) : y;
    }
    return taban + uzanti;
}

// The summary as the log writes it: {'pe': 3, 'koruma': 5, …}.
QString ozet_metni(const Deger& o) {
    QStringList p;
    for (const auto& [k, v] : o.items())
        p << u'\'' + QString::fromStdString(k) + QStringLiteral("': ") + QString::number(v.get<std::int64_t>());
    return u'{' + p.join(QStringLiteral(", ")) + u'}';
}

}  // namespace

Deger AnaPencere::_ttn_yaz(const QString& yol) {
    try {
        return ttn::yaz(_proje, yol);
    } catch (const std::filesystem::filesystem_error& e) {
        throw ModelHatasi("Dosya yazılamadı: " + e.code().message());
    }
}

std::optional<Deger> AnaPencere::ttn_aktar(const std::optional<QString>& yol_) {
    QString yol;
    if (yol_) {
        yol = *yol_;
    } else {
        yol = QFileDialog::getSaveFileName(this, QStringLiteral("Test edilecek nesneler (ttn-1)"),
                                           oneri(_proje, QStringLiteral("test_nesneleri"), QString::fromUtf8(ttn::UZANTI)),
                                           QStringLiteral("Test edilecek nesneler (*.ttn.json *.json)"));
        if (yol.isEmpty()) return std::nullopt;
    }
    const auto o = _dene([&] { return _ttn_yaz(yol); });
    if (!o) return std::nullopt;
    const Deger& d = *o;
    QString metin = QStringLiteral("Test edilecek nesneler yazıldı: %1 PE, %2 koruma cihazı, %3 klemens, %4 güvenlik cihazı")
                        .arg(d["pe"].get<std::int64_t>())
                        .arg(d["koruma"].get<std::int64_t>())
                        .arg(d["klemens"].get<std::int64_t>())
                        .arg(d["guvenlik"].get<std::int64_t>());
    if (const auto u = d["uyari"].get<std::int64_t>()) metin += QStringLiteral(" — %1 uyarı (ayrıntı dosyada)").arg(u);
    statusBar()->showMessage(metin, 10000);
    gunluk::bilgi(QStringLiteral("Test edilecek nesneler"), yol + QStringLiteral(" · ") + ozet_metni(d));
    return d;
}

Deger AnaPencere::_tml_yaz(const QString& yol) {
    try {
        return tml::yaz(_proje, yol);
    } catch (const std::filesystem::filesystem_error& e) {
        throw ModelHatasi("Dosya yazılamadı: " + e.code().message());
    }
}

std::optional<Deger> AnaPencere::tml_aktar(const std::optional<QString>& yol_) {
    QString yol;
    if (yol_) {
        yol = *yol_;
    } else {
        yol = QFileDialog::getSaveFileName(this, QStringLiteral("Ortak parça listesi (tml-1)"),
                                           oneri(_proje, QStringLiteral("parca_listesi"), QStringLiteral(".tml.json")),
                                           QStringLiteral("Ortak parça listesi (*.tml.json *.json)"));
        if (yol.isEmpty()) return std::nullopt;
    }
    const auto o = _dene([&] { return _tml_yaz(yol); });
    if (!o) return std::nullopt;
    const Deger& d = *o;
    QString metin = QStringLiteral("Ortak parça listesi yazıldı: %1 kalem, %2 satır")
                        .arg(d["kalem"].get<std::int64_t>())
                        .arg(d["satir"].get<std::int64_t>());
    if (const auto u = d["uyari"].get<std::int64_t>())
        metin += QStringLiteral(" — %1 eksik (atanmamış malzeme / uzunluk; ayrıntı dosyada)").arg(u);
    statusBar()->showMessage(metin, 10000);
    gunluk::bilgi(QStringLiteral("Ortak parça listesi"), yol + QStringLiteral(" · ") + ozet_metni(d));
    return d;
}

}  // namespace dv::pencere
