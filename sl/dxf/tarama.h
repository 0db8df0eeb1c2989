// HATCH boundary paths and fills (solid, or a pattern of the ISO table).
#pragma once

#include <string>
#include <vector>

#include "sl/dxf/varlik.h"

namespace sl::dxf {

struct TaramaKosesi {
    double x = 0, y = 0, bombe = 0;
};

// One boundary path. Polyline paths are read into vertices; edge paths
// (lines, arcs, ellipses, splines) are kept as their tags.
struct TaramaYolu {
    int64_t bayrak = 0;  // 1 outer, 2 polyline, 16 outermost, ...
    bool cokgen() const { return (bayrak & 2) != 0; }
    bool kapali = true;
    std::vector<TaramaKosesi> koseler;
    std::vector<HamEtiket> kenar_etiketleri;  // edge paths: tags from 93 to the end of the edges
    std::vector<std::string> kaynaklar;       // source boundary handles (330)
};

std::vector<TaramaYolu> tarama_yollari(const Varlik& h);
void tarama_yollarini_yaz(Varlik& h, const std::vector<TaramaYolu>& yollar);
void tarama_yollarini_temizle(Varlik& h);
// Stores flags | 2 (polyline path).
void tarama_cokgen_yolu_ekle(Varlik& h, const std::vector<TaramaKosesi>& koseler, bool kapali = true,
                             int64_t bayrak = 1);
// Solid fill: pattern "SOLID", solid flag 1.
void tarama_duz_dolgu(Varlik& h);
// Pattern fill from the ISO table, scaled and turned (degrees); inch units when metrik is false.
void tarama_desen(Varlik& h, const std::string& ad, double olcek = 1, double aci = 0, bool metrik = true);
// Names of the patterns in the table (without "SOLID").
std::vector<std::string> desen_adlari();
bool desen_var(const std::string& ad);
// Number of pattern definition lines stored in the hatch.
int desen_cizgi_sayisi(const Varlik& h);

}  // namespace sl::dxf
