// Release number of the family calculation package and the names each of
// its modules guarantees to the programs that use it.
#pragma once

#include <string>
#include <vector>

namespace tesmar_ortak {

inline constexpr const char* SURUM = "0.5.0";

struct SozlesmeSatiri {
    std::string modul;
    std::vector<std::string> adlar;
};

// Rows in their fixed order; three family modules outside this program are
// carried as data only.
extern const std::vector<SozlesmeSatiri> SOZLESME;

}  // namespace tesmar_ortak
