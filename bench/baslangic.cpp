// Start-up costs: reading the command line, and making the main window and
// its image as `--ekran-disi --ekran-goruntusu` does.
#include <benchmark/benchmark.h>

#include <QPixmap>

#include "qt_ana.h"
#include "dv/baslat.h"
#include "dv/baslat_pencere.h"

namespace {

void BM_KomutSatiri(benchmark::State& durum) {
    const QStringList a{"--orn", "--ekran-d", "--ekran-goruntusu", "a.png", "--sayfa=3", "proje.tdpr"};
    for (auto _ : durum) benchmark::DoNotOptimize(dv::baslat::komut_satiri_coz(a, "td"));
}
BENCHMARK(BM_KomutSatiri);

void BM_PencereVeGoruntu(benchmark::State& durum) {
    for (auto _ : durum) {
        auto p = dv::baslat_pencere::yap(std::nullopt, true);
        p->pencere().show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(p->pencere().grab());
    }
}
BENCHMARK(BM_PencereVeGoruntu)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::qt_ile_calistir(argc, argv); }
