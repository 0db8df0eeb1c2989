// Document information of a written PDF: text fields appended by one
// incremental update (with the PDF/A metadata packet kept equal to them), and
// readers of both for checking. Works on the file's bytes; only the shape our
// own PDF writer produces is accepted, any other file is left untouched.
#pragma once

#include "dv/pdf_desen.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace dv::pdf_bilgi {

using pdf_desen::Bayt;
using pdf_desen::PdfHatasi;

// Ordered name → text map (insertion order; a repeated name keeps its first place).
using Alanlar = std::vector<std::pair<std::string, QString>>;

// PDF text string of a text: an escaped literal for ASCII, <FEFF…> otherwise.
std::string metin_dizesi(const QString& s);
// Body of the last definition of object `no` (generation 0), or none.
std::optional<Bayt> _nesne(std::string_view veri, std::int64_t no);
// The bytes of one update, or none when the file is not of the accepted shape.
// An invalid field name raises std::invalid_argument.
std::optional<Bayt> _guncelleme(std::string_view veri, const Alanlar& ekler,
                                const std::optional<QString>& belge_no = std::nullopt);
// Appends the fields to the PDF at `yol`; false (file unchanged) for a file
// of another shape. File-system errors raise std::system_error.
bool ekle(const QString& yol, const Alanlar& ekler);

// XMP packet (PDF/A-2b) of the fields, with document id `belge_no`.
Bayt xmp(const Alanlar& alanlar_, const QString& belge_no);
std::optional<QString> tarih_xmp(const std::optional<QString>& d);
QString _x(const QString& s);

// Text-valued entries of an Info dictionary body.
Alanlar alanlar(std::string_view govde);
QString _coz(std::string_view ham);
Bayt _kacis(std::string_view govde);

// Readers of a written file.
Alanlar oku(const QString& yol);
QString xmp_oku(const QString& yol);

// Value of a field, or none.
std::optional<QString> deger(const Alanlar& a, std::string_view ad);

}  // namespace dv::pdf_bilgi
