#pragma once
/// The order the bag is shown in: by item type (weapons first, scrolls last), then by library
/// item id, then the best colour first. Items equal in all three (the same item in the same
/// colour, whatever their levels) may come in either order.

#include <memory>
#include <vector>

struct ItemProfile;

namespace BagOrder {

/// Whether a goes before b.
bool Before(const ItemProfile& a, const ItemProfile& b);
/// Sorts the list in place; empty entries go last.
void Sort(std::vector<std::shared_ptr<ItemProfile>>& items);

}  // namespace BagOrder
