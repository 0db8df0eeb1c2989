#include "dv/gunluk.h"

#include "dv/urun.h"
#include "tesmar_ortak/hata.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QOperatingSystemVersion>
#include <QSysInfo>

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <typeinfo>

namespace dv::gunluk {

namespace {

constexpr char BILGI[] = "BİLGİ";
constexpr char UYARI[] = "UYARI";
constexpr char HATA[] = "HATA";

// The open log file; none while the log is closed.
struct Isleyici {
    QFile dosya;
    std::mutex kilit;
};
std::unique_ptr<Isleyici> isleyici;

QString ortam(const char* ad) { return qEnvironmentVariable(ad); }

// Every line ends with CR LF, whatever the message held.
QByteArray satirlara(const QString& metin) {
    QString m = metin;
    m.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    m.replace(u'\n', QStringLiteral("\r\n"));
    if (!m.endsWith(QStringLiteral("\r\n"))) m += QStringLiteral("\r\n");
    return m.toUtf8();
}

QString saat() { return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")); }

QString sagdan_kirp(QString m) {
    qsizetype n = m.size();
    while (n > 0 && m[n - 1].isSpace()) --n;
    m.truncate(n);
    return m;
}

void yaz(const char* duzey, const QString& mesaj) {
    Isleyici* i = isleyici.get();
    if (!i) return;
    const QByteArray bayt = satirlara(saat() + " | " + QString::fromUtf8(duzey) + " | " + mesaj);
    std::lock_guard<std::mutex> kilit(i->kilit);
    if (i->dosya.write(bayt) != bayt.size() || !i->dosya.flush()) {
        std::fprintf(stderr, "Günlüğe yazılamadı: %s\n", i->dosya.errorString().toUtf8().constData());
        i->dosya.unsetError();
    }
}

bool derlenmis() {
#ifdef TD_DERLENMIS
    return true;
#else
    return false;
#endif
}

QString isletim_sistemi() {
#ifdef Q_OS_WIN
    const QOperatingSystemVersion s = QOperatingSystemVersion::current();
    return QStringLiteral("Windows %1.%2.%3").arg(s.majorVersion()).arg(s.minorVersion()).arg(s.microVersion());
#else
    return QSysInfo::kernelType() + " " + QSysInfo::kernelVersion();
#endif
}

}  // namespace

QString klasor() {
    const QString ozel = ortam("ZQ_DRAVON_GUNLUK");
    if (!ozel.isEmpty()) return ozel;
    QString kok = ortam("LOCALAPPDATA");
    if (kok.isEmpty()) kok = QDir::homePath();
    return QDir::toNativeSeparators(QDir(kok).filePath(QString::fromUtf8(dv::TEKNIK_AD) + "/gunluk"));
}

QString dosya_yolu(std::optional<QDate> gun) {
    const QDate g = gun.value_or(QDate::currentDate());
    return QDir::toNativeSeparators(QDir(klasor()).filePath(g.toString(QStringLiteral("yyyy-MM-dd")) + ".log"));
}

bool acik() { return isleyici != nullptr; }

void eski_dosyalari_sil(const QString& klasor_, const QDate& bugun) {
    const QDate sinir = bugun.addDays(-SAKLA_GUN);
    QDir d(klasor_);
    const QStringList adlar = d.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                          QDir::NoSort);
    for (const QString& ad : adlar) {
        if (!ad.endsWith(QStringLiteral(".log"), Qt::CaseSensitive)) continue;
        const QDate tarih = QDate::fromString(ad.left(10), QStringLiteral("yyyy-MM-dd"));
        if (!tarih.isValid() || !(tarih < sinir)) continue;
        QFile::remove(d.filePath(ad));  // a file in use stays; nothing is reported
    }
}

QString kur() {
    if (isleyici) return dosya_yolu();
    const QString k = klasor();
    if (!QDir().mkpath(k)) throw std::runtime_error(("Günlük klasörü oluşturulamadı: " + k).toStdString());
    eski_dosyalari_sil(k, QDate::currentDate());
    auto yeni = std::make_unique<Isleyici>();
    yeni->dosya.setFileName(dosya_yolu());
    if (!yeni->dosya.open(QIODevice::WriteOnly | QIODevice::Append))
        throw std::runtime_error(
            (yeni->dosya.fileName() + ": " + yeni->dosya.errorString()).toStdString());
    isleyici = std::move(yeni);
    const QString ayrinti = QString::fromUtf8(dv::AD) + " " + QString::fromUtf8(dv::SURUM) + " · " +
                            (derlenmis() ? QStringLiteral("derlenmiş") : QStringLiteral("kaynak")) +
                            " · pid " + QString::number(QCoreApplication::applicationPid()) + " · " +
                            isletim_sistemi() + " · Qt " + QString::fromUtf8(qVersion());
    yaz(BILGI, _satir(QStringLiteral("Açıldı"), ayrinti));
    return dosya_yolu();
}

void kapat() {
    if (!isleyici) return;
    yaz(BILGI, QStringLiteral("Kapandı"));
    isleyici->dosya.close();
    isleyici.reset();
}

QString _satir(const QString& olay, const QString& ayrinti) {
    if (ayrinti.isEmpty()) return olay;
    return olay + " | " + ayrinti;
}

void bilgi(const QString& olay, const QString& ayrinti) { yaz(BILGI, _satir(olay, ayrinti)); }

void uyari(const QString& olay, const QString& ayrinti) { yaz(UYARI, _satir(olay, ayrinti)); }

void hata(const QString& olay, const std::exception* ex, const QString& ayrinti) {
    if (!isleyici) return;
    QString mesaj = _satir(olay, ayrinti);
    if (ex) {
        const QString rapor = sagdan_kirp(istisna_raporu(tur_adi(*ex), QString::fromUtf8(ex->what())));
        if (!rapor.isEmpty()) mesaj += "\n" + rapor;
    }
    yaz(HATA, mesaj);
}

QString istisna_raporu(const QString& tur, const QString& deger, const QString& iz) {
    QString rapor;
    if (!iz.isEmpty()) rapor = iz.endsWith(u'\n') ? iz : iz + "\n";
    return rapor + tur + ": " + deger + "\n";
}

QString tur_adi(const std::exception& ex) {
    if (const auto* h = dynamic_cast<const tesmar_ortak::hata::Hata*>(&ex))
        return QString::fromStdString(h->sinif());
    const char* ham = typeid(ex).name();
    int durum = 0;
    char* acik_ad = abi::__cxa_demangle(ham, nullptr, nullptr, &durum);
    QString ad = QString::fromUtf8(durum == 0 && acik_ad ? acik_ad : ham);
    std::free(acik_ad);
    const qsizetype son = ad.lastIndexOf(QStringLiteral("::"));
    return son >= 0 ? ad.mid(son + 2) : ad;
}

QString beklenmeyen(const QString& tur, const QString& deger, const QString& iz) {
    const QString rapor = istisna_raporu(tur, deger, iz);
    const QString bas = "Beklenmeyen hata | " + tur + ": " + deger + "\n";
    if (isleyici) {
        yaz(HATA, bas + sagdan_kirp(rapor));
        return klasor();
    }
    bool yazildi = false;
    if (QDir().mkpath(klasor())) {
        QFile f(dosya_yolu());
        if (f.open(QIODevice::WriteOnly | QIODevice::Append)) {
            const QByteArray bayt = satirlara(saat() + " | HATA | " + bas + rapor);
            yazildi = f.write(bayt) == bayt.size() && f.flush();
            f.close();
        }
    }
    if (!yazildi) std::fprintf(stderr, "%s\n", rapor.toUtf8().constData());
    return klasor();
}

QString beklenmeyen(const std::exception& ex) {
    return beklenmeyen(tur_adi(ex), QString::fromUtf8(ex.what()));
}

}  // namespace dv::gunluk
