// The pointer table against a std::map fed the same adds and erases: entries found after
// their neighbours in a run were taken (the run wraps round the table's end), and after
// the table doubled.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "platform/PointerTable.h"

namespace {

// Addresses as objects have them: 16-byte aligned, scattered over a few megabytes.
const void* Address(size_t i) {
  return reinterpret_cast<const void*>(0x7f0000001000 + 16 * (i * 2654435761u % 1000003));
}

void ExpectSame(const TPointerTable<int>& table, const std::map<const void*, int>& model,
                size_t addresses) {
  ASSERT_EQ(table.Size(), model.size());
  for (size_t i = 0; i < addresses; ++i) {
    const auto it = model.find(Address(i));
    const int* found = table.Find(Address(i));
    if (it == model.end()) {
      ASSERT_EQ(found, nullptr) << i;
    } else {
      ASSERT_NE(found, nullptr) << i;
      ASSERT_EQ(*found, it->second) << i;
    }
  }
}

}  // namespace

TEST(PointerTableTest, FindsWhatWasAddedAndNothingThatWasTakenOut) {
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    std::mt19937 random(seed);
    constexpr size_t kAddresses = 3000;
    TPointerTable<int> table;
    std::map<const void*, int> model;
    // Rounds of adds and erases in random order, the table growing and shrinking in use.
    for (int round = 0; round < 6; ++round) {
      std::vector<size_t> order(kAddresses);
      for (size_t i = 0; i < kAddresses; ++i) order[i] = i;
      std::shuffle(order.begin(), order.end(), random);
      for (size_t k = 0; k < order.size(); ++k) {
        const void* key = Address(order[k]);
        if (random() % 3 == 0) {
          EXPECT_EQ(table.Erase(key), model.erase(key) == 1);
        } else {
          table[key] = static_cast<int>(k);
          model[key] = static_cast<int>(k);
        }
      }
      ExpectSame(table, model, kAddresses);
    }
    for (size_t i = 0; i < kAddresses; ++i) {
      table.Erase(Address(i));
      model.erase(Address(i));
    }
    ExpectSame(table, model, kAddresses);
  }
}

TEST(PointerTableTest, AnAbsentKeyIsNotFoundAndNotErased) {
  TPointerTable<int> table;
  EXPECT_EQ(table.Find(Address(1)), nullptr);
  EXPECT_FALSE(table.Erase(Address(1)));
  table[Address(1)] = 5;
  EXPECT_EQ(table[Address(1)], 5);  // found, not added again
  EXPECT_EQ(table.Size(), 1u);
  EXPECT_FALSE(table.Erase(Address(2)));
  // No key stands for the free slots: it finds none of them.
  EXPECT_EQ(table.Find(nullptr), nullptr);
  EXPECT_FALSE(table.Erase(nullptr));
  EXPECT_TRUE(table.Erase(Address(1)));
  EXPECT_FALSE(table.Erase(Address(1)));
  EXPECT_EQ(table.Size(), 0u);
}
