/*
 * Checks the order of notices and the contents of the timed sets for buffs and skills. The traced
 * classes hand the sets a callback that logs each notice and may react by changing the set from
 * inside a pass. Changes asked during a pass are queued and applied when the outermost pass ends;
 * outside a pass they take effect at once. Buffs keep one item per category, so a new one can push
 * out another, while a skill added again under its id is updated in place.
 */
#include "units/BuffSet.h"
#include "units/SkillSet.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// A set whose notices are written as "<code>:<type>" ("a" added, "r" removed,
// "x" expired, "t" tick), with an optional reaction run on each notice.
class TracedSet : public BuffSet
{
public:
    std::vector<std::string> trace;
    std::function<void(int code, BuffItem* item)> react;

    // The notices reach members of this class, so they must stop before it goes.
    ~TracedSet() override { discardAllBuffs(); }

    void add(int type, float seconds) { addBuff(type, seconds, callback(), 0, 0, nullptr); }
    BuffCallback callback()
    {
        return [this](int code, BuffItem* item, float) {
            // Indexed by the notice code, so the order has to follow the codes: 0 added, 1
            // removed, 2 expired, 3 tick.
            static const char* names[] = {"a", "r", "x", "t"};
            trace.push_back(std::string(names[code]) + ":" + std::to_string(item->type));
            if (react)
                react(code, item);
        };
    }
    std::vector<std::string> heldTypes() const
    {
        std::vector<std::string> out;
        for (BuffItem* item : getBuffItems())
            out.push_back(std::to_string(item->type));
        return out;
    }
    size_t queued() const { return changes.size(); }
    // Holds when the item list and both lookup maps describe the same buffs. Sizes are compared
    // first, so a stale map entry cannot slip past the per-item checks; at() throws if a category
    // is missing.
    bool consistent() const
    {
        if (byType.size() != items.size() || byCategory.size() != items.size())
            return false;
        for (BuffItem* item : items) {
            if (findBuff(item->type) != item || byCategory.at(buffCategoryOf(item->type)) != item)
                return false;
        }
        return true;
    }
};

using Trace = std::vector<std::string>;

struct Scenario
{
    const char* name;
    std::function<void(TracedSet&)> run;
    Trace expectedTrace;
    Trace expectedHeld;
};

TEST(BuffSetTest, ScenariosGiveTheseNoticesAndLeaveTheseBuffs)
{
    const Scenario scenarios[] = {
        {"re-adding a held type restarts it",
         [](TracedSet& s) {
             s.add(289, 1.0f);
             s.add(289, 2.0f);
         },
         {"a:289", "r:289", "a:289"},
         {"289"}},
        {"another type of a held category replaces it",
         [](TracedSet& s) {
             s.add(289, 1.0f);
             // 289 and 290 share a category, so hasCategory(289) is still true after this although
             // 289 itself is gone: the argument only names the category.
             s.add(290, 1.0f);
             EXPECT_FALSE(s.hasBuff(289));
             EXPECT_TRUE(s.hasCategory(289));
             EXPECT_TRUE(s.hasCategory(290));
         },
         {"a:289", "r:289", "a:290"},
         {"290"}},
        {"removeCategory takes a type: 1 names category 0",
         [](TracedSet& s) {
             s.add(2, 1.0f);
             s.add(289, 1.0f);
             s.removeCategory(1);
         },
         {"a:2", "a:289", "r:2"},
         {"289"}},
        {"removeExcept of a type not held changes nothing",
         [](TracedSet& s) {
             s.add(2, 1.0f);
             s.add(289, 1.0f);
             // Drops the added notices, so the expected trace starts with the call under test.
             s.trace.clear();
             s.removeExcept(517);
         },
         {},
         {"2", "289"}},
        {"removeExcept keeps the item before the notices run",
         [](TracedSet& s) {
             s.add(2, 1.0f);
             s.add(291, 1.0f);
             s.add(517, 1.0f);
             s.trace.clear();
             // Both unwanted items leave the containers before the first notice runs, so a
             // callback sees only 291 and no half-done state.
             s.react = [&s](int code, BuffItem*) {
                 if (code == BUFF_NOTICE_REMOVED) {
                     EXPECT_EQ(s.heldTypes(), Trace{"291"});
                     EXPECT_TRUE(s.consistent());
                 }
             };
             s.removeExcept(291);
         },
         {"r:2", "r:517"},
         {"291"}},
        {"clear empties the containers before its notices",
         [](TracedSet& s) {
             s.add(2, 1.0f);
             s.add(289, 1.0f);
             s.trace.clear();
             s.react = [&s](int code, BuffItem*) {
                 if (code == BUFF_NOTICE_REMOVED) {
                     EXPECT_FALSE(s.hasAnyBuff());
                 }
             };
             s.clearAllBuffs();
         },
         {"r:2", "r:289"},
         {}},
        {"two buffs run out in one pass: removed after it, in adding order",
         [](TracedSet& s) {
             // 2 has the shorter time, but the pass goes through the buffs in adding order, 289
             // first. Removal waits until both have had their tick and expired notices.
             s.add(289, 0.5f);
             s.add(2, 0.2f);
             s.trace.clear();
             s.updateBuffs(0.5f);
         },
         {"t:289", "x:289", "t:2", "x:2", "r:289", "r:2"},
         {}},
        {"a clear asked during a pass lets the pass finish and takes queued adds too",
         [](TracedSet& s) {
             s.add(289, 5.0f);
             s.add(2, 5.0f);
             s.trace.clear();
             s.react = [&s](int code, BuffItem* item) {
                 if (code == BUFF_NOTICE_TICK && item->type == 289) {
                     // Both requests wait in the queue: 2 is still ticked, then 513 is added, and
                     // the clear that follows takes 289, 2 and 513.
                     s.add(513, 1.0f);
                     s.clearAllBuffs();
                 }
             };
             s.updateBuffs(0.1f);
         },
         {"t:289", "t:2", "a:513", "r:289", "r:2", "r:513"},
         {}},
        {"hasBuff still sees the expiring type inside its expired notice",
         [](TracedSet& s) {
             s.add(515, 0.1f);
             s.trace.clear();
             s.react = [&s](int code, BuffItem* item) {
                 if (code == BUFF_NOTICE_EXPIRED) {
                     EXPECT_TRUE(s.hasBuff(item->type));
                 }
             };
             s.updateBuffs(0.2f);
         },
         {"t:515", "x:515", "r:515"},
         {}},
        {"re-adding the expired type from its own notice ends not held",
         [](TracedSet& s) {
             s.add(289, 0.1f);
             s.trace.clear();
             s.react = [&s](int code, BuffItem* item) {
                 // The re-add is queued before the removal that expiry brings. It replaces the old
                 // 289, and the removal, which goes by type, then takes the new one: r, a, r.
                 if (code == BUFF_NOTICE_EXPIRED && item->type == 289)
                     s.add(289, 1.0f);
             };
             s.updateBuffs(0.1f);
         },
         {"t:289", "x:289", "r:289", "a:289", "r:289"},
         {}},
        {"a follow-up of the same category replaces the expired buff first",
         [](TracedSet& s) {
             s.add(3, 0.3f);
             s.trace.clear();
             s.react = [&s](int code, BuffItem* item) {
                 // The queued add of 4 pushes out 3 from the same category, so the removal of 3
                 // that follows finds nothing and 4 stays.
                 if (code == BUFF_NOTICE_EXPIRED && item->type == 3)
                     s.add(4, 2.0f);
             };
             s.updateBuffs(0.3f);
         },
         {"t:3", "x:3", "r:3", "a:4"},
         {"4"}},
        {"a follow-up of another category is added before the old one goes",
         [](TracedSet& s) {
             s.add(516, 0.56f);
             s.trace.clear();
             s.react = [&s](int code, BuffItem* item) {
                 // 2 belongs to another category, so nothing is pushed out: for a moment both are
                 // held, then the removal of 516 runs.
                 if (code == BUFF_NOTICE_EXPIRED && item->type == 516)
                     s.add(2, 3.5f);
             };
             s.updateBuffs(0.6f);
         },
         {"t:516", "x:516", "a:2", "r:516"},
         {"2"}},
        {"a buff added during a pass is first ticked in the next pass",
         [](TracedSet& s) {
             s.add(289, 5.0f);
             s.trace.clear();
             s.react = [&s](int code, BuffItem* item) {
                 // elapsed already contains the current step: 0.1 in the first pass, 0.2 in the
                 // second, so 2 is added just once.
                 if (code == BUFF_NOTICE_TICK && item->type == 289 && item->elapsed < 0.15f)
                     s.add(2, 5.0f);
             };
             s.updateBuffs(0.1f);
             s.updateBuffs(0.1f);
         },
         {"t:289", "a:2", "t:289", "t:2"},
         {"289", "2"}},
        {"a nested pass leaves the queue to the outer one",
         [](TracedSet& s) {
             s.add(289, 5.0f);
             s.trace.clear();
             bool nested = false;
             // The lambda works on its own mutable copy of nested, which lasts from call to call
             // inside react. It stops the inner updateBuffs, which ticks 289 again, from recursing
             // without end. The inner pass leaves the queued removal alone, hence one change still
             // waiting and 289 still held.
             s.react = [&s, nested](int code, BuffItem* item) mutable {
                 if (code == BUFF_NOTICE_TICK && item->type == 289 && !nested) {
                     nested = true;
                     s.removeBuff(289);
                     s.updateBuffs(0.0f);
                     EXPECT_TRUE(s.hasBuff(289));
                     EXPECT_EQ(s.queued(), 1u);
                 }
             };
             s.updateBuffs(0.1f);
         },
         {"t:289", "t:289", "r:289"},
         {}},
        {"a zero duration is ticked once, never expires, and goes",
         [](TracedSet& s) {
             // With no time to run it still gets one tick, then goes with a removed notice and no
             // expired one.
             s.add(515, 0.0f);
             s.trace.clear();
             s.updateBuffs(0.1f);
         },
         {"t:515", "r:515"},
         {}},
        {"queued ops apply in request order",
         [](TracedSet& s) {
             s.add(289, 5.0f);
             s.add(2, 5.0f);
             s.trace.clear();
             bool once = true;
             s.react = [&s, once](int code, BuffItem* item) mutable {
                 // Reacts once, on the last tick of the pass. Applied in order, the four ops drop
                 // 289, add 513, drop 513 because 514 shares its category, and drop 2; another
                 // order would give another trace.
                 if (code == BUFF_NOTICE_TICK && item->type == 2 && once) {
                     once = false;
                     s.removeExcept(2);      // 4
                     s.add(513, 1.0f);       // 1
                     s.removeCategory(514);  // 3: the 513 just added
                     s.removeBuff(2);        // 2
                 }
             };
             s.updateBuffs(0.1f);
         },
         {"t:289", "t:2", "r:289", "a:513", "r:513", "r:2"},
         {}},
    };
    for (const Scenario& sc : scenarios) {
        SCOPED_TRACE(sc.name);
        TracedSet set;
        sc.run(set);
        EXPECT_EQ(set.trace, sc.expectedTrace);
        EXPECT_EQ(set.heldTypes(), sc.expectedHeld);
        EXPECT_TRUE(set.consistent());
        EXPECT_EQ(set.queued(), 0u);
        // The reaction refers to the set, so it is let go before the set is.
        set.react = nullptr;
    }
}

TEST(BuffSetTest, ItemTimesAndParametersAreKept)
{
    TracedSet set;
    set.addBuff(290, 1.2f, set.callback(), 5, 7, nullptr);
    BuffItem* item = set.findBuff(290);
    ASSERT_NE(item, nullptr);
    EXPECT_FLOAT_EQ(item->remain, 1.2f);
    EXPECT_EQ(item->param1, 5);
    EXPECT_EQ(item->param2, 7);
    set.updateBuffs(0.5f);
    // 1.2 less the step of 0.5 leaves 0.7; the pointer taken before the pass still names the held
    // item.
    EXPECT_FLOAT_EQ(item->elapsed, 0.5f);
    EXPECT_FLOAT_EQ(item->remain, 0.7f);
    EXPECT_EQ(item->flags, 0u);
}

TEST(BuffSetTest, DestructorNoticesEveryHeldBuffAndFreesQueuedAdds)
{
    // Declared outside the block because the set's destructor still writes to it.
    Trace trace;
    {
        BuffSet set;
        auto cb = [&trace, &set](int code, BuffItem* item, float) {
            trace.push_back(std::to_string(code) + ":" + std::to_string(item->type));
            if (code == BUFF_NOTICE_TICK && item->type == 2)
                set.addBuff(289, 1.0f, nullptr, 0, 0, nullptr); // stays queued below
        };
        set.addBuff(2, 1.0f, cb, 0, 0, nullptr);
        set.addBuff(513, 1.0f, cb, 0, 0, nullptr);
    }
    // The two notices with code 1 come from the destructor, in adding order.
    EXPECT_EQ(trace, (Trace{"0:2", "0:513", "1:2", "1:513"}));

    trace.clear();
    {
        BuffSet set;
        set.addBuff(2, 1.0f, [&trace](int code, BuffItem*, float) { trace.push_back(std::to_string(code)); }, 0, 0,
                    nullptr);
        // Unlike the destructor above, this empties the set without a removed notice, so only the
        // 0 of the add is logged.
        set.discardAllBuffs();
        EXPECT_FALSE(set.hasAnyBuff());
    }
    EXPECT_EQ(trace, (Trace{"0"}));
}

class TracedSkills : public SkillSet
{
public:
    Trace trace;
    std::function<void(int, SkillItem*)> react;
    ~TracedSkills() override { discardAllSkills(); }
    // The tag goes in front of the code, so A0:7 reads as callback A, added, id 7.
    SkillCallback callback(const std::string& tag)
    {
        return [this, tag](int code, SkillItem* item, float) {
            trace.push_back(tag + std::to_string(code) + ":" + std::to_string(item->id));
            if (react)
                react(code, item);
        };
    }
};

TEST(SkillSetTest, ReAddingAHeldIdUpdatesItSilently)
{
    TracedSkills set;
    set.addSkill(7, 1.0f, set.callback("A"), nullptr);
    int marker = 0;
    // Adding 7 again changes the held item in place: duration, remaining time, user data and
    // callback are the new ones. No notice follows, so the trace has only A's added and then B's
    // tick.
    set.addSkill(7, 3.0f, set.callback("B"), &marker);
    ASSERT_EQ(set.getSkillItems().size(), 1u);
    SkillItem* held = set.getSkillItems()[0];
    EXPECT_FLOAT_EQ(held->duration, 3.0f);
    EXPECT_FLOAT_EQ(held->remain, 3.0f);
    EXPECT_EQ(held->userData, &marker);
    set.updateSkills(0.1f);
    EXPECT_EQ(set.trace, (Trace{"A0:7", "B3:7"}));
}

TEST(SkillSetTest, PassesDeferChangesAndRemoveRunOutSkills)
{
    TracedSkills set;
    set.addSkill(1, 0.2f, set.callback(""), nullptr);
    set.addSkill(2, 5.0f, set.callback(""), nullptr);
    set.trace.clear();
    // When 1 expires, its removal is queued behind the add of 3 made here. So 2 is ticked first,
    // then 3 is added, and only then is 1 removed.
    set.react = [&set](int code, SkillItem* item) {
        if (code == BUFF_NOTICE_EXPIRED && item->id == 1) {
            set.addSkill(3, 1.0f, set.callback(""), nullptr);
            EXPECT_TRUE(set.hasSkill(1));
            EXPECT_FALSE(set.hasSkill(3));
        }
    };
    set.updateSkills(0.2f);
    EXPECT_EQ(set.trace, (Trace{"3:1", "2:1", "3:2", "0:3", "1:1"})); // request order
    set.trace.clear();
    // The clear waits for the end of the pass, so 3 still gets its tick; the list is already empty
    // when the removed notices run.
    set.react = [&set](int code, SkillItem* item) {
        if (code == BUFF_NOTICE_TICK && item->id == 2)
            set.clearAllSkills();
        if (code == BUFF_NOTICE_REMOVED) {
            EXPECT_TRUE(set.getSkillItems().empty());
        }
    };
    set.updateSkills(0.1f);
    EXPECT_EQ(set.trace, (Trace{"3:2", "3:3", "1:2", "1:3"}));
}

} // namespace
