// The kernel's collections take an allocator object of their own thread, and one made
// on a worker thread stays sound after that thread has ended.

#include <gtest/gtest.h>

#include <NCollection_BaseAllocator.hxx>
#include <NCollection_List.hxx>

#include <memory>
#include <thread>

namespace {

const NCollection_BaseAllocator* ThreadsAllocator() { return NCollection_BaseAllocator::CommonBaseAllocator().get(); }

TEST(ThreadCollectionAllocator, EachThreadHasItsOwn) {
    const NCollection_BaseAllocator* mine = ThreadsAllocator();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(ThreadsAllocator(), mine);
    // Held, so that the second thread's cannot take the place of the first's.
    Handle(NCollection_BaseAllocator) first, second;
    std::thread a([&] { first = NCollection_BaseAllocator::CommonBaseAllocator(); });
    a.join();
    std::thread b([&] { second = NCollection_BaseAllocator::CommonBaseAllocator(); });
    b.join();
    EXPECT_NE(first.get(), mine);
    EXPECT_NE(second.get(), mine);
    EXPECT_NE(first, second);
    // A collection made without an allocator takes the thread's.
    NCollection_List<int> list;
    EXPECT_EQ(list.Allocator().get(), mine);
}

TEST(ThreadCollectionAllocator, CollectionOutlivesItsThread) {
    std::unique_ptr<NCollection_List<int>> list;
    std::thread worker([&] {
        list = std::make_unique<NCollection_List<int>>();
        for (int i = 0; i < 100; ++i) list->Append(i);
    });
    worker.join();
    ASSERT_FALSE(list->Allocator().IsNull());
    EXPECT_NE(list->Allocator().get(), ThreadsAllocator());
    for (int i = 100; i < 200; ++i) list->Append(i);
    list->RemoveFirst();
    EXPECT_EQ(list->Extent(), 199);
    EXPECT_EQ(list->First(), 1);
    EXPECT_EQ(list->Last(), 199);
    list.reset();
}

}  // namespace
