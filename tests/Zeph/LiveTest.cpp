/*
 * Exercises the observable values Live, LiveList and LiveDict. A Set passes the new value through
 * the filter to the subscribers, and Add on a collection notifies them too. Objects are linked to
 * a parent, and GetPath joins the keys along that chain, so the links must stand before a path is
 * read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Zeph/Live.h"
#include "Zeph/LiveDict.h"
#include "Zeph/LiveList.h"
#include "tests/Zeph/StoreFixture.h"

namespace {

using Zeph::Live;
using Zeph::LiveDict;
using Zeph::LiveList;

struct Leaf : Live<int> {};
// Member receives a null pointer and must leave it built and linked: the tests use root.a->c
// without assigning either. The text given becomes the path segment.
struct Branch : Live<int> {
    std::shared_ptr<Leaf> c;
    Branch() { Member("c", c); }
};
struct Root : Live<int> {
    std::shared_ptr<Branch> a, b;
    Root() {
        Member("a", a);
        Member("b", b);
    }
};

class LiveTest : public ZephTest::StoreFixture {};

TEST_F(LiveTest, MembersAreBuiltAndLinkedIntoPaths) {
    Root root;
    EXPECT_EQ(root.a->c->GetPath(), (std::vector<std::string>{"a", "c"}));
    // Until the root has a key it adds no segment; afterwards the path below starts with "root".
    root.SetKey("root");
    EXPECT_EQ(root.b->c->GetPath(), (std::vector<std::string>{"root", "b", "c"}));
    EXPECT_EQ(root.a->c->parent, root.a.get());
}

TEST_F(LiveTest, SetFiltersOncePerSubscriberAndSubscriptionsReplaceThemselves) {
    Live<int> live;
    int filtered = 0;
    live.SetFilter([&](const int& x) {
        // With two subscribers one Set runs this twice, so filtered ends at 2, and each handler
        // gets 40 for the 4.
        ++filtered;
        return x * 10;
    });
    std::vector<std::string> calls;
    auto h1 = [&](const int& x) { calls.push_back("1:" + std::to_string(x)); };
    live.On(h1);
    live.On(h1);  // the same handler: still one
    live.On([&](const int& x) { calls.push_back("2:" + std::to_string(x)); });
    live.Set(4);
    EXPECT_EQ(calls, (std::vector<std::string>{"1:40", "2:40"}));
    EXPECT_EQ(filtered, 2);
    EXPECT_EQ(live.v, 1);
    EXPECT_TRUE(Warnings().empty());
    live.On([](const int&) {});
    EXPECT_EQ(Warnings().size(), 1u);  // "Large invocation list" at three

    // The count falls from three to one: Once drops the earlier subscriptions, and the single call
    // made by Remove then uses up this one.
    live.Once(h1);
    EXPECT_EQ(live.cbk.size(), 1u);
    calls.clear();
    live.Remove();  // the empty value, unfiltered
    EXPECT_EQ(calls, std::vector<std::string>{"1:0"});
    EXPECT_EQ(live.v, -1);
    EXPECT_TRUE(live.cbk.empty());
}

TEST_F(LiveTest, ListsAndDictionariesNotifyOnAddAndLinkTheirElements) {
    auto item = [] { return std::make_shared<Leaf>(); };
    LiveList<Leaf> list{item(), item(), item()};
    list.SetKey("list");
    EXPECT_EQ(list.GetValue().size(), 3u);
    int notified = 0, seen = 0;
    list.EachOn([&](const std::shared_ptr<Leaf>&) { ++seen; });
    // Had both handlers stayed, the Add below would raise seen to 8 instead of 4.
    list.EachOn([&](const std::shared_ptr<Leaf>&) { ++seen; });  // replaces the first
    EXPECT_EQ(list.cbk.size(), 1u);
    list.On([&](const std::vector<std::shared_ptr<Leaf>>& all) { notified += static_cast<int>(all.size()); });
    // Zeroed so that only calls caused by Add count. It visits the four elements again, not just
    // the new one.
    seen = 0;
    auto fourth = item();
    fourth->SetKey("x");
    list.Add(fourth);
    EXPECT_EQ(notified, 4);
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(fourth->GetPath(), (std::vector<std::string>{"list", "x"}));
    list.Remove(fourth);
    EXPECT_EQ(list.GetValue().size(), 3u);

    LiveDict<std::string, Leaf> dict;
    int dictNotified = 0;
    dict.On([&](const auto&) { ++dictNotified; });
    dict.Add("k", item());
    // A duplicate key throws before anything changes: the count of notifications and the size both
    // stay at 1.
    EXPECT_THROW(dict.Add("k", item()), std::invalid_argument);
    EXPECT_EQ(dictNotified, 1);
    EXPECT_EQ(dict.GetValue().size(), 1u);
}

}  // namespace
