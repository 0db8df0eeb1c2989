// One flat array of slots keyed by a 64-bit number: open addressing with
// linear probing, no node per entry. A removal moves the following entries
// back (no tombstones), so a search stops at the first empty slot.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tesmar_ortak::acik_tablo {

// `Kural` says of a slot:
//   static bool dolu(const Yuva&);                 // holds an entry
//   static std::uint64_t anahtar(const Yuva&);
//   static std::size_t ideal(std::uint64_t k, unsigned bit);  // its first slot (taken mod 2^bit)
// Entries fill at most Pay/Payda of the slots.
template <class Yuva, class Kural, unsigned Pay, unsigned Payda>
class Tablo {
public:
    static constexpr std::size_t YOK = SIZE_MAX;

    Tablo() = default;
    Tablo(const Tablo&) = default;
    Tablo& operator=(const Tablo&) = default;
    Tablo(Tablo&& o) noexcept : g_(std::move(o.g_)), n_(std::exchange(o.n_, 0)), bit_(std::exchange(o.bit_, 0)) {}
    Tablo& operator=(Tablo&& o) noexcept {
        g_ = std::move(o.g_);
        n_ = std::exchange(o.n_, 0);
        bit_ = std::exchange(o.bit_, 0);
        return *this;
    }

    std::size_t size() const { return n_; }
    std::vector<Yuva>& yuvalar() { return g_; }
    const std::vector<Yuva>& yuvalar() const { return g_; }

    // Slot of `k`, or YOK.
    std::size_t yer(std::uint64_t k) const {
        if (g_.empty()) return YOK;
        for (std::size_t i = ilk_(k);; i = (i + 1) & maske_()) {
            if (!Kural::dolu(g_[i])) return YOK;
            if (Kural::anahtar(g_[i]) == k) return i;
        }
    }
    // Slot of `k`; for a new key an empty slot (`yeni` true), counted as
    // taken, which the caller fills at once.
    std::size_t ac(std::uint64_t k, bool& yeni) {
        buyut(n_ + 1);
        std::size_t i = ilk_(k);
        for (; Kural::dolu(g_[i]); i = (i + 1) & maske_())
            if (Kural::anahtar(g_[i]) == k) {
                yeni = false;
                return i;
            }
        yeni = true;
        ++n_;
        return i;
    }
    bool sil(std::uint64_t k) {
        std::size_t i = yer(k);
        if (i == YOK) return false;
        // Entries after the gap move back into it unless that would put them
        // before their own first slot.
        for (std::size_t j = (i + 1) & maske_(); Kural::dolu(g_[j]); j = (j + 1) & maske_()) {
            const std::size_t h = ilk_(Kural::anahtar(g_[j]));
            const bool kalir = i <= j ? (i < h && h <= j) : (i < h || h <= j);
            if (kalir) continue;
            g_[i] = std::move(g_[j]);
            i = j;
        }
        g_[i] = Yuva{};
        --n_;
        return true;
    }
    // Room for n entries without growing.
    void buyut(std::size_t n) {
        std::size_t boy = g_.empty() ? 16 : g_.size();
        while (n * Payda > boy * Pay) boy *= 2;
        if (boy == g_.size()) return;
        std::vector<Yuva> eski(boy);
        eski.swap(g_);
        bit_ = static_cast<unsigned>(std::countr_zero(boy));
        for (Yuva& y : eski) {
            if (!Kural::dolu(y)) continue;
            std::size_t i = ilk_(Kural::anahtar(y));
            while (Kural::dolu(g_[i])) i = (i + 1) & maske_();
            g_[i] = std::move(y);
        }
    }
    void temizle() {
        g_.clear();
        n_ = 0;
        bit_ = 0;
    }

private:
    std::size_t maske_() const { return g_.size() - 1; }
    std::size_t ilk_(std::uint64_t k) const { return Kural::ideal(k, bit_) & maske_(); }

    std::vector<Yuva> g_;
    std::size_t n_ = 0;
    unsigned bit_ = 0;  // slots: 2^bit_
};

}  // namespace tesmar_ortak::acik_tablo
