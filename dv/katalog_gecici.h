// Stand-ins for the catalogue's record store (new records, checks, keys, the
// file, add/delete/copy and the maker register) until that store lands in
// dv/katalog and dv/ureticiler. The names and arguments are the store's; the
// member operations of Katalog appear here as free functions taking it first.
// This header and its .cpp go away when the store is merged.
#pragma once

#include "dv/katalog.h"

#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace dv::katalog {

// A new empty record with the ten keys in their order.
Deger yeni_kayit(const QString& uretici = {}, const QString& siparis_no = {},
                 const QString& tur = QStringLiteral("genel"), const QString& tanim = {});
// Range and number warnings of a record's values.
QStringList denetle(const Deger& kayit);
// Today as yyyy-mm-dd.
QString bugun();
// Record key: maker folded, order number upper-cased without blanks, "-", ".", "/".
using Anahtar = std::pair<QString, QString>;
Anahtar anahtar(const QString& uretici, const QString& siparis_no);

// Katalog members.
std::pair<QString, Anahtar> ekle(Katalog& k, Deger kayit, bool uzerine = true);
int kaydet(Katalog& k);
void sil(Katalog& k, const Anahtar& a);
Anahtar kopyala(Katalog& k, const Anahtar& a);
std::optional<Deger> kayit(const Katalog& k, const std::optional<Anahtar>& a);
std::vector<Deger> tum(const Katalog& k);
int kendi_kayit_sayisi(const Katalog& k);
bool salt_okunur(const Katalog& k, const Anahtar& a);
QString etiket(const Katalog& k, const Anahtar& a);
// Distinct source labels of the maker layer.
QStringList uretici_etiketleri(const Katalog& k);
// Records that the search text, type and domestic switch find, in list order.
std::vector<Deger> ara(const Katalog& k, const QString& metin, const std::optional<QString>& tur, bool yerli);
Katalog ac(const QString& yol);
void ayar_yaz(const QString& yol);

}  // namespace dv::katalog

namespace dv::ureticiler {

// The maker register (empty here).
const std::vector<katalog::Deger>& URETICILER();
QString _sade(const QString& ad);
QStringList oneriler(const std::optional<QString>& tur);

}  // namespace dv::ureticiler
