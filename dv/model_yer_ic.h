// Helpers shared by the page, symbol, point and copy operations of the model.
// Internal to the model's own sources.
#pragma once

#include "dv/model.h"
#include "dv/semboller.h"

#include <QString>

#include <optional>
#include <string>

namespace dv::model::ic {

inline std::string s8(const QString& q) { return q.toStdString(); }
inline QString qm(const std::string& s) { return QString::fromStdString(s); }

[[noreturn]] inline void hata(const QString& ileti) { throw ModelHatasi(ileti.toStdString()); }

// Text of a number (or any value) as the user passed it: 50, 50.0, 2.
inline QString yazi(const Deger& d) { return metin_bicimi(d); }

// Integer value of a stored number (pages, ids); none when not an integral number.
std::optional<std::int64_t> tam(const Deger& d);

// Library definition of a stored symbol record's `tur`, or nullptr.
const semboller::Sembol* tanim(const Deger& sembol);
// Same, by type name; cached, no QString conversion per call.
const semboller::Sembol* tanim(const std::string& tur);

// Decimal digit runs as unbounded numbers: digits normalised to ASCII,
// leading zeros removed ("0" for zero). Unicode decimal digits count.
bool rakamlar_mi(const QString& s);
QString sayi_normal(const QString& rakamlar);
// Compares two normalised numbers.
int sayi_karsilastir(const QString& a, const QString& b);
// Normalised number plus one.
QString sayi_artir(const QString& a);

// Member of a record as a double (0 when missing or not a number).
double sayi(const Deger& kayit, const char* anahtar);

}  // namespace dv::model::ic
