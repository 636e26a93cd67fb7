// Tuples and dicts made with room reuse the payloads of dropped ones. What
// a reused payload must never show: items of its former value, a read or
// write guard left over, or items that outlive the value that held them.
#include <gtest/gtest.h>

#include <thread>

#include "py/repr.hpp"
#include "py/value.hpp"

namespace qv::payload_reuse_test {

PyValue text(const char* s) { return py_str_new(s); }

TEST(PayloadReuse, ATupleMadeWithRoomHoldsOnlyItsOwnItems) {
  for (int round = 0; round < 40; ++round) {
    PyValue t = py_tuple_with_room(round % 5);
    EXPECT_TRUE(t.tuple().items.empty()) << round;
    for (int k = 0; k < round % 5; ++k) t.tuple().items.push_back(PyValue::integer(k));
    EXPECT_EQ(t.tuple().items.size(), std::size_t(round % 5));
  }
  PyValue one = py_tuple_with_room(1);
  one.tuple().items.push_back(text("x"));
  EXPECT_EQ(py_repr(one), "('x',)");
}

TEST(PayloadReuse, ADictMadeWithRoomIsEmptyAndUnguarded) {
  for (int round = 0; round < 40; ++round) {
    PyValue d = py_dict_with_room(3);
    EXPECT_TRUE(d.dict().items.empty()) << round;
    EXPECT_EQ(d.dict().guard.readers, 0u);
    EXPECT_FALSE(d.dict().guard.writing);
    d.dict().items.emplace_back(text("AV"), PyValue::flt(round));
    ReadScope reading(d);  // the value is dropped after its reader ends
  }
  PyValue d = py_dict_with_room(1);
  EXPECT_TRUE(begin_write(d).ok());
  end_write(d);
}

TEST(PayloadReuse, ItemsAreReleasedWhenTheirHolderIsDropped) {
  PyValue list = py_list_new({PyValue::integer(1)});
  ASSERT_EQ(list.object()->refs, 1u);
  {
    PyValue t = py_tuple_with_room(1);
    t.tuple().items.push_back(list);
    PyValue d = py_dict_with_room(1);
    d.dict().items.emplace_back(text("rows"), t);
    EXPECT_EQ(list.object()->refs, 2u);
  }
  EXPECT_EQ(list.object()->refs, 1u);
  // Shared copies keep the payload in use: dropping one copy reuses nothing.
  PyValue t = py_tuple_with_room(1);
  t.tuple().items.push_back(list);
  PyValue copy = t;
  t = PyValue();
  PyValue next = py_tuple_with_room(1);
  EXPECT_NE(next.object(), copy.object());
  EXPECT_EQ(py_repr(copy), "([1],)");
}

TEST(PayloadReuse, NestedValuesDroppedTogether) {
  for (int round = 0; round < 50; ++round) {
    PyValue inner = py_dict_with_room(1);
    inner.dict().items.emplace_back(text("k"), py_tuple_new({PyValue::flt(0.5)}));
    PyValue outer = py_tuple_with_room(2);
    outer.tuple().items.push_back(inner);
    outer.tuple().items.push_back(py_tuple_new({inner, inner}));
    EXPECT_EQ(py_repr(outer), "({'k': (0.5,)}, ({'k': (0.5,)}, {'k': (0.5,)}))");
  }
}

TEST(PayloadReuse, LargeValuesAndOtherThreads) {
  PyValue big = py_tuple_with_room(1000);
  for (int k = 0; k < 1000; ++k) big.tuple().items.push_back(PyValue::integer(k));
  big = PyValue();
  EXPECT_TRUE(py_tuple_with_room(0).tuple().items.empty());
  // Each thread keeps its own payloads and frees them when it ends.
  std::thread worker([] {
    for (int round = 0; round < 100; ++round) {
      PyValue d = py_dict_with_room(2);
      d.dict().items.emplace_back(text("a"), py_tuple_with_room(1));
    }
  });
  worker.join();
}

}  // namespace qv::payload_reuse_test
