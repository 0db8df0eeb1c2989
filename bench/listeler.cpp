// Every project list of the 100-page project, and the workbook and CSV files
// of them all.
#include "buyuk_proje.h"

#include "dv/ag.h"
#include "dv/listeler.h"

#include <benchmark/benchmark.h>

#include <QTemporaryDir>

namespace {

const dv::model::Proje& proje() {
    static const dv::model::Proje p = bench::buyuk_proje();
    return p;
}

void BM_TumListeler(benchmark::State& durum) {
    const dv::model::Proje& p = proje();
    for (auto _ : durum) {
        const dv::ag::AyniDurum ayni;
        std::size_t satir = 0;
        for (const auto& t : dv::listeler::LISTELER()) satir += dv::listeler::hesapla(t, p).satirlar.size();
        benchmark::DoNotOptimize(satir);
    }
}
BENCHMARK(BM_TumListeler)->Unit(benchmark::kMillisecond);

// Each list alone, nets computed afresh as a list tab does.
void BM_Liste(benchmark::State& durum) {
    const dv::model::Proje& p = proje();
    const auto& t = dv::listeler::LISTELER()[std::size_t(durum.range(0))];
    durum.SetLabel(t.baslik.toStdString());
    for (auto _ : durum) benchmark::DoNotOptimize(dv::listeler::hesapla(t, p));
}
BENCHMARK(BM_Liste)->DenseRange(0, 14)->Unit(benchmark::kMillisecond);

void BM_Xlsx(benchmark::State& durum) {
    QTemporaryDir d;
    const std::filesystem::path yol = std::filesystem::path(d.path().toStdString()) / "listeler.xlsx";
    for (auto _ : durum) benchmark::DoNotOptimize(dv::listeler::xlsx_yaz(proje(), yol));
    durum.counters["bayt"] = double(std::filesystem::file_size(yol));
}
BENCHMARK(BM_Xlsx)->Unit(benchmark::kMillisecond);

void BM_Csv(benchmark::State& durum) {
    QTemporaryDir d;
    for (auto _ : durum) benchmark::DoNotOptimize(dv::listeler::csv_yaz(proje(), d.path().toStdString()));
}
BENCHMARK(BM_Csv)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
