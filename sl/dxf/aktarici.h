// Importing entities with what they refer to from one drawing into another
// (the Importer of the Python DXF tools).
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "sl/dxf/belge.h"

namespace sl::dxf {

class Aktarici {
public:
    Aktarici(Belge& kaynak, Belge& hedef) : k_(kaynak), h_(hedef) {}

    // Copies the entities into the target layout and returns the copies. Types that
    // cannot be copied are skipped and listed in atlananlar().
    std::vector<Varlik*> varliklari_aktar(const std::vector<VarlikPtr>& varliklar, Duzen& hedef);
    // Imports a block definition (nested blocks too); a name taken in the target
    // gets a free "<name>_<n>". Returns the block's name in the target.
    std::string blok_aktar(std::string_view ad);
    // Imports the layers, line types, text styles and dimension styles the imported
    // entities use; entries that already exist in the target win.
    void bitir();

    const std::vector<std::string>& atlananlar() const { return atlanan_; }
    const std::map<std::string, std::string>& blok_adlari() const { return bloklar_; }

private:
    VarlikPtr kopyala_(const Varlik& v);
    void kullanim_topla_(const Varlik& v);
    void tablo_girdisi_aktar_(const std::string& tablo, const std::string& ad);

    Belge& k_;
    Belge& h_;
    std::vector<std::string> atlanan_;
    std::map<std::string, std::string> bloklar_;  // source name (lower case) → target name
    std::set<std::string> katman_, cizgi_, yazi_, olcu_;
    int derinlik_ = 0;
};

}  // namespace sl::dxf
