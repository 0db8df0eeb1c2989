// Manufacturer register: makers the user should prefer, domestic first. It
// recognises a maker by the name a catalogue record carries, orders makers
// (domestic, foreign of the register, all others) and labels them. Fixed data,
// part of the program; GUI thread only.
#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace dv::ureticiler {

struct Uretici {
    QString ad;
    bool yerli = false;
    QStringList kategoriler;
    QStringList turler;
    QString yer;
    QString site;
    QStringList esler;  // own name in lower case first, then the aliases
    QStringList haric;
    QString turkiye;
    QString not_;
};

// Builds a register record; `turler` empty gives the single type "genel".
Uretici _u(const QString& ad, bool yerli, const QStringList& kategoriler, const QStringList& turler = {},
           const QString& yer = {}, const QString& site = {}, const QStringList& esler = {},
           const QStringList& haric = {}, const QString& turkiye = {}, const QString& not_ = {});

// The 33 makers: 20 domestic, then 13 foreign.
const std::vector<Uretici>& URETICILER();

// Legal-form words that may follow a one-word alias (matching form).
const QStringList& EKLER();

inline constexpr int YERLI = 0;
inline constexpr int YABANCI = 1;
inline constexpr int BILINMEYEN = 2;
// Labels of the order classes.
inline constexpr std::array<std::string_view, 3> SIRA_ADLARI{"Yerli üretici", "Türkiye'de kolay bulunan yabancı", ""};

// Matching form: I, İ, ı, i all as i, lower case, "." and "," as blanks,
// white space collapsed and trimmed.
QString _sade(const QString& metin);
// The register record a maker name denotes, or null.
const Uretici* bul(const QString& uretici_adi);
// Order class: YERLI, YABANCI or BILINMEYEN. Remembers 4096 names.
int sira(const QString& uretici_adi);
bool yerli_mi(const QString& uretici_adi);
// Names of all makers in suggestion order for a material type.
QStringList oneriler(const std::optional<QString>& tur = std::nullopt);
// "Yerli üretici · Bursa", "Türkiye'de kolay bulunan yabancı · Türkçe katalog", or "".
QString etiket(const QString& uretici_adi);

}  // namespace dv::ureticiler
