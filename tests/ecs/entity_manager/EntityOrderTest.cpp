/*
 * Fixes the sorting rules of an EntityOrder keyed on zLevel by inserting four records, rekeying
 * two of them and comparing the resulting list of names after each change.
 */
#include "ecs/entity_manager/EntityOrder.h"

#include <gtest/gtest.h>

namespace
{
std::vector<std::string> Names(const EntityOrder<float, &ManagedEntity::zLevel>& order)
{
    std::vector<std::string> names;
    for (const ManagedEntity* m : order.Items())
        names.push_back(m->name);
    return names;
}
}

TEST(EntityOrder, EqualKeysKeepArrivalOrderAndMovedEntitiesGoAfterTheirNewEquals)
{
    // The order is handed pointers into this vector, so it gets its full size up front; growing it
    // later would move the records and leave those pointers dangling.
    std::vector<ManagedEntity> records(4);
    const std::pair<const char*, float> keys[] = {{"five", 5}, {"minus", -1}, {"zeroA", 0}, {"zeroB", 0}};
    EntityOrder<float, &ManagedEntity::zLevel> order;
    for (std::size_t i = 0; i < records.size(); ++i)
    {
        records[i].name = keys[i].first;
        records[i].zLevel = keys[i].second;
        order.Insert(&records[i]);
    }
    EXPECT_EQ(Names(order), (std::vector<std::string>{"minus", "zeroA", "zeroB", "five"}));

    order.Reposition(&records[2], 0); // zeroA leaves and comes back: now after zeroB
    EXPECT_EQ(Names(order), (std::vector<std::string>{"minus", "zeroB", "zeroA", "five"}));
    order.Reposition(&records[0], -10);
    EXPECT_EQ(Names(order).front(), "five");

    // Both zero keys are still there, so the half-open range spans two entries and starts with
    // zeroB.
    const auto [first, last] = order.EqualRange(0);
    ASSERT_EQ(last - first, 2);
    EXPECT_EQ((*first)->name, "zeroB");
}
