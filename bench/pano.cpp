// Automatic arrangement of a panel with 300 plate devices on a 2000 × 2000
// plate with the standard rails: the plan alone, the command that applies it
// in one undo step, and the page scene of the arranged panel.

#include "dv/model.h"
#include "dv/pano.h"
#include "dv/pencere_ogeler.h"
#include "qt_ana.h"

#include <benchmark/benchmark.h>

#include <QGraphicsItem>

using dv::model::Proje;

namespace {

// 300 plate devices: contactors (coil and contacts), circuit breakers, motor
// protection switches, time relays and terminal strips of ten terminals.
Proje uc_yuz_cihaz() {
    Proje p;
    const auto sema = p.sayfa_ekle(QStringLiteral("Şema"));
    auto koy = [&](const char* tur, const QString& bmk) {
        dv::model::SembolAlanlari a;
        a.bmk = bmk;
        p.sembol_ekle(QString::fromLatin1(tur), sema, 100, 100, a);
    };
    for (int i = 1; i <= 100; ++i) {
        koy("BOBIN", QStringLiteral("-K%1").arg(i));
        koy("KONTAK3", QStringLiteral("-K%1").arg(i));
    }
    for (int i = 1; i <= 80; ++i) koy("OTOMAT1", QStringLiteral("-F%1").arg(i));
    for (int i = 1; i <= 60; ++i) koy("MKS3", QStringLiteral("-Q%1").arg(i));
    for (int i = 1; i <= 40; ++i) koy("ZAMAN_BOBIN", QStringLiteral("-KT%1").arg(i));
    for (int i = 1; i <= 20; ++i)
        for (int k = 0; k < 10; ++k) koy("KLEMENS", QStringLiteral("-X%1").arg(i));
    p.sayfa_ekle(QStringLiteral("Pano"), QStringLiteral("pano"), std::pair<dv::model::Deger, dv::model::Deger>{2000, 2000});
    return p;
}

const Proje& ornek() {
    static const Proje p = uc_yuz_cihaz();
    return p;
}

void diz_plani(benchmark::State& state) {
    const Proje& p = ornek();
    std::size_t n = 0;
    for (auto _ : state) {
        auto plan = dv::pano::diz_plani(p, 2);
        n = plan.first.size();
        benchmark::DoNotOptimize(plan);
    }
    state.counters["yerlesen"] = static_cast<double>(n);
}
BENCHMARK(diz_plani)->Unit(benchmark::kMillisecond);

void otomatik_diz(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Proje p = ornek();
        state.ResumeTiming();
        benchmark::DoNotOptimize(p.pano_diz(2));
    }
}
BENCHMARK(otomatik_diz)->Unit(benchmark::kMillisecond);

class Sahip : public dv::pencere::OgeSahibi {
public:
    explicit Sahip(Proje p) : proje(std::move(p)) {}
    Proje& sahip_proje() override { return proje; }
    Proje proje;
};

// Items of the arranged page, drawn red where the checks say so.
void dizili_sahne(benchmark::State& state) {
    Proje p = ornek();
    p.pano_diz(2);
    Sahip sahip(std::move(p));
    const dv::model::Deger sayfa = sahip.proje.sayfa(dv::model::Deger(2));
    for (auto _ : state) {
        auto s = dv::pencere::sahne_ogeleri(&sahip, sayfa, true);
        for (QGraphicsItem* o : s.ogeler) delete o;
    }
}
BENCHMARK(dizili_sahne)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::qt_ile_calistir(argc, argv); }
