// Re-solving a constrained drawing after an edit: a staircase of 34 lines
// joined end to end (33 coincident, 34 horizontal or vertical, 33 lengths:
// one cluster of 100 constraints); the first line is moved and the rest follows.
#include <benchmark/benchmark.h>

#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/kisit.h"

using sl::iki_boyut::belge::Belge;
using J = nlohmann::ordered_json;

namespace {

constexpr int CIZGI = 34;

std::vector<std::string> merdiven(Belge& b) {
    std::vector<std::string> h;
    double x = 0, y = 0;
    for (int i = 0; i < CIZGI; ++i) {
        const double nx = i % 2 == 0 ? x + 10 : x, ny = i % 2 == 0 ? y : y + 10;
        h.push_back(b.cizgi({x, y}, {nx, ny}));
        x = nx;
        y = ny;
    }
    J k = J::array();
    for (int i = 0; i < CIZGI; ++i) {
        k.push_back({{"tur", i % 2 == 0 ? "yatay" : "dikey"}, {"ogeler", J::array({J::array({h[i], ""})})}});
        if (i + 1 < CIZGI) {
            k.push_back({{"tur", "cakisik"},
                         {"ogeler", J::array({J::array({h[i], "son"}), J::array({h[i + 1], "bas"})})}});
            k.push_back({{"tur", "uzunluk"},
                         {"ogeler", J::array({J::array({h[i + 1], ""})})},
                         {"ad", "d" + std::to_string(i + 1)},
                         {"ifade", "10"}});
        }
    }
    b.kisitlar = k;
    return h;
}

void BM_KumeYenidenCoz(benchmark::State& s) {
    Belge b;
    const auto h = merdiven(b);
    for (auto _ : s) {
        b.donustur({h[0]}, sl::dxf::Matris44::oteleme(1, 1));
        s.PauseTiming();
        if (!b.iletiler.empty()) s.SkipWithError(b.iletiler.back().c_str());
        b.geri_al();
        s.ResumeTiming();
    }
    s.counters["kisit"] = static_cast<double>(b.kisitlar.size());
}
BENCHMARK(BM_KumeYenidenCoz)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
