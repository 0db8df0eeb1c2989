// What start-up needs of the main window, and the one function that makes it.
// Start-up knows the window only through this interface, so the real main
// window takes the place of the stand-in below by filling in `yap` alone.
#pragma once

#include <QMainWindow>
#include <QString>

#include <memory>
#include <optional>

#include "dv/model.h"

namespace dv::baslat_pencere {

class Pencere {
public:
    virtual ~Pencere() = default;
    // The window itself (shown, grabbed and closed by start-up).
    virtual QMainWindow& pencere() = 0;
    // Fits the drawing view to the sheet.
    virtual void sigdir() = 0;
    // Makes row `satir` (from 0) of the page list current; a row beyond the
    // last page selects nothing.
    virtual void sayfa_satiri_sec(int satir) = 0;
    // Opens an idea folder; with `ilkini_sec` the first candidate project is
    // taken without asking.
    virtual void fikir_ac(const QString& klasor, bool ilkini_sec) = 0;
};

// Makes (does not show) the main window on `proje`, or on a new empty project
// without one; `ekran_disi` places it off screen, never taking the focus.
std::unique_ptr<Pencere> yap(std::optional<model::Proje> proje, bool ekran_disi);

// Title of the window on `proje`: "AD SURUM — <file name>|Adsız[ *]".
QString baslik(const model::Proje& proje);

}  // namespace dv::baslat_pencere
