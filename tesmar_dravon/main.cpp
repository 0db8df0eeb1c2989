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

int main(int argc, char** argv) {
    dv::baslat::surec_argumanlari(argc, argv);
    const QStringList argumanlar = dv::baslat::surec_argumanlari();
    const qsizetype duman = argumanlar.indexOf(QStringLiteral("--duman"));
    if (duman >= 0) {
        if (duman + 1 >= argumanlar.size()) {
            std::fputs("--duman: rapor dosyasının yolu eksik\n", stderr);
            return 1;
        }
#if TD_DUMAN_VAR
        return kurulum::duman::duman(argumanlar[duman + 1]);
#else
        std::fputs("--duman: öz sınama bu derlemede yok\n", stderr);
        return 1;
#endif
    }
    return tesmar_dravon::main();
}
