// The output dialog: what one PDF or print-out of the project holds (cover,
// contents, sheets, lists, paper, colour), with the live page count.
#pragma once

#include "dv/yazdir.h"

#include <QDialog>

#include <cstdint>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace dv::yazdir {

// The dialog's choices: the writer's options plus whether the written PDF is
// opened afterwards.
struct CiktiSecenekleri : Secenekler {
    bool ac = true;
};

class CiktiPenceresi : public QDialog {
public:
    // `yazici`: the printing form; `sayfa_no`: the sheet shown in the window.
    // The list tables are computed here, once; their errors pass on.
    CiktiPenceresi(QWidget* ust, Proje& proje, bool yazici = false,
                   std::optional<std::int64_t> sayfa_no = std::nullopt);

    // Recounts the pages of the choices; OK only while they make a plan.
    void ozet_yaz();
    CiktiSecenekleri secenekler() const;
    // User data of the checked rows, in row order.
    static QList<QVariant> _secili(const QListWidget* liste);
    void _hepsi(bool durum);
    void _yalniz(std::optional<std::int64_t> no);

    Proje& proje;
    std::shared_ptr<const Tablolar> tablolar;
    QCheckBox* kapak = nullptr;
    QCheckBox* icindekiler = nullptr;
    QListWidget* sayfa_listesi = nullptr;
    QListWidget* liste_listesi = nullptr;
    QComboBox* kagit = nullptr;
    QComboBox* renk = nullptr;
    QCheckBox* ac = nullptr;
    QLabel* ozet = nullptr;
    QPushButton* tamam = nullptr;
    std::vector<QPushButton*> dugmeler;  // "Hepsi", "Hiçbiri", "Yalnız bu sayfa"
};

}  // namespace dv::yazdir
