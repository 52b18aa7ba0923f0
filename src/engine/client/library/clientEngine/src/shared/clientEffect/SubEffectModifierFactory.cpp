/*
 * Defines the name of the modifier factory and its exit-chain entry.
 */
#include "shared/clientEffect/SubEffectModifierFactory.h"

char const * const SubEffectModifierFactoryNamespace::ms_factoryName = "SubEffectModifier";
