// Building the render cache of the 200,000-entity drawing of the DXF benchmark
// (lines, circles, arcs, polylines with arcs, texts, points and block references),
// first from nothing and then after an edit, reusing the key table and blocks;
// then painting it into an image at fit zoom and zoomed in on 1% of it.
#include <benchmark/benchmark.h>

#include <cmath>

#include <QImage>
#include <QPainter>

#include "dxf_ornek.h"
#include "qt_ana.h"
#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/cizici.h"

namespace {

using sl::iki_boyut::belge::Belge;
using sl::iki_boyut::cizici::Onbellek;

Belge& belge() {
    static std::unique_ptr<Belge> b = Belge::ac(ornek_dosya().string());
    return *b;
}

void BM_OnbellekKur(benchmark::State& s) {
    Belge& b = belge();
    size_t n = 0;
    for (auto _ : s) {
        Onbellek o(b);
        n = o.cizgiler.size() + o.cemberler.size() + o.yaylar.size() + o.yazilar.size();
        benchmark::DoNotOptimize(o.sahip_kutusu.data());
    }
    s.counters["ilkel"] = static_cast<double>(n);
}
BENCHMARK(BM_OnbellekKur)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_OnbellekYeniden(benchmark::State& s) {
    Belge& b = belge();
    Onbellek ilk(b);
    for (auto _ : s) {
        Onbellek o(b, 0.01, &ilk);
        benchmark::DoNotOptimize(o.sahip_kutusu.data());
    }
}
BENCHMARK(BM_OnbellekYeniden)->Unit(benchmark::kMillisecond)->Iterations(5);

// Paints one frame of 1600 x 900 pixels showing the share `pay` of the
// drawing's extent (1: fit), zoomed in about the drawing's centre.
void ciz_olc(benchmark::State& s, double pay) {
    using namespace sl::iki_boyut::cizici;
    Belge& b = belge();
    Onbellek o(b);
    Gorunum g{{0, 0}, 1.0, 1600, 900};
    const auto k = *o.kapsam();
    g.sigdir(k);
    if (pay < 1) {
        const auto v = g.kutu();
        const double gorunen = (v[2] - v[0]) * (v[3] - v[1]), cizim = (k[2] - k[0]) * (k[3] - k[1]);
        g.yakinlas(std::sqrt(gorunen / (pay * cizim)), g.en / 2, g.boy / 2);
    }
    QImage im(1600, 900, QImage::Format_ARGB32_Premultiplied);
    CizSayilari say;
    for (auto _ : s) {
        QPainter r(&im);
        say = ciz(r, o, g);
    }
    s.counters["cizgi"] = static_cast<double>(say.cizgi);
    s.counters["nokta"] = static_cast<double>(say.nokta);
    s.counters["yazi"] = static_cast<double>(say.yazi);
}

void BM_CizSigdir(benchmark::State& s) { ciz_olc(s, 1.0); }
BENCHMARK(BM_CizSigdir)->Unit(benchmark::kMillisecond);

// 1% of the drawing's area in view.
void BM_CizYakin(benchmark::State& s) { ciz_olc(s, 0.01); }
BENCHMARK(BM_CizYakin)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::qt_ile_calistir(argc, argv); }
