// Panel STEP export of a plate with 1,000 devices on a 4 m × 4 m plate.
#include "dv/model.h"
#include "dv/step3b.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using dv::model::Deger;

dv::model::Proje bin_cihazli_pano(std::int64_t& no) {
    dv::model::Proje p;
    p.sayfa_ekle(QStringLiteral("Şema"));
    no = p.sayfa_ekle(QStringLiteral("Pano"), QStringLiteral("pano"), std::pair{Deger(4000), Deger(4000)});
    p.islem(QStringLiteral("Hazırlık"), [&] {
        for (int i = 0; i < 1000; ++i) {
            const QString bmk = QStringLiteral("-K%1").arg(i + 1);
            dv::model::SembolAlanlari a;
            a.bmk = bmk;
            p.sembol_ekle(QStringLiteral("KONTAK3"), 1, 20 + (i % 10) * 35, 40 + (i / 10 % 5) * 45, a);
            p.pano_ekle(no, QStringLiteral("cihaz"), 50 + (i % 60) * 60, 100 + (i / 60) * 200, std::nullopt,
                        std::nullopt, bmk);
        }
    });
    return p;
}

void BM_Step1000Cihaz(benchmark::State& st) {
    std::int64_t no = 0;
    const auto p = bin_cihazli_pano(no);
    QTemporaryDir tmp;
    const QString yol = tmp.filePath(QStringLiteral("pano.step"));
    dv::step3b::Ozet o;
    for (auto _ : st) o = dv::step3b::yaz(p, no, yol);
    st.counters["parca"] = static_cast<double>(o.parca);
    st.counters["MB"] = static_cast<double>(o.bayt) / 1e6;
}
BENCHMARK(BM_Step1000Cihaz)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
