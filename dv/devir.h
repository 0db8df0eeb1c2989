// Idea-folder hand-over: the project files of an idea folder's product
// subfolder, the proposed file of a new project, the idea folder of a project
// file, and the need notes another product of the family prepared there (read
// only, never copied into the project), with drive-sizing suggestions from
// their numeric answers.
#pragma once

#include "tesmar_ortak/json.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace dv::devir {

using Deger = tesmar_ortak::json::Deger;

inline constexpr int BICIM = 1;
inline constexpr char ALT_KLASOR[] = "dravon";
inline constexpr std::array<std::string_view, 2> DEVIR_DOSYASI{"devir", "dravon.json"};
inline constexpr char UZANTI[] = ".tdpr";
inline constexpr std::array<std::string_view, 8> ILGILI{"enerji", "hareket", "guvenlik", "besleme",
                                                        "kumanda", "ortam",  "hiz",      "strok"};
inline constexpr std::array<std::string_view, 1> GIZLI{"butce"};

struct Cevap {
    QString soru;
    QString soru_metni;
    QString metin;
    bool ilgili = false;
    std::optional<double> deger;
    QString birim;
    friend bool operator==(const Cevap&, const Cevap&) = default;
};

// The need notes of an idea folder.
struct Notlar {
    bool var = false;
    QString uyari;
    std::optional<std::int64_t> bicim;
    QString kaynak;
    QString tarih;
    QString kimlik;
    QString baslik;
    QString sorular_surumu;
    std::vector<Cevap> cevaplar;
    QString yol;
};

QString devir_yolu(const QString& klasor);
QString proje_klasoru(const QString& klasor);
// Never raises: every problem of the file ends up in `uyari`.
Notlar oku(const QString& klasor);
QStringList projeler(const QString& klasor);
// A name that may stand in a file name, never empty.
QString dosya_adi(const std::optional<QString>& metin);
QString onerilen_yol(const QString& klasor, const Notlar* devir = nullptr);
std::optional<QString> fikir_klasoru(const std::optional<QString>& proje_yolu);
QString _metin(const Deger* v);
std::optional<double> _deger(const Deger* v);

// ---- Suggestions for the drive sizing ------------------------------------------

struct Birim {
    std::string_view soru;
    std::string_view birim;  // lower case, no blanks
    std::string_view alan;   // kutle, F_dis, hiz, yol
    double carpan;
    bool dogrusal;
};
inline constexpr std::array<Birim, 17> SEVIYE2{{
    {"yuk", "kg", "kutle", 1.0, true},
    {"yuk", "t", "kutle", 1000.0, true},
    {"yuk", "ton", "kutle", 1000.0, true},
    {"yuk", "n", "F_dis", 1.0, true},
    {"yuk", "kn", "F_dis", 1000.0, true},
    {"hiz", "mm/s", "hiz", 1.0, true},
    {"hiz", "m/s", "hiz", 1000.0, true},
    {"hiz", "m/dk", "hiz", 16.666666666666668, true},
    {"hiz", "m/min", "hiz", 16.666666666666668, true},
    {"hiz", "d/d", "hiz", 1.0, false},
    {"hiz", "dev/dk", "hiz", 1.0, false},
    {"hiz", "rpm", "hiz", 1.0, false},
    {"strok", "mm", "yol", 1.0, true},
    {"strok", "cm", "yol", 10.0, true},
    {"strok", "m", "yol", 1000.0, true},
    {"strok", "°", "yol", 1.0, false},
    {"strok", "derece", "yol", 1.0, false},
}};

struct Oneri {
    QString soru;
    QString soru_metni;
    QString alan;
    double deger = 0;
    QString kaynak;
    friend bool operator==(const Oneri&, const Oneri&) = default;
};

std::vector<Oneri> sayisal_oneriler(const Notlar* d, std::optional<bool> dogrusal = std::nullopt);
QString cevap_metni(const Cevap& c);
// The notes as the window keeps them: the ten-key record, answers as records
// of six keys (`deger` null when none).
Deger kayit(const Notlar& n);
// Display text of an answer record of `kayit`.
QString cevap_metni(const Deger& c);
// %g with six significant digits and a decimal comma (0,2; 1,25e+06).
QString _sayi_metni(double x);

}  // namespace dv::devir
