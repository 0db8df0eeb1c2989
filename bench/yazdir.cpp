// The whole PDF of the 100-page project (cover, contents, 100 sheets, every
// list with rows): pages written per second, and the list tables and the
// page plan alone.
#include "buyuk_proje.h"
#include "qt_ana.h"

#include "dv/yazdir.h"

#include <QTemporaryDir>

namespace {

dv::model::Proje& proje() {
    static dv::model::Proje p = bench::buyuk_proje();
    return p;
}

// Argument 1: the list tables computed once beforehand, as the output dialog
// hands them on; 0: computed inside the run.
void BM_ProjePdf(benchmark::State& durum) {
    dv::model::Proje& p = proje();
    QTemporaryDir d;
    const QString yol = d.filePath(QStringLiteral("buyuk.pdf"));
    dv::yazdir::Secenekler s;
    s.listeler_ = dv::yazdir::LISTE_ADLARI();
    if (durum.range(0)) s.tablolar = std::make_shared<const dv::yazdir::Tablolar>(dv::yazdir::liste_tablolari(p));
    int sayfa = 0;
    for (auto _ : durum) sayfa += dv::yazdir::yaz(p, yol, s).sayfa_sayisi;
    durum.counters["sayfa/s"] = benchmark::Counter(sayfa, benchmark::Counter::kIsRate);
    durum.counters["sayfa"] = sayfa / double(durum.iterations());
}
BENCHMARK(BM_ProjePdf)->Arg(1)->Arg(0)->Unit(benchmark::kSecond)->Iterations(3)->UseRealTime();

void BM_ListeTablolari(benchmark::State& durum) {
    dv::model::Proje& p = proje();
    for (auto _ : durum) benchmark::DoNotOptimize(dv::yazdir::liste_tablolari(p));
}
BENCHMARK(BM_ListeTablolari)->Unit(benchmark::kMillisecond);

void BM_Plan(benchmark::State& durum) {
    dv::model::Proje& p = proje();
    const auto t = std::make_shared<const dv::yazdir::Tablolar>(dv::yazdir::liste_tablolari(p));
    for (auto _ : durum)
        benchmark::DoNotOptimize(dv::yazdir::plan(p, std::nullopt, true, true, dv::yazdir::LISTE_ADLARI(), t));
}
BENCHMARK(BM_Plan)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::qt_ile_calistir(argc, argv); }
