// Text rules shared by the application and the drafting core: lengths and
// order by code point, Turkish case folding beside a locale-neutral one,
// Unicode whitespace trimming.
#pragma once

#include <QString>

namespace tesmar_ortak::qt::metin {

// Number of code points (a surrogate pair counts once).
qsizetype uzunluk(const QString& s);
// Compares by code point (not by UTF-16 unit): <0, 0, >0.
int karsilastir(const QString& a, const QString& b);
// Turkish lower case: I→ı, İ→i, then the rest as usual.
QString tr_kucuk(const QString& s);
// Turkish upper case: i→İ, ı→I, then the rest as usual.
QString tr_buyuk(const QString& s);
// Locale-neutral lower / upper case (Python str.lower / str.upper).
QString kucuk(const QString& s);
QString buyuk(const QString& s);
// Case-insensitive Turkish fold for search and sorting keys.
QString tr_katla(const QString& s);
// Python str.strip(): Unicode whitespace at both ends.
QString kirp(const QString& s);
// A text as shown on screen: at most `en_cok` code points, a longer one cut
// with "…". Laying out a text of a million characters in a label or list
// takes seconds, and no one reads that much in a panel.
inline constexpr qsizetype GOSTERIM_EN_COK = 300;
QString gosterim(const QString& s, qsizetype en_cok = GOSTERIM_EN_COK);

}  // namespace tesmar_ortak::qt::metin
