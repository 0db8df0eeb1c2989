#include "dv/kanca.h"

#include <QMessageBox>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

#include "dv/gunluk.h"
#include "dv/urun.h"

namespace dv::kanca {
namespace {

bool kurulu_ = false;
bool ekran_disi_ = false;
KutuGosterici gosterici_;

// Unqualified, demangled name of a type that is no std::exception.
QString tur_adi(const std::type_info* tur) {
    if (!tur) return QStringLiteral("bilinmeyen");
    int durum = 0;
    std::unique_ptr<char, void (*)(void*)> ad(
        abi::__cxa_demangle(tur->name(), nullptr, nullptr, &durum), std::free);
    QString metin = QString::fromUtf8(durum == 0 && ad ? ad.get() : tur->name());
    // Drop the qualification of the outermost name (template arguments kept).
    int derinlik = 0;
    for (qsizetype i = metin.size() - 1; i > 0; --i) {
        const QChar c = metin[i];
        if (c == u'>') ++derinlik;
        else if (c == u'<') --derinlik;
        else if (derinlik == 0 && c == u':' && metin[i - 1] == u':') return metin.mid(i + 1);
    }
    return metin;
}

void varsayilan_kutu(const QString& baslik, const QString& metin) {
    QMessageBox::critical(nullptr, baslik, metin, QMessageBox::Ok);
}

// Last resort: an exception that left a noexcept frame or a thread.
[[noreturn]] void sonlandir() {
    if (std::exception_ptr hata = std::current_exception()) {
        try {
            hata_yakala(hata);
        } catch (...) {
        }
    }
    std::abort();
}

}  // namespace

HataBilgisi tani(std::exception_ptr hata) {
    try {
        std::rethrow_exception(hata);
    } catch (const std::exception& e) {
        return {gunluk::tur_adi(e), QString::fromUtf8(e.what())};
    } catch (...) {
        return {tur_adi(abi::__cxa_current_exception_type()), QString()};
    }
}

QString kutu_metni(const QString& mesaj, const QString& gunluk_klasoru) {
    return QStringLiteral("Beklenmeyen hata: ") + mesaj + QStringLiteral("\n\nAyrıntı günlükte: ") +
           gunluk_klasoru;
}

void kur(bool ekran_disi) {
    ekran_disi_ = ekran_disi;
    if (!kurulu_) std::set_terminate(sonlandir);
    kurulu_ = true;
}

bool kurulu() { return kurulu_; }

void kutu_gosterici(KutuGosterici gosterici) { gosterici_ = std::move(gosterici); }

void hata_yakala(std::exception_ptr hata) {
    if (!hata) return;
    const HataBilgisi bilgi = tani(hata);
    const QString klasor = gunluk::beklenmeyen(bilgi.tur, bilgi.mesaj);
    if (ekran_disi_) return;
    // A box needs the widget application and its own thread; elsewhere (after
    // quit, or from another thread at terminate) the log entry is all.
    if (!gosterici_ && (!qobject_cast<QApplication*>(QCoreApplication::instance()) ||
                        QThread::currentThread() != QCoreApplication::instance()->thread()))
        return;
    const QString metin = kutu_metni(bilgi.mesaj, klasor);
    if (gosterici_) gosterici_(QString::fromUtf8(AD), metin);
    else varsayilan_kutu(QString::fromUtf8(AD), metin);
}

Uygulama::Uygulama(int& argc, char** argv) : QApplication(argc, argv) {}

bool Uygulama::notify(QObject* alici, QEvent* olay) {
    try {
        return QApplication::notify(alici, olay);
    } catch (...) {
        try {
            hata_yakala(std::current_exception());
        } catch (const std::exception& e) {
            // Even the report failed: it must not unwind through Qt either.
            std::fprintf(stderr, "%s\n", e.what());
        } catch (...) {
        }
        return false;
    }
}

}  // namespace dv::kanca
