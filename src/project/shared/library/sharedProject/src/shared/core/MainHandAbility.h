#ifndef INCLUDED_MainHandAbility_H
#define INCLUDED_MainHandAbility_H

#include "shared/core/CrcString.h"

#include <memory>

class Ability;
class Object;

// The equipment slot "mainhand".
CrcString const & getMainHandSlotName();

// The ability the object attacks with: that of the item equipped in its main hand (asked with
// "GetAbilityQuery" by the item's ability template name), else its unarmed ability (asked with
// "GetUnarmedAbilityQuery"); empty when nothing answers.
std::shared_ptr<Ability> getMainHandAbility(Object & object);

#endif
