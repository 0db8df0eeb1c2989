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

}  // namespace tesmar_ortak::qt::metin
