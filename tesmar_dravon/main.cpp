// Process entry: one executable, two programs. "--duman" anywhere runs the
// built-in self-test with the report path that follows it; everything else is
// the application, whose result is the exit code.
#include <QString>
#include <QStringList>

#include <cstdio>

#include "tesmar_dravon/tesmar_dravon.h"

namespace {

// The built-in self-test is not part of this build yet.
int duman(const QString&) {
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
