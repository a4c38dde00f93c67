/*
 * Sorts the bag by the first difference in type, library id or colour, keeping null entries away
 * from Before, which dereferences both items.
 */
#include "ui/items/BagOrder.h"

#include "ecs/state/ProfileRecords.h"
#include "library/ItemRecords.h"

#include <algorithm>

namespace BagOrder {

bool Before(const ItemProfile& a, const ItemProfile& b) {
    if (a.lib->type != b.lib->type) return a.lib->type < b.lib->type;
    if (a.lib->id != b.lib->id) return a.lib->id < b.lib->id;
    return a.color > b.color;
}

void Sort(std::vector<std::shared_ptr<ItemProfile>>& items) {
    std::sort(items.begin(), items.end(),
              [](const std::shared_ptr<ItemProfile>& a, const std::shared_ptr<ItemProfile>& b) {
                  // Two empty entries give false both ways, as the strict ordering of std::sort
                  // requires.
                  if (!a || !b) return a && !b;
                  return Before(*a, *b);
              });
}

}  // namespace BagOrder
