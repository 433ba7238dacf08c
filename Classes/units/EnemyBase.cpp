#include "units/EnemyBase.h"

EnemyBase::EnemyBase() = default;

EnemyBase::~EnemyBase() = default;
