// Product identity: the one place that names the program and its version.
// Window titles, the log, written files and the data folder all take it from here.
#pragma once

namespace dv {

// Display name, shown to the user and written into files as the producer.
inline constexpr char AD[] = "TESMAR DRAVON";
// Program version, major.minor.patch in digits only.
inline constexpr char SURUM[] = "0.1.3";
// Technical name: the per-user data folder and the executable.
inline constexpr char TEKNIK_AD[] = "TesmarDravon";
// Program icon as a Qt resource path; a missing icon is no error.
inline constexpr char SIMGE[] = ":/dv/simge/dravon.ico";

}  // namespace dv
