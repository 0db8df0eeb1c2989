// The drawing of 200,000 mixed entities that the DXF and render cache
// benchmarks share (written once per run into the temporary folder).
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "sl/dxf/belge.h"

namespace {

using namespace sl::dxf;

constexpr int VARLIK = 200000;

// Writes a drawing of `adet` mixed entities (lines, some with extended data,
// circles, arcs, polylines, texts, points and block references) to `p`.
inline void ornek_yaz(const std::filesystem::path& p, int adet) {
    auto b = Belge::yeni();
    b->katmanlar().ekle("KABLO", {{"color", int64_t{5}}});
    b->uygulama_ekle("ZQ_DRV");
    auto& blok = b->blok_olustur("SEMBOL");
    blok.cizgi_ekle({0, 0}, {5, 0});
    blok.cember_ekle({2.5, 0}, 1);
    blok.attdef_ekle("BMK", {0, -2}, "-K1");
    auto& msp = b->model();
    for (int i = 0; i < adet; ++i) {
        const double x = (i % 1000) * 10.0, y = (i / 1000) * 10.0;
        switch (i % 8) {
        case 0: msp.cizgi_ekle({x, y}, {x + 5, y + 3}, {{"layer", std::string("KABLO")}}); break;
        case 1: msp.cember_ekle({x, y}, 2.5); break;
        case 2: msp.yay_ekle({x, y}, 3, 10, 200); break;
        case 3: msp.lwpolyline_ekle({{x, y, 0, 0, 0}, {x + 4, y, 0, 0, 0.5}, {x + 4, y + 4, 0, 0, 0}}, true); break;
        case 4: msp.yazi_ekle("Kablo -W" + std::to_string(i), {{"insert", Vek3{x, y}}, {"height", 2.5}}); break;
        case 5: {
            auto& l = msp.cizgi_ekle({x, y}, {x, y + 5});
            l.xdata_ata("ZQ_DRV", {{1000, std::string("NO=" + std::to_string(i))}, {1000, std::string("KESIT=1,5")}});
            break;
        }
        case 6: msp.nokta_ekle({x, y}); break;
        default: msp.blok_ref_ekle("SEMBOL", {x, y}, {{"rotation", 90.0}}); break;
        }
    }
    b->kaydet(p);
}

// The 200,000-entity drawing, in a folder of this run removed at its end.
[[maybe_unused]] const std::filesystem::path& ornek_dosya() {
    struct Klasor {
        std::filesystem::path yol;
        Klasor() {
            std::string sablon = (std::filesystem::temp_directory_path() / "bench_dxf_XXXXXX").string();
            if (!mkdtemp(sablon.data())) throw std::runtime_error("geçici klasör açılamadı");
            yol = sablon;
            ornek_yaz(yol / "ornek_200k.dxf", VARLIK);
        }
        ~Klasor() {
            std::error_code hata;
            std::filesystem::remove_all(yol, hata);
        }
    };
    static const Klasor k;
    static const std::filesystem::path dosya = k.yol / "ornek_200k.dxf";
    return dosya;
}

}  // namespace
