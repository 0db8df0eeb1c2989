// Daily log: one UTF-8 text file per day (YYYY-MM-DD.log, CR LF line ends) in
// the per-user data folder. Start-up opens it with `kur` and closes it with
// `kapat`; before and after, `bilgi`, `uyari` and `hata` write nothing. Only
// uncaught exceptions (`beklenmeyen`) are always written.
#pragma once

#include <QDate>
#include <QString>

#include <exception>
#include <optional>

namespace dv::gunluk {

// Days for which old log files remain.
inline constexpr int SAKLA_GUN = 30;

// Log folder: ZQ_DRAVON_GUNLUK when set and not empty, otherwise
// <LOCALAPPDATA or home>/TesmarDravon/gunluk. Not created here.
QString klasor();
// <klasor>/<YYYY-MM-DD>.log for `gun` (default: today's local date).
QString dosya_yolu(std::optional<QDate> gun = std::nullopt);
bool acik();
// Opens the log (creating the folder, deleting files older than SAKLA_GUN days,
// writing "Açıldı"); returns today's path. A second call only returns the path.
// Throws std::runtime_error when the folder or file cannot be made.
QString kur();
// Writes "Kapandı" and closes the log; nothing when it is closed.
void kapat();

void bilgi(const QString& olay, const QString& ayrinti = {});
void uyari(const QString& olay, const QString& ayrinti = {});
// An error record; with `ex`, its report on the following lines.
void hata(const QString& olay, const std::exception* ex = nullptr, const QString& ayrinti = {});

// Records an uncaught exception: `tur` is the class's own name, `deger` its
// message and `iz` its call trace (lines, may be empty). Writes straight to
// today's file when the log is closed, to standard error when that fails.
// Returns the log folder.
QString beklenmeyen(const QString& tur, const QString& deger, const QString& iz = {});
QString beklenmeyen(const std::exception& ex);

// The report of an exception: the call trace (when given), then a line
// "<class name>: <message>"; every line ends with a line end.
QString istisna_raporu(const QString& tur, const QString& deger, const QString& iz = {});
// Class name of an exception: the error classes' own name, otherwise the
// unqualified C++ type name.
QString tur_adi(const std::exception& ex);

// Message of an event record: `olay`, or `olay` + " | " + `ayrinti`.
QString _satir(const QString& olay, const QString& ayrinti);
// Deletes from `klasor_` the "*.log" files dated before `bugun` − SAKLA_GUN days.
void eski_dosyalari_sil(const QString& klasor_, const QDate& bugun);

}  // namespace dv::gunluk
