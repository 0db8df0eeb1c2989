// The built-in self-test ("--duman <report>"): fourteen timed steps through
// the real off-screen window on the example project, a JSON report, and the
// exit code 0 when every step passed, else 1.
#pragma once

#include "tesmar_ortak/json.h"

#include <QString>

#include <chrono>
#include <functional>

namespace kurulum::duman {

using Deger = tesmar_ortak::json::Deger;
using Saat = std::chrono::steady_clock;

// Start of the self-test: set when the program entry hands over to it.
void baslat_saati(Saat::time_point t0);

// One step: runs `islev` once, records its time and its extra data, or its
// error (cut to the last 1,500 characters) when it fails.
void adim(Deger& rapor, const QString& ad, const std::function<Deger()>& islev);

// The report as written: one blank per level, CR LF line ends, no final line end.
std::string rapor_metni(const Deger& rapor);

// Runs the whole self-test; 0 when every step passed, 1 otherwise. Errors
// outside the steps leave it (no report is written then).
int duman(const QString& rapor_yolu);

// The fourteen step names, in order.
extern const char* const ADIMLAR[14];

}  // namespace kurulum::duman
