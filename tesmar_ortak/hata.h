// The one base of every error this system raises: a complete Turkish sentence
// for the user plus the name of the error class (for the log and the hook).
#pragma once

#include <stdexcept>
#include <string>

namespace tesmar_ortak::hata {

class Hata : public std::runtime_error {
public:
    explicit Hata(const std::string& mesaj, std::string sinif = "Hata")
        : std::runtime_error(mesaj), sinif_(std::move(sinif)) {}
    // UTF-8 Turkish message, shown to the user unchanged.
    std::string mesaj() const { return what(); }
    const std::string& sinif() const noexcept { return sinif_; }

private:
    std::string sinif_;
};

}  // namespace tesmar_ortak::hata

// Declares a module error class: derives from Hata (or from another module
// error, second form) and carries its own class name.
#define TESMAR_HATA_SINIFI(Ad) TESMAR_HATA_SINIFI_TABAN(Ad, ::tesmar_ortak::hata::Hata)
#define TESMAR_HATA_SINIFI_TABAN(Ad, Taban)                                  \
    class Ad : public Taban {                                                \
    public:                                                                  \
        explicit Ad(const std::string& mesaj) : Taban(mesaj, #Ad) {}         \
                                                                             \
    protected:                                                               \
        Ad(const std::string& mesaj, const char* sinif) : Taban(mesaj, sinif) {} \
    }
