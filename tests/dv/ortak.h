// Small helpers shared by the application tests: the message of a refused
// model call, a QString from a UTF-8 literal, a three-page project, a text
// file's content and a guard that puts an environment variable back.
#pragma once

#include "dv/model.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <string>
#include <utility>

namespace dv_test {

// Message of the ModelHatasi that `f` raises; `yoksa` when it raises none.
template <class F>
std::string model_hatasi(F&& f, const char* yoksa) {
    try {
        static_cast<void>(std::forward<F>(f)());
    } catch (const dv::model::ModelHatasi& e) {
        return e.what();
    }
    return yoksa;
}

// Same, "(hata yok)" when none.
template <class F>
std::string hata_metni(F&& f) {
    return model_hatasi(std::forward<F>(f), "(hata yok)");
}

// Same, the empty text when none.
template <class F>
std::string hata(F&& f) {
    return model_hatasi(std::forward<F>(f), "");
}

inline QString q(const char* s) { return QString::fromUtf8(s); }

// UTF-8 content of file `yol`; the empty text when it cannot be read.
inline QString oku(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// Pages: 1 and 2 electrical, 3 pneumatic.
inline dv::model::Proje sayfali() {
    dv::model::Proje p;
    p.sayfa_ekle(q("Bir"));
    p.sayfa_ekle(q("İki"));
    p.sayfa_ekle(q("Hava"), q("pnomatik"));
    return p;
}

// Restores environment variable `ad` (value, or its absence) when it goes.
struct OrtamKoru {
    explicit OrtamKoru(const char* ad) : ad_(ad), vardi_(qEnvironmentVariableIsSet(ad)), eski_(qgetenv(ad)) {}
    ~OrtamKoru() {
        if (vardi_) qputenv(ad_, eski_);
        else qunsetenv(ad_);
    }
    OrtamKoru(const OrtamKoru&) = delete;
    OrtamKoru& operator=(const OrtamKoru&) = delete;
    const char* ad_;
    bool vardi_;
    QByteArray eski_;
};

}  // namespace dv_test
