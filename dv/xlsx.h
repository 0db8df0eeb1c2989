// The program's own small XLSX workbook writer and reader (SpreadsheetML,
// Transitional namespaces): one inline-string worksheet per table, the header
// row bold and frozen, text cells in the text number format and number cells
// only where the caller's callback says so. The ZIP package is libzip's, the
// XML of the reader Qt's stream reader.
#pragma once

#include "tesmar_ortak/hata.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace dv::xlsx {

// A workbook that cannot be written or read; the message names the file.
TESMAR_HATA_SINIFI(XlsxHatasi);

// One cell value: a text (the empty text is no cell), a whole number, or a real.
using Hucre = std::variant<QString, std::int64_t, double>;
// Display text of a value: texts unchanged, whole numbers in digits, reals in
// their shortest decimal form with a point (2.5, 10.0).
QString hucre_metni(const Hucre& h);

// One sheet: name, header row, data rows.
struct Sayfa {
    QString ad;
    QStringList baslik;
    std::vector<std::vector<Hucre>> satirlar;
};

// Asked with a column's header text and a non-empty data value: a finite
// number makes a number cell, none a text cell.
using SayiIslevi = std::function<std::optional<double>(const QString& baslik, const Hucre& deger)>;

// Index of the text cell format in the styles part.
inline constexpr int METIN_STILI = 2;

// Writes the workbook at `yol` through "<yol>.yaziliyor" and a rename, so the
// target holds its old content or the whole new workbook. Returns the sheet
// names as written. Errors (a refused write, a non-finite number) pass to the
// caller; file-system errors as std::filesystem::filesystem_error.
QStringList yaz(const std::filesystem::path& yol, const std::vector<Sayfa>& sayfalar, const SayiIslevi& sayi = {});
// The package bytes `yaz` writes.
std::string paket(const std::vector<Sayfa>& sayfalar, const SayiIslevi& sayi = {});

// Sheet name: forbidden characters \ / ? * [ ] : become "-", apostrophes at the
// ends go, empty becomes "Sayfa", at most 31 code points, and " (n)" added
// while the name equals one in `kullanilan` without regard to case.
QString sayfa_adi(const QString& ad, const QStringList& kullanilan = {});
// Column letters of a 0-based column index: 0 "A", 25 "Z", 26 "AA", 16383 "XFD".
QString _sutun(std::int64_t i);
// Text made safe as XML character data: control characters other than tab,
// line feed and carriage return, U+FFFE, U+FFFF and lone surrogates dropped;
// "&", ">" and "<" escaped. UTF-8.
std::string _metin(const QString& v);
// The worksheet part of one sheet.
std::string _sayfa_xml(const QStringList& baslik, const std::vector<std::vector<Hucre>>& satirlar,
                       const SayiIslevi& sayi = {});
// Text of a number cell: whole values as their exact integer digits, others as
// the shortest round-trip form (scientific below 1e-4). XlsxHatasi for
// infinity and not-a-number.
std::string _sayi_metni(double d);

// ---- Reader ------------------------------------------------------------------------------

// One cell read back: its text (none for a number cell with an empty value)
// and whether it was a number cell.
struct Okunan {
    std::optional<QString> metin;
    bool sayi = false;
    friend bool operator==(const Okunan&, const Okunan&) = default;
};
using OkunanSatir = std::vector<Okunan>;
using OkunanSayfa = std::vector<OkunanSatir>;

// Most bytes the reader inflates from one package.
inline constexpr std::uint64_t EN_COK_ACILAN = 256ull * 1024 * 1024;

// Reads a workbook of this writer's layout: sheet name → rows, sheets in the
// workbook's order (a repeated name keeps its first place and the later rows).
// Shared-string and formula-text cells of other programs read as texts.
// Rows run to their last cell; gaps hold ("", false). XlsxHatasi for a file
// that is missing, no ZIP package, lacks a part, holds bad XML or a cell
// without reference or value, or would inflate beyond EN_COK_ACILAN.
std::vector<std::pair<QString, OkunanSayfa>> oku(const std::filesystem::path& yol);

// ---- First sheet of any workbook, for list imports ---------------------------------------

// One cell as stored: its text, and whether it is a plain number cell (no type,
// a value), whose text then has a decimal point.
struct HamHucre {
    QString metin;
    bool sayi = false;
    friend bool operator==(const HamHucre&, const HamHucre&) = default;
};
using HamSatir = std::vector<HamHucre>;

// Refusal of `ilk_sayfa`: `ayrinti` is the bare reason; `paket` is true when
// the file could not be opened as a ZIP package or would inflate beyond
// EN_COK_ACILAN, false for a missing part or broken contents.
class IlkSayfaHatasi : public XlsxHatasi {
public:
    IlkSayfaHatasi(const QString& ayrinti, bool paket);
    QString ayrinti;
    bool paket = false;
};

// Rows of the workbook's first sheet (found through the workbook's
// relationships, else xl/worksheets/sheet1.xml), in file order: rows without
// cells left out, gaps filled with empty cells, a later cell of the same
// column winning. Shared strings join all their runs. Plain number cells lose
// a ".0…" tail (12.0 → 12). Transitional namespaces only.
std::vector<HamSatir> ilk_sayfa(const std::filesystem::path& yol);

}  // namespace dv::xlsx
