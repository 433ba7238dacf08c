// Actions and easing under stepped time: exact ends, curve values, reverse,
// repeat counts, composition, and running several at once.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/actions/BezierBy.h"
#include "platform/actions/BezierTo.h"
#include "platform/actions/Call.h"
#include "platform/actions/CallWithNode.h"
#include "platform/actions/CardinalSplineBy.h"
#include "platform/actions/Delay.h"
#include "platform/actions/EaseBackIn.h"
#include "platform/actions/EaseBackOut.h"
#include "platform/actions/EaseBounceOut.h"
#include "platform/actions/EaseElasticOut.h"
#include "platform/actions/EaseSineIn.h"
#include "platform/actions/EaseSineInOut.h"
#include "platform/actions/EaseSineOut.h"
#include "platform/actions/FadeIn.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/FadeTo.h"
#include "platform/actions/Hide.h"
#include "platform/actions/JumpBy.h"
#include "platform/actions/JumpTo.h"
#include "platform/actions/MoveBy.h"
#include "platform/actions/MoveTo.h"
#include "platform/actions/Place.h"
#include "platform/actions/RemoveSelf.h"
#include "platform/actions/Repeat.h"
#include "platform/actions/RepeatForever.h"
#include "platform/actions/RotateBy.h"
#include "platform/actions/RotateTo.h"
#include "platform/actions/ScaleBy.h"
#include "platform/actions/ScaleTo.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Show.h"
#include "platform/actions/Spawn.h"
#include "platform/actions/TintTo.h"
#include "platform/base/Log.h"
#include "platform/scene/ActionRunner.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "support/EngineFixture.h"

using pf::Engine;
using pf::Node;
using pf::Vec2;

namespace {

// 30 steps make one second; the frame counts in the tests below are worked out from this.
constexpr float kFrame = 1.0f / 30.0f;
const double kPi = std::acos(-1.0);

class ActionTest : public EngineFixture {
protected:
    void SetUp() override { runScene(kFrame); }

    // The scene owns the node, so removing it from its parent may destroy it.
    Node* stageNode()
    {
        Node* node = Node::create();
        scene->addChild(node);
        return node;
    }
};

// The values of a node that the tests compare before and after an action.
struct NodeState {
    Vec2 position;
    float scaleX, scaleY, rotation;
    uint8_t opacity;
    pf::Color3B color;
};

NodeState stateOf(const Node* n)
{
    return {n->getPosition(), n->getScaleX(), n->getScaleY(), n->getRotation(), n->getOpacity(), n->getColor()};
}

} // namespace

TEST_F(ActionTest, EndsExactlyOnTarget)
{
    // Neither 0.1 nor 0.2 is exact in binary, so an end point built up by adding small steps would
    // miss the exact comparisons below.
    const Vec2 start(0.1f, 0.2f);
    const struct Case {
        const char* name;
        std::function<pf::Action*()> make;
        // The number of steps after which the action must be done, and not before. A duration that
        // is no whole number of frames rounds up: 0.25 s is 7.5 frames, so 8.
        int frames;
        float dt;
        std::function<void(NodeState&)> expect;  // edits the start state into the expected end
    } cases[] = {
        {"move to", [] { return pf::MoveTo::create(1.0f, Vec2(0.3f, 0.7f)); }, 30, kFrame,
         [](NodeState& s) { s.position = Vec2(0.3f, 0.7f); }},
        {"move to at 60 fps", [] { return pf::MoveTo::create(1.0f, Vec2(0.3f, 0.7f)); }, 60, 1.0f / 60.0f,
         [](NodeState& s) { s.position = Vec2(0.3f, 0.7f); }},
        {"move by", [] { return pf::MoveBy::create(1.0f, Vec2(123.4f, -56.7f)); }, 30, kFrame,
         [start](NodeState& s) { s.position = start + Vec2(123.4f, -56.7f); }},
        {"scale to", [] { return pf::ScaleTo::create(1.0f, 2.5f, -0.3f); }, 30, kFrame,
         [](NodeState& s) { s.scaleX = 2.5f; s.scaleY = -0.3f; }},
        {"scale to in 0 s", [] { return pf::ScaleTo::create(0.0f, 0.3f); }, 1, kFrame,
         [](NodeState& s) { s.scaleX = s.scaleY = 0.3f; }},
        {"scale by", [] { return pf::ScaleBy::create(1.0f, 1.2f); }, 30, kFrame,
         [](NodeState& s) { s.scaleX = s.scaleY = 1.2f; }},
        {"rotate to the short way", [] { return pf::RotateTo::create(1.0f, 270.0f); }, 30, kFrame,
         [](NodeState& s) { s.rotation = 270.0f; }},
        {"rotate by", [] { return pf::RotateBy::create(1.0f, 33.3f); }, 30, kFrame,
         [](NodeState& s) { s.rotation = 33.3f; }},
        {"jump by", [] { return pf::JumpBy::create(1.0f, Vec2(100.0f, 0.0f), 50.0f, 3); }, 30, kFrame,
         [start](NodeState& s) { s.position = start + Vec2(100.0f, 0.0f); }},
        {"jump to", [] { return pf::JumpTo::create(1.0f, Vec2(0.3f, 0.9f), 40.0f, 2); }, 30, kFrame,
         [](NodeState& s) { s.position = Vec2(0.3f, 0.9f); }},
        {"fade to", [] { return pf::FadeTo::create(1.0f, 77); }, 30, kFrame, [](NodeState& s) { s.opacity = 77; }},
        {"fade out", [] { return pf::FadeOut::create(1.0f); }, 30, kFrame, [](NodeState& s) { s.opacity = 0; }},
        {"tint to", [] { return pf::TintTo::create(1.0f, 10, 20, 30); }, 30, kFrame,
         [](NodeState& s) { s.color = pf::Color3B(10, 20, 30); }},
        {"bezier to",
         [] { return pf::BezierTo::create(1.0f, {Vec2(5.5f, 9.1f), Vec2(-3.3f, 7.7f), Vec2(0.7f, 0.3f)}); }, 30, kFrame,
         [](NodeState& s) { s.position = Vec2(0.7f, 0.3f); }},
        {"bezier by",
         [] { return pf::BezierBy::create(1.0f, {Vec2(5.5f, 9.1f), Vec2(-3.3f, 7.7f), Vec2(0.7f, 0.3f)}); }, 30, kFrame,
         [start](NodeState& s) { s.position = start + Vec2(0.7f, 0.3f); }},
        {"spline by",
         [] { return pf::CardinalSplineBy::create(1.0f, {Vec2(0, 0), Vec2(0, -50), Vec2(50, 0), Vec2(0, 0)}, 0.0f); },
         30, kFrame, [start](NodeState& s) { s.position = start; }},
        {"back-out move", [] { return pf::EaseBackOut::create(pf::MoveTo::create(1.0f, Vec2(0.3f, 0.7f))); }, 30,
         kFrame, [](NodeState& s) { s.position = Vec2(0.3f, 0.7f); }},
        {"elastic-out scale", [] { return pf::EaseElasticOut::create(pf::ScaleTo::create(0.25f, 2.0f)); }, 8, kFrame,
         [](NodeState& s) { s.scaleX = s.scaleY = 2.0f; }},
        {"bounce-out move", [] { return pf::EaseBounceOut::create(pf::MoveTo::create(1.0f, Vec2(0.3f, 0.7f))); }, 30,
         kFrame, [](NodeState& s) { s.position = Vec2(0.3f, 0.7f); }},
        {"sequence of moves",
         [] {
             return pf::Sequence::create(pf::MoveTo::create(0.5f, Vec2(5.0f, 5.0f)),
                                         pf::MoveTo::create(0.5f, Vec2(0.3f, 0.7f)), nullptr);
         },
         30, kFrame, [](NodeState& s) { s.position = Vec2(0.3f, 0.7f); }},
        {"spawn of move and fade",
         [] {
             return pf::Spawn::create(pf::MoveTo::create(1.0f, Vec2(0.3f, 0.7f)), pf::FadeTo::create(0.4f, 9),
                                      nullptr);
         },
         30, kFrame, [](NodeState& s) { s.position = Vec2(0.3f, 0.7f); s.opacity = 9; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = stageNode();
        node->setPosition(start);
        pf::Action* action = node->runAction(c.make());
        ASSERT_NE(action, nullptr);
        // One step short of the end the action must still run. For the action of 0 s this is
        // steps(0): it stays registered until the first step finishes it.
        steps(c.frames - 1, c.dt);
        EXPECT_EQ(node->getNumberOfRunningActions(), 1u) << "finished early";
        steps(1, c.dt);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "not finished on time";
        // The expectation starts from an untouched node, so a value the case does not edit must
        // still have its default. An action that changes something beyond its own property fails
        // here.
        NodeState expected = stateOf(Node::create());
        expected.position = start;
        c.expect(expected);
        const NodeState got = stateOf(node);
        // Exact comparison on purpose. The last step has to write the target itself, as an
        // interpolated value could be off in the last digits.
        EXPECT_EQ(got.position, expected.position);
        EXPECT_EQ(got.scaleX, expected.scaleX);
        EXPECT_EQ(got.scaleY, expected.scaleY);
        EXPECT_EQ(got.rotation, expected.rotation);
        EXPECT_EQ(got.opacity, expected.opacity);
        EXPECT_EQ(got.color, expected.color);
        node->removeFromParent();
    }
}

TEST_F(ActionTest, EasingCurvesAtKnownPoints)
{
    // valueAt() evaluates the curve without running anything, so a plain delay is enough as the
    // inner action.
    auto inner = [] { return pf::Delay::create(1.0f); };
    const struct Case {
        const char* name;
        pf::ActionEase* ease;
        float t;
        // Worked values: back in at 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975, and the
        // first fall of the bounce at 0.2 is 7.5625 * 0.04 = 0.3025. The first two elastic rows
        // fit a period of 0.3: at 0.1 the result is 0.5 * sin(30 degrees) + 1 = 1.25. With period
        // 0.6 the sine is zero at 0.15, a quarter of the period, so the value is exactly 1.
        double expected;
    } cases[] = {
        {"sine in, half", pf::EaseSineIn::create(inner()), 0.5f, 1.0 - std::cos(kPi / 4.0)},
        {"sine out, half", pf::EaseSineOut::create(inner()), 0.5f, std::sin(kPi / 4.0)},
        {"sine in-out, quarter", pf::EaseSineInOut::create(inner()), 0.25f, 0.5 * (1.0 - std::cos(kPi / 4.0))},
        {"sine in-out, half", pf::EaseSineInOut::create(inner()), 0.5f, 0.5},
        {"back in dips below the start", pf::EaseBackIn::create(inner()), 0.5f, -0.0876975},
        {"back out overshoots the end", pf::EaseBackOut::create(inner()), 0.5f, 1.0876975},
        {"bounce out, first fall", pf::EaseBounceOut::create(inner()), 0.2f, 0.3025},
        {"bounce out, first bounce", pf::EaseBounceOut::create(inner()), 0.5f, 0.765625},
        {"bounce out, last bounce", pf::EaseBounceOut::create(inner()), 0.95f,
         7.5625 * (0.95 - 2.625 / 2.75) * (0.95 - 2.625 / 2.75) + 0.984375},
        {"elastic out, early overshoot", pf::EaseElasticOut::create(inner()), 0.1f, 1.25},
        {"elastic out, half", pf::EaseElasticOut::create(inner()), 0.5f, 1.015625},
        {"elastic out, period 0.6", pf::EaseElasticOut::create(inner(), 0.6f), 0.15f,
         std::pow(2.0, -1.5) * std::sin((0.15 - 0.15) * 2.0 * kPi / 0.6) + 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(c.ease->valueAt(c.t), c.expected, 1e-5);
        EXPECT_EQ(c.ease->valueAt(0.0f), 0.0f);
        // The ends must be exact, or an eased action would miss its target. The elastic formula
        // with period 0.3 gives about 1.0005 at t = 1, so the end cannot be left to the formula.
        EXPECT_EQ(c.ease->valueAt(1.0f), 1.0f);
    }
}

// The mirror of a curve f is 1 - f(1 - t): run backwards in time and upside down. For sine in this
// works out as sine out, and sine in-out is its own mirror.
TEST_F(ActionTest, ReversedEaseMirrorsTheCurve)
{
    const struct Case {
        const char* name;
        pf::ActionEase* ease;
        pf::ActionEase* mirror;
    } cases[] = {
        {"sine in -> sine out", pf::EaseSineIn::create(pf::Delay::create(1)), pf::EaseSineOut::create(pf::Delay::create(1))},
        {"sine out -> sine in", pf::EaseSineOut::create(pf::Delay::create(1)), pf::EaseSineIn::create(pf::Delay::create(1))},
        {"sine in-out -> itself", pf::EaseSineInOut::create(pf::Delay::create(1)),
         pf::EaseSineInOut::create(pf::Delay::create(1))},
        {"back in -> back out", pf::EaseBackIn::create(pf::Delay::create(1)), pf::EaseBackOut::create(pf::Delay::create(1))},
        {"back out -> back in", pf::EaseBackOut::create(pf::Delay::create(1)), pf::EaseBackIn::create(pf::Delay::create(1))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pf::ActionEase* reversed = c.ease->reverse();
        ASSERT_NE(reversed, nullptr);
        // The points are not symmetric about the middle, and 0.5 alone would not show whether time
        // is mirrored.
        for (float t : {0.1f, 0.3f, 0.5f, 0.8f}) {
            EXPECT_NEAR(reversed->valueAt(t), c.mirror->valueAt(t), 1e-5);
        }
        // Reversing twice gives the curve back.
        EXPECT_NEAR(reversed->reverse()->valueAt(0.3f), c.ease->valueAt(0.3f), 1e-6);
    }
    // Bounce has no partner curve in the table, so it is held against the formula: the reverse at
    // 0.2 must equal 1 - f(0.8) = 1 - 0.94 = 0.06.
    pf::EaseBounceOut* bounce = pf::EaseBounceOut::create(pf::Delay::create(1));
    EXPECT_NEAR(bounce->reverse()->valueAt(0.2f), 1.0 - bounce->valueAt(0.8f), 1e-6);
}

TEST_F(ActionTest, EasedReverseRunsBackWithTheMirroredCurve)
{
    Node* node = stageNode();
    pf::EaseSineIn* forward = pf::EaseSineIn::create(pf::MoveBy::create(1.0f, Vec2(100.0f, 0.0f)));
    // The reverse is taken before the forward action has run, so it cannot depend on anything
    // learned while running.
    node->runAction(pf::Sequence::create(forward, forward->reverse(), nullptr));
    steps(30);
    EXPECT_EQ(node->getPositionX(), 100.0f);
    steps(9);  // 0.3 s into the reverse
    // The way back uses the mirrored curve, sine out. At 0.3 it has covered sin(27 degrees), about
    // 45.4 of the 100 px, which leaves x near 54.6.
    EXPECT_NEAR(node->getPositionX(), 100.0 - 100.0 * std::sin(0.3 * kPi / 2.0), 1e-3);
    steps(21);
    // The way back is relative and subtracts 100 from where it starts, hence a tolerance instead
    // of an exact zero.
    EXPECT_NEAR(node->getPositionX(), 0.0f, 1e-4);
}

TEST_F(ActionTest, EasedSpawnOvershootsLikeItsParts)
{
    // Back-out around a spawn: the longest part swings past its end and back,
    // the shorter one ends on its own time; both land exactly.
    Node* node = stageNode();
    node->runAction(pf::EaseBackOut::create(
        pf::Spawn::create(pf::MoveBy::create(1.0f, Vec2(100.0f, 0.0f)), pf::ScaleTo::create(0.5f, 2.0f), nullptr)));
    steps(21);  // 0.7 s
    const double u = 0.7 - 1.0;
    // The back-out curve written out: with u = -0.3 it gives about 1.080, so the move stands near
    // 108 px, past its end at 100.
    const double backOut = u * u * (2.70158 * u + 1.70158) + 1.0;
    EXPECT_NEAR(node->getPositionX(), 100.0 * backOut, 1e-3);
    EXPECT_GT(node->getPositionX(), 100.0f);
    // The shorter part is already complete and stays at exactly 2; the overshoot of the whole is
    // not passed on to it.
    EXPECT_EQ(node->getScale(), 2.0f);
    steps(9);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    // The 30th frame ends the ease, and the overshoot must be gone without a trace.
    EXPECT_EQ(node->getPositionX(), 100.0f);
    EXPECT_EQ(node->getScale(), 2.0f);
}

// Runs each action and then its reverse in one sequence, after which the node must be back where
// it started.
TEST_F(ActionTest, ReverseOfEachReversibleAction)
{
    const struct Case {
        const char* name;
        std::function<pf::FiniteTimeAction*()> make;
    } cases[] = {
        {"move by", [] { return pf::MoveBy::create(0.5f, Vec2(64.0f, -32.0f)); }},
        {"scale by", [] { return pf::ScaleBy::create(0.5f, 2.0f, 4.0f); }},
        {"rotate by", [] { return pf::RotateBy::create(0.5f, 90.0f); }},
        {"jump by", [] { return pf::JumpBy::create(0.5f, Vec2(64.0f, 16.0f), 20.0f, 2); }},
        {"bezier by", [] { return pf::BezierBy::create(0.5f, {Vec2(8.0f, 32.0f), Vec2(24.0f, 32.0f), Vec2(32.0f, 0.0f)}); }},
        {"spline by", [] { return pf::CardinalSplineBy::create(0.5f, {Vec2(0, 0), Vec2(16, 16), Vec2(32, 0)}, 0.0f); }},
        {"sequence", [] {
             return pf::Sequence::create(pf::MoveBy::create(0.25f, Vec2(16, 0)), pf::ScaleBy::create(0.25f, 2.0f),
                                         nullptr);
         }},
        {"spawn", [] {
             return pf::Spawn::create(pf::MoveBy::create(0.25f, Vec2(16, 0)), pf::RotateBy::create(0.5f, 45.0f),
                                      nullptr);
         }},
        {"repeat", [] { return pf::Repeat::create(pf::MoveBy::create(0.1f, Vec2(8, 8)), 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = stageNode();
        // A start away from the origin, so a reverse that simply went to zero would be noticed.
        node->setPosition(Vec2(10.0f, 20.0f));
        const NodeState before = stateOf(node);
        pf::FiniteTimeAction* action = c.make();
        pf::FiniteTimeAction* reversed = action->reverse();
        ASSERT_NE(reversed, nullptr);
        // A composite's reverse must keep the total time as well, for instance 0.3 s for three
        // rounds of 0.1 s.
        EXPECT_EQ(reversed->getDuration(), action->getDuration());
        node->runAction(pf::Sequence::create(action, reversed, nullptr));
        // 40 frames are 1.33 s, enough for the longest pair of 0.5 s out and 0.5 s back.
        steps(40);
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
        const NodeState after = stateOf(node);
        // Small tolerances are needed because out and back are separate sums. Opacity and colour
        // are left out, since no action in the table changes them.
        EXPECT_NEAR(after.position.x, before.position.x, 1e-4);
        EXPECT_NEAR(after.position.y, before.position.y, 1e-4);
        EXPECT_NEAR(after.scaleX, before.scaleX, 1e-6);
        EXPECT_NEAR(after.scaleY, before.scaleY, 1e-6);
        EXPECT_NEAR(after.rotation, before.rotation, 1e-4);
        node->removeFromParent();
    }
    // The curve of a reversed Bezier is the forward curve run backwards.
    Node* a = stageNode();
    Node* b = stageNode();
    pf::BezierBy* bezier = pf::BezierBy::create(1.0f, {Vec2(0.0f, 60.0f), Vec2(90.0f, 30.0f), Vec2(120.0f, 0.0f)});
    // The second node starts at the curve's end and runs towards the first one's start.
    b->setPosition(Vec2(120.0f, 0.0f));
    a->runAction(bezier);
    b->runAction(bezier->reverse());
    // At half time both must be at the same point of the curve. With the control points (0, 60)
    // and (90, 30) and the end (120, 0), that point is (48.75, 33.75).
    steps(15);
    EXPECT_NEAR(a->getPositionX(), b->getPositionX(), 1e-3);
    EXPECT_NEAR(a->getPositionY(), b->getPositionY(), 1e-3);
}

// The casts check that the reverse is of the opposite class. The null results below are the
// actions that have no reverse.
TEST_F(ActionTest, ReversePairsAndRefusals)
{
    EXPECT_NE(dynamic_cast<pf::FadeOut*>(pf::FadeIn::create(1.0f)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<pf::FadeIn*>(pf::FadeOut::create(1.0f)->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<pf::Hide*>(pf::Show::create()->reverse()), nullptr);
    EXPECT_NE(dynamic_cast<pf::Show*>(pf::Hide::create()->reverse()), nullptr);
    // A move to a fixed place does not know where it will start from, so it has nothing to go back
    // to.
    EXPECT_EQ(pf::MoveTo::create(1.0f, Vec2(1, 1))->reverse(), nullptr);
    // Undoing a scale by 0 would need the factor 1 / 0.
    EXPECT_EQ(pf::ScaleBy::create(1.0f, 0.0f)->reverse(), nullptr);
    // One step without a reverse is enough to refuse the whole sequence.
    EXPECT_EQ(pf::Sequence::create(pf::MoveBy::create(1, Vec2(1, 0)), pf::MoveTo::create(1, Vec2()), nullptr)->reverse(),
              nullptr);
    // The reverse() belongs to the inner move, so the ease is handed null and must return null in
    // turn.
    EXPECT_EQ(pf::EaseSineIn::create(pf::MoveTo::create(1.0f, Vec2(1, 1))->reverse()), nullptr);

    // A reversed sequence runs its steps backwards.
    std::string order;
    Node* node = stageNode();
    // The two calls differ only in the letter they add, so the string shows the order in which the
    // steps ran.
    pf::Sequence* seq = pf::Sequence::create(pf::Call::create([&order] { order += "a"; }), pf::Delay::create(0.1f),
                                             pf::Call::create([&order] { order += "b"; }), nullptr);
    node->runAction(pf::Sequence::create(seq, seq->reverse(), nullptr));
    // Both runs together last 0.2 s, or 6 frames, so 10 leave some to spare.
    steps(10);
    EXPECT_EQ(order, "abba");
}

// One round is a delay of 0.1 s, or 3 frames, and a call at its end. So 9 frames complete three
// rounds and 8 only two, while zero rounds finish at the first step without calling.
TEST_F(ActionTest, RepeatCounts)
{
    const struct Case {
        const char* name;
        unsigned times;
        int frames;
        int expectedCalls;
        bool done;
    } cases[] = {
        {"three rounds", 3, 9, 3, true},
        {"not yet the third", 3, 8, 2, false},
        {"no rounds", 0, 1, 0, true},
        {"one round", 1, 3, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = stageNode();
        int calls = 0;
        node->runAction(pf::Repeat::create(
            pf::Sequence::create(pf::Delay::create(0.1f), pf::Call::create([&calls] { ++calls; }), nullptr), c.times));
        steps(c.frames);
        EXPECT_EQ(calls, c.expectedCalls);
        // Whether the action has ended is checked apart from the calls: the last call and the end
        // of the repeat must fall in the same frame.
        EXPECT_EQ(node->getNumberOfRunningActions() == 0, c.done);
        node->removeFromParent();
    }

    // Repeated instants all fire in one step.
    Node* node = stageNode();
    int instants = 0;
    node->runAction(pf::Repeat::create(pf::Call::create([&instants] { ++instants; }), 5));
    // Instants take no time, so the repeat has to go on to the next round within the step instead
    // of spending a frame on each.
    steps(1);
    EXPECT_EQ(instants, 5);

    // A repeated pulse ends where it began.
    Node* pulse = stageNode();
    pf::ScaleBy* grow = pf::ScaleBy::create(0.2f, 1.5f);
    pulse->runAction(pf::Repeat::create(
        pf::Sequence::create(pf::EaseSineOut::create(grow), pf::EaseSineIn::create(grow->reverse()), nullptr), 2));
    // Growing and shrinking take 0.2 s each, so two rounds last 0.8 s or 24 frames. A round that
    // did not scale back by 1 / 1.5 would add to the next.
    steps(24);
    EXPECT_NEAR(pulse->getScale(), 1.0f, 1e-6);
    EXPECT_EQ(pulse->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatForeverKeepsTime)
{
    Node* node = stageNode();
    int calls = 0;
    node->runAction(pf::RepeatForever::create(
        pf::Sequence::create(pf::Delay::create(0.1f), pf::Call::create([&calls] { ++calls; }), nullptr)));
    // One second holds ten rounds of 0.1 s. Time lost at the change of rounds would leave fewer
    // calls.
    steps(30);
    EXPECT_EQ(calls, 10);
    // Unlike Repeat, it is still registered after whole rounds.
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

    // A bob: out and back with sine in-out; after whole rounds it is home again.
    Node* bob = stageNode();
    pf::MoveBy* up = pf::MoveBy::create(0.4f, Vec2(0.0f, 20.0f));
    bob->runAction(pf::RepeatForever::create(
        pf::Sequence::create(pf::EaseSineInOut::create(up), pf::EaseSineInOut::create(up->reverse()), nullptr)));
    // 12 frames are 0.4 s, the top of the first bob. The 36 that follow bring the total to 1.6 s,
    // exactly two full rounds.
    steps(12);
    EXPECT_NEAR(bob->getPositionY(), 20.0f, 1e-4);
    steps(36);
    EXPECT_NEAR(bob->getPositionY(), 0.0f, 1e-3);
    // Rounds that do not divide the frame carry the remainder over.
    Node* odd = stageNode();
    int oddCalls = 0;
    odd->runAction(pf::RepeatForever::create(
        pf::Sequence::create(pf::Delay::create(0.05f), pf::Call::create([&oddCalls] { ++oddCalls; }), nullptr)));
    // A round of 0.05 s is one and a half frames. With the remainder carried over, 30 frames hold
    // 20 rounds; if each round waited for a new frame, there would be only 15.
    steps(30);
    EXPECT_EQ(oddCalls, 20);
}

// An endless action inside a composite would never let it finish: refused at
// creation, with a log line.
TEST_F(ActionTest, CompositesRefuseAnEndlessChild)
{
    // The log is captured because a refusal shows itself in two ways: a null result and one line
    // naming the cause.
    std::vector<std::string> lines;
    pf::setLogSink([&lines](pf::LogLevel, const std::string& line) { lines.push_back(line); });
    auto endless = [] { return pf::RepeatForever::create(pf::MoveBy::create(0.5f, Vec2(10, 0))); };
    // Makers instead of finished actions, so that each refusal happens inside the loop, after the
    // log has been cleared.
    const std::vector<std::pair<const char*, std::function<pf::Action*()>>> makers = {
        {"sequence", [&] { return pf::Sequence::create(pf::Delay::create(0.1f), endless(), nullptr); }},
        {"spawn", [&] { return pf::Spawn::create(endless(), pf::Delay::create(0.1f), nullptr); }},
        {"repeat", [&] { return pf::Repeat::create(endless(), 2); }},
        {"ease", [&] { return pf::EaseSineInOut::create(endless()); }},
        {"back ease", [&] { return pf::EaseBackOut::create(endless()); }},
    };
    for (const auto& [name, make] : makers) {
        SCOPED_TRACE(name);
        lines.clear();
        EXPECT_EQ(make(), nullptr);
        // ASSERT, because the next line reads lines[0] and must not do so when the log is empty.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find("endless"), std::string::npos);
    }
    // Outermost it runs, around a composite.
    Node* node = stageNode();
    node->runAction(pf::RepeatForever::create(
        pf::Sequence::create(pf::MoveBy::create(0.5f, Vec2(10, 0)), pf::Delay::create(0.5f), nullptr)));
    // Two rounds of one second move the node by 10 px each.
    steps(60);
    EXPECT_NEAR(node->getPositionX(), 20.0f, 1e-3);
}

// Two moves write the same position in the same frame. Each has to add its own share to what it
// finds; writing its start plus its own offset would wipe out the other's progress.
TEST_F(ActionTest, SeveralActionsAtOnceAddUp)
{
    Node* node = stageNode();
    node->runAction(pf::MoveBy::create(1.0f, Vec2(30.0f, 0.0f)));
    node->runAction(pf::MoveBy::create(0.5f, Vec2(0.0f, 60.0f)));
    node->runAction(pf::ScaleTo::create(1.0f, 3.0f));
    EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
    // After 0.5 s the short move has just finished its 60 px and the long one is halfway at 15.
    steps(15);
    EXPECT_NEAR(node->getPositionX(), 15.0f, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 60.0f, 1e-4);
    steps(15);
    EXPECT_NEAR(node->getPositionX(), 30.0f, 1e-4);
    // The finished move's 60 px must survive while the other one goes on.
    EXPECT_NEAR(node->getPositionY(), 60.0f, 1e-4);
    EXPECT_EQ(node->getScale(), 3.0f);
}

TEST_F(ActionTest, StopOneByTagAndAll)
{
    Node* node = stageNode();
    pf::Action* x = node->runAction(pf::MoveBy::create(1.0f, Vec2(30.0f, 0.0f)));
    pf::Action* y = pf::MoveBy::create(1.0f, Vec2(0.0f, 30.0f));
    // The tag is set before the action runs, and lookup and stop then find it by that number.
    y->setTag(7);
    node->runAction(y);
    node->runAction(pf::RotateBy::create(1.0f, 30.0f));
    EXPECT_EQ(node->getActionByTag(7), y);
    // 3 frames are a tenth of each action: 3 px or 3 degrees.
    steps(3);
    node->stopAction(x);
    node->stopActionByTag(7);
    EXPECT_EQ(node->getActionByTag(7), nullptr);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // Stopping freezes a value where it is, neither finishing nor undoing the action. Both
    // positions therefore stay at 3 while the rotation goes on to 6.
    steps(3);
    EXPECT_FLOAT_EQ(node->getPositionX(), 3.0f);
    EXPECT_FLOAT_EQ(node->getPositionY(), 3.0f);
    EXPECT_FLOAT_EQ(node->getRotation(), 6.0f);
    node->stopAllActions();
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, TheTargetOutlivesTheStepThatRemovesIt)
{
    // The parent holds the only reference; the action removes the node and
    // then still calls back with it.
    Node* node = stageNode();
    bool sawNode = false;
    // Once the delay is over, removal and callback follow in the same step. The node has to be
    // kept alive until that step ends, or the callback would get a dangling pointer.
    node->runAction(pf::Sequence::create(pf::Delay::create(0.1f), pf::RemoveSelf::create(),
                                         pf::CallWithNode::create([&sawNode](Node* n) {
                                             sawNode = n->getParent() == nullptr;
                                         }),
                                         nullptr));
    steps(3);
    EXPECT_TRUE(sawNode);
    // The node pointer is not used after the steps, since the node may be gone; only the flag and
    // the scene are checked.
    EXPECT_EQ(scene->getChildrenCount(), 0u);

    // A callback that stops every action of its node, itself included.
    Node* other = stageNode();
    int after = 0;
    // The sequence is stopped from within its own first call, so the runner must cope with its
    // list of actions changing while it steps them.
    other->runAction(pf::Sequence::create(pf::Call::create([other] { other->stopAllActions(); }),
                                          pf::Call::create([&after] { ++after; }), nullptr));
    other->runAction(pf::MoveBy::create(1.0f, Vec2(1.0f, 0.0f)));
    steps(2);
    // The move is stopped as well, although it was not the action that made the call.
    EXPECT_EQ(other->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(after, 1);  // the sequence finishes the step it is in
}

TEST_F(ActionTest, InstantsAndCalls)
{
    Node* node = stageNode();
    node->setVisible(false);
    std::vector<std::string> seen;
    // Show, call and place are instants and run in one step, in list order. The call therefore
    // already sees the node made visible, which started out hidden.
    node->runAction(pf::Sequence::create(pf::Show::create(),
                                         pf::Call::create([&seen, node] {
                                             seen.push_back(node->isVisible() ? "shown" : "hidden");
                                         }),
                                         pf::Place::create(Vec2(7.0f, 8.0f)), pf::Delay::create(0.1f), pf::Hide::create(),
                                         nullptr));
    steps(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"shown"}));
    EXPECT_EQ(node->getPosition(), Vec2(7.0f, 8.0f));
    EXPECT_TRUE(node->isVisible());
    // The hide waits behind the 0.1 s delay, so it comes only with the later frames.
    steps(3);
    EXPECT_FALSE(node->isVisible());
}

// An action stores the state of its run, so one object cannot serve two nodes.
TEST_F(ActionTest, AnActionRunsOnOneTargetAtATime)
{
    Node* a = stageNode();
    Node* b = stageNode();
    pf::MoveBy* move = pf::MoveBy::create(1.0f, Vec2(30.0f, 0.0f));
    a->runAction(move);
    b->runAction(move);
    // The second node refuses the action that is already running, and the first keeps it
    // undisturbed.
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
    // A clone is an object of its own and can run beside the original; both nodes end at exactly
    // 30.
    b->runAction(move->clone());
    steps(30);
    EXPECT_EQ(a->getPositionX(), 30.0f);
    EXPECT_EQ(b->getPositionX(), 30.0f);
}

TEST_F(ActionTest, SequenceListForms)
{
    pf::Sequence* a = pf::Sequence::create(pf::Delay::create(0.5f), pf::Delay::create(0.25f), nullptr);
    // The vector form skips a null entry and goes on, so the total is 0.5 + 0.25 = 0.75.
    pf::Sequence* b = pf::Sequence::create(
        std::vector<pf::FiniteTimeAction*>{pf::Delay::create(0.5f), nullptr, pf::Delay::create(0.25f)});
    pf::Sequence* c = pf::Sequence::create(pf::Delay::create(0.5f), nullptr, pf::Delay::create(0.25f));
    EXPECT_FLOAT_EQ(a->getDuration(), 0.75f);
    EXPECT_FLOAT_EQ(b->getDuration(), 0.75f);
    EXPECT_FLOAT_EQ(c->getDuration(), 0.5f);  // the list ends at the first null
    pf::Spawn* s = pf::Spawn::create(pf::Delay::create(0.5f), pf::Delay::create(0.75f), nullptr);
    // A spawn lasts as long as its longest part, a sequence as long as the sum of its parts.
    EXPECT_FLOAT_EQ(s->getDuration(), 0.75f);
    EXPECT_FLOAT_EQ(a->clone()->getDuration(), 0.75f);
}

TEST_F(ActionTest, JumpAndSplinePassTheirMarks)
{
    Node* jumper = stageNode();
    jumper->runAction(pf::JumpBy::create(1.0f, Vec2(90.0f, 0.0f), 50.0f, 3));
    // Three hops in one second are 10 frames each, so frame 5 is the first peak: 50 px up and 90 *
    // 5 / 30 = 15 px along.
    steps(5);  // the top of the first hop
    EXPECT_NEAR(jumper->getPositionY(), 50.0f, 1e-3);
    EXPECT_NEAR(jumper->getPositionX(), 15.0f, 1e-3);
    steps(5);  // landed
    EXPECT_NEAR(jumper->getPositionY(), 0.0f, 1e-3);

    // The spline passes through its points at equal shares of the time.
    Node* circler = stageNode();
    circler->setPosition(Vec2(100.0f, 100.0f));
    // Five points make four segments, so each takes 0.8 / 4 = 0.2 s or 6 frames. The points are
    // offsets from the node's start: (0, -40) is reached at (100, 60) and (40, 0) at (140, 100).
    circler->runAction(
        pf::CardinalSplineBy::create(0.8f, {Vec2(0, 0), Vec2(0, -40), Vec2(40, 0), Vec2(0, 40), Vec2(0, 0)}, 0.0f));
    steps(6);  // 0.2 s: the first point
    EXPECT_NEAR(circler->getPositionX(), 100.0f, 1e-3);
    EXPECT_NEAR(circler->getPositionY(), 60.0f, 1e-3);
    steps(6);  // 0.4 s: the second
    EXPECT_NEAR(circler->getPositionX(), 140.0f, 1e-3);
    EXPECT_NEAR(circler->getPositionY(), 100.0f, 1e-3);
}
