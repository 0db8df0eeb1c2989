// Process entry: one executable, two programs. "--duman" anywhere runs the
// built-in self-test with the report path that follows it; everything else is
// the application, whose result is the exit code.
#include <QString>
#include <QStringList>

#include <cstdio>

#include "tesmar_dravon/tesmar_dravon.h"

#if __has_include("kurulum/duman.h")
#include "kurulum/duman.h"
#define TD_DUMAN_VAR 1
#else
#define TD_DUMAN_VAR 0
#endif

namespace {

// Runs the self-test with the report path, in whichever text form it takes.
template <class Metin>
int duman(const Metin& rapor) {
#if TD_DUMAN_VAR
    if constexpr (requires { int(kurulum::duman::duman(rapor)); })
        return kurulum::duman::duman(rapor);
    else if constexpr (requires { int(kurulum::duman::duman(rapor.toStdString())); })
        return kurulum::duman::duman(rapor.toStdString());
#endif
    (void)rapor;
    std::fputs("--duman: öz sınama bu derlemede yok\n", stderr);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    dv::baslat::surec_argumanlari(argc, argv);
    const QStringList argumanlar = dv::baslat::surec_argumanlari();
    const qsizetype konum = argumanlar.indexOf(QStringLiteral("--duman"));
    if (konum >= 0) {
        if (konum + 1 >= argumanlar.size()) {
            std::fputs("--duman: rapor dosyasının yolu eksik\n", stderr);
            return 1;
        }
        return duman(argumanlar[konum + 1]);
    }
    return tesmar_dravon::main();
}
