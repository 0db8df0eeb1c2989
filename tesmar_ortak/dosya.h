// Atomic file replacement: write a temporary file in the target folder, flush
// it to disk, then rename it over the target. A power cut or a failed write
// never leaves a truncated file in place of a good one.
#pragma once

#include <filesystem>
#include <string_view>

namespace tesmar_ortak::dosya {

enum class GeciciAd {
    KayitOnEki,  // ".kayit_" + random part + the target's extension (project, catalogue, drawings)
    Yaziliyor,   // the target name + ".yaziliyor" (exchange files, workbook, STEP, PDF update)
};

// Throws std::filesystem::filesystem_error (the first error met) and leaves
// no temporary file behind; the old target stays as it was.
void atomik_yaz(const std::filesystem::path& hedef, std::string_view veri,
                GeciciAd ad = GeciciAd::KayitOnEki);

}  // namespace tesmar_ortak::dosya
