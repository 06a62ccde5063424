/*
 * Ends an evaluation by erasing entries whose generation was not renewed since it began, handing
 * each value to `dropped` first when one is given.
 */
#include "kit/StateStore.h"

namespace kit {

void StateStore::endEvaluation(const std::function<void(std::any &)> &dropped)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (it->second.generation != m_generation) {
            if (dropped) {
                for (std::any &value : it->second.values)
                    dropped(value);
            }
            it = m_entries.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace kit
