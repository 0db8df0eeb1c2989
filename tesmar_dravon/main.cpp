// Process entry: one executable, two programs. "--duman" anywhere runs the
// built-in self-test with the report path that follows it; everything else is
// the application, whose result is the exit code.
#include <QString>
#include <QStringList>

#include <cstdio>
#include <exception>

#include "kurulum/duman.h"
#include "tesmar_dravon/tesmar_dravon.h"

namespace {

// The self-test; an error outside its steps ends it without a report, exit code 1.
int duman(const QString& rapor) {
    kurulum::duman::baslat_saati(kurulum::duman::Saat::now());
    try {
        return kurulum::duman::duman(rapor);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "--duman: %s\n", e.what());
        return 1;
    }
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
