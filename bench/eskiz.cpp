// Solving a sizeable sketch with diagnosis: 40 rectangles (160 lines) with an
// arc on each (40 arcs), chained alternately by coincidences and by
// horizontal/vertical dimensions; 420 constraints, fully constrained. The
// geometry starts a little off the solution so the solver has work to do.
#include "sl/eskiz.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>

using namespace sl::eskiz;

namespace {

Eskiz zincir(int adet) {
    Eskiz e("zincir");
    std::string onceki_sag;  // lower right corner of the previous rectangle
    double x = 0.0;
    for (int i = 0; i < adet; ++i) {
        const double g = 20.0 + (i % 3), h = 10.0 + (i % 4);
        const double kay = 0.3 * std::sin(i * 1.7);  // start off the solution
        auto [p, c] = e.dikdortgen(x + kay, kay, x + g - kay, h + kay);
        e.kisit_ekle("uzunluk", {c[0]}, {.param = g});
        e.kisit_ekle("uzunluk", {c[1]}, {.param = h});
        if (i == 0) {
            e.kisit_ekle("cakisik", {p[0], ORIJIN});
        } else if (i % 2 == 0) {
            e.kisit_ekle("cakisik", {p[0], onceki_sag});
        } else {
            e.kisit_ekle("yatay_mesafe", {onceki_sag, p[0]}, {.param = 5.0});
            e.kisit_ekle("dikey_mesafe", {onceki_sag, p[0]}, {.param = 0.0});
        }
        // An arc from the upper right corner, centred 4 mm to its right,
        // ending straight above its centre.
        const auto m = e.nokta_ekle(x + g + 4.2, h - 0.1);
        const auto s = e.nokta_ekle(x + g + 4.1, h + 4.2);
        e.yay_ekle(m, s, p[2]);
        e.kisit_ekle("yaricap", {e.yaylar.adlar().back()}, {.param = 4.0});
        e.kisit_ekle("yatay_hizali", {m, p[2]});
        e.kisit_ekle("dikey_hizali", {m, s});
        onceki_sag = p[1];
        x += g + (i % 2 == 0 ? 5.0 : 0.0);
    }
    return e;
}

void BM_EskizCoz(benchmark::State& state) {
    const Eskiz e = zincir(40);
    const Degerler bos;
    for (auto _ : state) {
        Eskiz k = e;
        const CozumSonucu r = coz(k, bos);
        if (!r.basari || r.dof != 0) {
            state.SkipWithError(r.ileti.c_str());
            break;
        }
        benchmark::DoNotOptimize(k.noktalar);
    }
    state.counters["egri"] = static_cast<double>(e.cizgiler.size() + e.yaylar.size());
    state.counters["kisit"] = static_cast<double>(e.kisitlar.size());
}
BENCHMARK(BM_EskizCoz)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
