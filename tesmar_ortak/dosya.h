// Atomic file replacement: write a temporary file in the target folder, flush
// it to disk, then rename it over the target. A power cut or a failed write
// never leaves a truncated file in place of a good one. The new file keeps
// the old one's identity: its permission bits (and owner where allowed), and a
// target that is a symbolic link keeps the link (the file it points to is
// replaced).
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <string_view>

namespace tesmar_ortak::dosya {

enum class GeciciAd {
    KayitOnEki,  // ".kayit_" + random part + the target's extension (project, catalogue, drawings)
    Yaziliyor,   // the target name + ".yaziliyor" (exchange files, workbook, STEP, PDF update)
};

// A ".kayit_" file older than this was left by a save that never finished
// (no save takes that long) and is removed by the next save into its folder.
inline constexpr std::chrono::minutes ARTIK_YASI{10};

// A failed write: names the user's target (never the temporary file) and
// gives the reason in Turkish; what() is "<target> yazılamadı (<reason>)".
class YazmaHatasi : public std::filesystem::filesystem_error {
public:
    YazmaHatasi(const std::filesystem::path& hedef, int kod, std::string neden);
    const char* what() const noexcept override { return metin_.c_str(); }
    const std::string& neden() const noexcept { return neden_; }

private:
    std::string neden_;
    std::string metin_;
};

// Turkish reason of a file-system error number ("disk dolu", "izin yok" …).
std::string neden(int kod);

// Throws YazmaHatasi (the first error met) and leaves no temporary file
// behind; the old target stays as it was. A target the user may not write
// (a read-only file) is refused, not replaced.
void atomik_yaz(const std::filesystem::path& hedef, std::string_view veri,
                GeciciAd ad = GeciciAd::KayitOnEki);

}  // namespace tesmar_ortak::dosya
