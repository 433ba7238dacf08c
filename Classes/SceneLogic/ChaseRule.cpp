/*
 * Turns the x gap between the hero and the opposing runner into a bite, a catch, a scare or a
 * warning. Nothing is stored here: the buffs put on the units are what hold back the next bite or
 * catch, so buffs are tested before distances. Both entry points do nothing when the scene or
 * either runner is missing.
 */
#include "SceneLogic/ChaseRule.h"

#include "SceneLogic/CoreScene.h"
#include "data/GlobalData.h"
#include "data/VersusData.h"
#include "units/EnemyBase.h"
#include "units/PlayerBase.h"
#include "units/RabbitPlayer.h"
#include "units/WolfRole.h"

#include <initializer_list>

namespace {

bool anyBuff(const UnitBase* unit, std::initializer_list<int> types)
{
    for (int type : types) {
        if (unit->hasBuff(type))
            return true;
    }
    return false;
}

} // namespace

void ChaseRule::rabbitSide(CoreScene* scene, bool useCoolDown, bool stageLayer)
{
    EnemyBase* wolf = scene != nullptr ? scene->getEnemy() : nullptr;
    PlayerBase* hero = scene != nullptr ? scene->getPlayer() : nullptr;
    if (wolf == nullptr || hero == nullptr)
        return;
    const float right = GlobalData::getInstance()->getRightBorder();
    const float wolfX = wolf->getPositionX();

    // The hero's buffs bar the bite even when a follower would be the one bitten. 516 in the
    // wolf's list stops a second bite while the buff from the first one holds.
    bool canBite = !anyBuff(wolf, {2, 290, 291, 516, 1108}) && !anyBuff(hero, {517, 1108, 291, 515});
    if (canBite && useCoolDown) {
        if (auto* chaser = dynamic_cast<WolfRole*>(wolf))
            canBite = chaser->getAttackCoolDown() < 0.0f;
    }
    if (canBite) {
        UnitBase* rabbit = scene->getLeftMostRabbit();
        const float rabbitX = rabbit != nullptr ? rabbit->getPositionX() : right;
        const float gap = rabbitX - wolfX;
        if (rabbit != nullptr && wolfX < right && rabbitX < right && gap > 0.0f && gap < kBiteRange) {
            wolf->addBuffEx(516, 0.56f, 0, 0);
            rabbit->onBeingBited();
        }
    }
    // A wolf that has just bitten (516) still goes on to the warning; of its buffs only these two
    // end the call here.
    if (anyBuff(wolf, {291, 1108}))
        return;

    auto* rabbitHero = dynamic_cast<RabbitPlayer*>(hero);
    const float heroX = hero->getPositionX();
    if (rabbitHero == nullptr || anyBuff(hero, {517, 1108, 291}) || wolfX >= right || heroX >= right || heroX <= wolfX)
        return;
    const float gap = heroX - wolfX;
    // Between the two limits the warning stays as it was, so it does not flicker: 360 sets it, 400
    // leaves it, 481 hides it.
    if (gap < kWarnOn)
        rabbitHero->showWarning(stageLayer || scene->getNumOfRabbits() <= 1);
    else if (gap > kWarnOff)
        rabbitHero->showWarning(false);
}

void ChaseRule::wolfSide(CoreScene* scene, float line, bool stageLayer, bool versus)
{
    EnemyBase* rabbit = scene != nullptr ? scene->getEnemy() : nullptr;
    PlayerBase* hero = scene != nullptr ? scene->getPlayer() : nullptr;
    if (rabbit == nullptr || hero == nullptr || anyBuff(rabbit, {291, 517, 1108}))
        return;
    const float gap = rabbit->getPositionX() - hero->getPositionX();
    if (rabbit->hasBuff(1)) {
        if (gap > 0.0f && gap < kScareRange)
            rabbit->addBuffEx(3, 0.3f, 0, 0);
        if (stageLayer)
            return;
    }
    if (anyBuff(hero, {516, 1108, 291, 290}))
        return;
    // With the hero at 900, the rabbit at 1050 and the line at 1200, the gap of 150 is a catch.
    // The 517 it leaves on the rabbit ends later calls at the top while it lasts.
    if (hero->getPositionX() < line && rabbit->getPositionX() < line && gap > 0.0f && gap < kCatchRange) {
        hero->addBuffEx(516, 0.56f, 0, 0);
        rabbit->addBuffEx(517, 30.3f, 0, 0);
        if (versus)
            VersusData::getInstance()->onHitRival(true, 516);
    }
}
