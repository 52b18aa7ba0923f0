/*
 * Defines the name of the template factory and its exit-chain entry.
 */
#include "shared/clientEffect/SubEffectTemplateFactory.h"

char const * const SubEffectTemplateFactoryNamespace::ms_factoryName = "SubEffectTemplate";
