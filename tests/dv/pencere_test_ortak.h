// Shared by the main-window tests: the one application, a window on a
// project, and a watchdog that answers modal dialogs.
#pragma once

#include "dv/kanca.h"
#include "dv/ornek.h"
#include "dv/pencere.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

namespace pencere_test {

inline QApplication& uygulama() {
    static int argc = 1;
    static char ad[] = "test_dv";
    static char* argv[] = {ad, nullptr};
    static QApplication* u = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // The window opens the company catalogue on first need: never the
        // user's own one, and no maker layer unless a test asks for it.
        static QTemporaryDir katalog_klasoru;
        if (qEnvironmentVariableIsEmpty("ZQ_DV_KATALOG"))
            qputenv("ZQ_DV_KATALOG", katalog_klasoru.filePath(QStringLiteral("firma_katalogu.json")).toUtf8());
        if (!qEnvironmentVariableIsSet("ZQ_DV_URETICI")) qputenv("ZQ_DV_URETICI", "");
        if (auto* var = qobject_cast<QApplication*>(QCoreApplication::instance())) return var;
        return static_cast<QApplication*>(new dv::kanca::Uygulama(argc, argv));
    }();
    return *u;
}

// A window on `proje` (the example project when none), off screen unless
// `sessiz` is false (then it still never shows).
inline std::unique_ptr<dv::pencere::AnaPencere> pencere(std::optional<dv::model::Proje> proje = std::nullopt,
                                                        bool sessiz = true) {
    uygulama();
    if (!proje) proje = dv::ornek::ornek_proje();
    return std::make_unique<dv::pencere::AnaPencere>(std::move(proje), sessiz);
}

inline QString durum_iletisi(dv::pencere::AnaPencere& p) { return p.statusBar()->currentMessage(); }

// Where a test puts its pictures: its own folder, or TD_EKRAN_KLASORU to look at them.
inline QString resim_klasoru(const QTemporaryDir& dizin) {
    return qEnvironmentVariableIsSet("TD_EKRAN_KLASORU") ? qEnvironmentVariable("TD_EKRAN_KLASORU") : dizin.path();
}

// Answers every modal dialog that opens while it lives: a message box by the
// button whose text comes next in `yanitlar` (none left: Escape), any other
// dialog by rejecting it. Counts what it met.
class Bekci {
public:
    explicit Bekci(QStringList yanitlar = {}) : yanitlar_(std::move(yanitlar)) {
        QObject::connect(&zaman_, &QTimer::timeout, qApp, [this] { bak(); });
        zaman_.start(5);
    }
    int kutular = 0;
    int diyaloglar = 0;
    int menuler = 0;
    QStringList metinler;

private:
    void bak() {
        if (QWidget* acilir = QApplication::activePopupWidget()) {
            ++menuler;
            acilir->close();
            return;
        }
        QWidget* w = QApplication::activeModalWidget();
        if (!w) return;
        if (auto* kutu = qobject_cast<QMessageBox*>(w)) {
            ++kutular;
            metinler << kutu->text();
            const QString yanit = yanitlar_.isEmpty() ? QString() : yanitlar_.takeFirst();
            for (QAbstractButton* d : kutu->buttons()) {
                if (!yanit.isEmpty() && d->text() == yanit) {
                    d->click();
                    return;
                }
            }
            kutu->reject();
            return;
        }
        if (auto* d = qobject_cast<QDialog*>(w)) {
            ++diyaloglar;
            d->reject();
        }
    }
    QStringList yanitlar_;
    QTimer zaman_;
};

}  // namespace pencere_test
