#include "kit/StateStore.h"

namespace kit {

void StateStore::endEvaluation(const std::function<void(std::any &)> &dropped)
{
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.generation != generation_) {
            if (dropped) {
                for (std::any &value : it->second.values)
                    dropped(value);
            }
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace kit
