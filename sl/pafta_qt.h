// Paints the records of a drawing sheet (sheet millimetres, origin at the
// lower-left paper corner, y up) on any QPainter: the page scene, the PDF
// writer and the printer alike. QtCore and QtGui only.
#pragma once

#include <vector>

#include "sl/pafta.h"

class QPainter;

namespace sl::pafta_qt {

// Paints `ogeler` in list order. `px_mm` is the number of painter units per
// sheet millimetre (the painter's own transform still applies: painting in
// millimetres, scale the painter by 0.1 and pass 10). Of the sheet only its
// height is read, to turn y downwards. Pen, brush and font of the painter are
// as they were on return.
void pafta_ciz(QPainter& ressam, double px_mm, const sl::pafta::Pafta& pafta,
               const std::vector<sl::pafta::Oge>& ogeler);

}  // namespace sl::pafta_qt
