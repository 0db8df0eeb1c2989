// A bounded memo that forgets the least recently used entry first. GUI
// thread only. Internal to the catalogue and the maker register.
#pragma once

#include <QHash>
#include <QString>

#include <list>
#include <utility>

namespace dv::katalog::ic {

template <class V>
class Hatirlayici {
public:
    explicit Hatirlayici(std::size_t sinir) : sinir_(sinir) {}

    template <class F>
    const V& al(const QString& anahtar, F hesapla) {
        if (auto it = dizin_.find(anahtar); it != dizin_.end()) {
            sira_.splice(sira_.begin(), sira_, *it);
            return sira_.front().second;
        }
        sira_.emplace_front(anahtar, hesapla());
        dizin_.insert(anahtar, sira_.begin());
        if (sira_.size() > sinir_) {
            dizin_.remove(sira_.back().first);
            sira_.pop_back();
        }
        return sira_.front().second;
    }

private:
    using Liste = std::list<std::pair<QString, V>>;
    std::size_t sinir_;
    Liste sira_;
    QHash<QString, typename Liste::iterator> dizin_;
};

}  // namespace dv::katalog::ic
