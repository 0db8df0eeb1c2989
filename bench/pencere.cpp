// Main window costs on the example project: from nothing to a shown, laid-out
// window (start-up's share), a full refresh after a change, a page switch, and
// the palette filter.
#include <benchmark/benchmark.h>

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QLineEdit>
#include <QListWidget>
#include <QTemporaryDir>

#include "qt_ana.h"
#include "dv/ornek.h"
#include "dv/pencere.h"

namespace {

using dv::pencere::AnaPencere;

// Example project, window made, shown and laid out; what start-up does before
// its event loop runs.
void BM_AcilisGosterilmisPencere(benchmark::State& durum) {
    for (auto _ : durum) {
        AnaPencere p(dv::ornek::ornek_proje(), true);
        p.show();
        QApplication::processEvents();
        p.gorunum->sigdir();
        QApplication::processEvents();
        benchmark::DoNotOptimize(p.isVisible());
    }
}
BENCHMARK(BM_AcilisGosterilmisPencere)->Unit(benchmark::kMillisecond);

void BM_Yenile(benchmark::State& durum) {
    AnaPencere p(dv::ornek::ornek_proje(), true);
    p.show();
    QApplication::processEvents();
    for (auto _ : durum) p.degisti();
}
BENCHMARK(BM_Yenile)->Unit(benchmark::kMillisecond);

void BM_SayfaDegistir(benchmark::State& durum) {
    AnaPencere p(dv::ornek::ornek_proje(), true);
    p.show();
    QApplication::processEvents();
    int i = 0;
    for (auto _ : durum) p.sayfa_listesi->setCurrentRow(++i % p.sayfa_listesi->count());
}
BENCHMARK(BM_SayfaDegistir)->Unit(benchmark::kMicrosecond);

// Opening (Dosya > Aç) a project whose name, title-block field and page name
// are each 1 MB of text, through the window until it is shown and laid out.
// Goal: under 0.5 s.
void BM_UzunMetinliProjeAc(benchmark::State& durum) {
    QTemporaryDir klasor;
    const QString yol = klasor.filePath(QStringLiteral("uzun.tdpr"));
    {
        dv::model::Proje p = dv::ornek::ornek_proje();
        QString uzun;
        for (int i = 0; i < 250000; ++i) uzun += QStringLiteral("Ab ");
        uzun += QStringLiteral("son.");
        p.ad = uzun;
        p.antet["Firma"] = uzun.toStdString();
        p.sayfalar[0]["ad"] = uzun.toStdString();
        p.kaydet(yol);
    }
    AnaPencere p(std::nullopt, true);
    p.show();
    QApplication::processEvents();
    for (auto _ : durum) {
        p.ac(yol);
        QApplication::processEvents();
        benchmark::DoNotOptimize(p.proje().ad.size());
    }
}
BENCHMARK(BM_UzunMetinliProjeAc)->Unit(benchmark::kMillisecond);

void BM_PaletSuz(benchmark::State& durum) {
    AnaPencere p(dv::ornek::ornek_proje(), true);
    const QStringList metinler{"k", "-K", "pnö", "", "valf"};
    int i = 0;
    for (auto _ : durum) p.palet_ara->setText(metinler[i++ % metinler.size()]);
}
BENCHMARK(BM_PaletSuz)->Unit(benchmark::kMicrosecond);

// A page of 200 symbols, all selected: the panel is rebuilt on every
// selection change, so this must stay well under 20 ms.
void BM_OzellikPaneli200(benchmark::State& durum) {
    dv::model::Proje pr = AnaPencere::_bos_proje();
    for (int i = 0; i < 200; ++i)
        pr.sembol_ekle(QStringLiteral("KONTAK_NO"), 1, 40 + 18 * (i % 20), 40 + 22 * (i / 20));
    AnaPencere p(std::move(pr), true);
    p.show();
    QApplication::processEvents();
    for (QGraphicsItem* o : p.sahne->items())
        if (o->flags() & QGraphicsItem::ItemIsSelectable) o->setSelected(true);
    for (auto _ : durum) {
        p.secim_degisti();
        // The replaced form goes when the event loop runs again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OzellikPaneli200)->Unit(benchmark::kMillisecond);

// The heaviest single forms: a motor with its device block and the project
// form of the example project.
void BM_OzellikFormu(benchmark::State& durum) {
    AnaPencere p(dv::ornek::ornek_proje(), true);
    p.show();
    QApplication::processEvents();
    const bool sembol = durum.range(0) == 1;
    if (sembol && !p.sembol_ogeleri.empty()) p.sembol_ogeleri.begin()->second->setSelected(true);
    for (auto _ : durum) {
        p.secim_degisti();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
BENCHMARK(BM_OzellikFormu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::qt_ile_calistir(argc, argv); }
