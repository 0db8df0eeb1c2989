// HATCH boundary paths and fills (solid, or one of the predefined patterns).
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

// One pattern definition line as a HATCH stores it (groups 53, 43/44, 45/46, 49):
// the line angle in degrees, a base point the first line passes through, the
// offset from one line to the next in pattern coordinates (the pattern files'
// step along and across the line, turned by the line angle) and the dash list
// (dash > 0, gap < 0, dot 0).
struct DesenCizgisi {
    double aci = 0, bx = 0, by = 0, ox = 0, oy = 0;
    std::vector<double> kesikler;
};

// The predefined patterns of CAD programs: the ANSI family, the AR-*
// architectural patterns, the ISO line patterns ACAD_ISO02W100..ACAD_ISO15W100
// (also known as ISO02W100..ISO15W100), the GOST ones and the classic names.
// Metric drawings get the metric set (inch patterns × 25.4; the ISO and GOST
// patterns are millimetre patterns and are the same in both sets), inch
// drawings the imperial set.
//
// Definition lines of pattern `ad`, scaled by `olcek` and turned by `aci`
// degrees about the pattern origin. DxfDegerHatasi for an unknown name or a
// scale that is not positive.
std::vector<DesenCizgisi> desen_cizgileri(const std::string& ad, double olcek = 1, double aci = 0,
                                          bool metrik = true);
// Pattern fill with those lines; the hatch keeps the pattern's own name
// (ISO02W100 is stored as ACAD_ISO02W100), the scale and the angle.
void tarama_desen(Varlik& h, const std::string& ad, double olcek = 1, double aci = 0, bool metrik = true);
// Names of the patterns in the table (without "SOLID" and the older ISO names).
std::vector<std::string> desen_adlari();
bool desen_var(const std::string& ad);
// Pattern definition lines stored in the hatch.
std::vector<DesenCizgisi> tarama_desen_cizgileri(const Varlik& h);
// Number of pattern definition lines stored in the hatch.
int desen_cizgi_sayisi(const Varlik& h);

}  // namespace sl::dxf
