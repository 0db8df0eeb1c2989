#include "dv/baslat_pencere.h"

#include "dv/pencere.h"

#include <QListWidget>

namespace dv::baslat_pencere {
namespace {

// Start-up's view of the main window.
class AnaPencereKabugu final : public Pencere {
public:
    AnaPencereKabugu(std::optional<model::Proje> proje, bool ekran_disi)
        : pencere_(std::move(proje), ekran_disi) {}

    QMainWindow& pencere() override { return pencere_; }
    void sigdir() override { pencere_.gorunum->sigdir(); }
    void sayfa_satiri_sec(int satir) override {
        // The page list's own selection handling shows the page; a row beyond
        // the last page selects nothing.
        if (satir >= 0 && satir < pencere_.sayfa_listesi->count())
            pencere_.sayfa_listesi->setCurrentRow(satir);
    }
    void fikir_ac(const QString& klasor, bool ilkini_sec) override {
        if (ilkini_sec)
            pencere_.fikir_ac(klasor, [](const QStringList& adaylar) -> std::optional<QString> {
                if (adaylar.isEmpty()) return std::nullopt;
                return adaylar.front();
            });
        else
            pencere_.fikir_ac(klasor);
    }

private:
    pencere::AnaPencere pencere_;
};

}  // namespace

QString baslik(const model::Proje& proje) { return pencere::pencere_basligi(proje); }

std::unique_ptr<Pencere> yap(std::optional<model::Proje> proje, bool ekran_disi) {
    return std::make_unique<AnaPencereKabugu>(std::move(proje), ekran_disi);
}

}  // namespace dv::baslat_pencere
