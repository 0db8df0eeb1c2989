// The last few finds of a lookup by name, looked at before the lookup itself:
// readers and checks ask for the same few names over and over.
#pragma once

#include <cstddef>
#include <string_view>

namespace tesmar_ortak::son_bulunan {

// Names are views: they must outlive the list (keys of a table that stays).
template <class T, std::size_t N = 8>
class SonBulunanlar {
public:
    const T* bul(std::string_view ad) const {
        for (const Girdi& g : g_)
            if (g.deger && g.ad == ad) return g.deger;
        return nullptr;
    }
    void ekle(std::string_view ad, const T* deger) { g_[sira_++ % N] = {ad, deger}; }

private:
    struct Girdi {
        std::string_view ad;
        const T* deger = nullptr;
    };
    Girdi g_[N];
    std::size_t sira_ = 0;
};

}  // namespace tesmar_ortak::son_bulunan
