/*
 * Installs the object prerequisite system in a fixed order: comparison tables, the stub, the
 * factory, then the engine's kinds.
 */
#include "shared/objectPrerequisite/EngineObjectPrerequisites.h"

#include "shared/animation/CheckAnimationStateModifierObjectPrerequisite.h"
#include "shared/objectPrerequisite/AndObjectPrerequisite.h"
#include "shared/objectPrerequisite/FalseObjectPrerequisite.h"
#include "shared/objectPrerequisite/NotObjectPrerequisite.h"
#include "shared/objectPrerequisite/ObjectLinearVelocityObjectPrerequisite.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"
#include "shared/objectPrerequisite/ObjectTemplateObjectPrerequisite.h"
#include "shared/objectPrerequisite/OrObjectPrerequisite.h"
#include "shared/objectPrerequisite/RandomObjectPrerequisite.h"
#include "shared/objectPrerequisite/StubObjectPrerequisite.h"
#include "shared/objectPrerequisite/XorObjectPrerequisite.h"

void EngineObjectPrerequisites::install()
{
	// The comparison names come before the kinds that read them.
	ObjectPrerequisite::installComparisonTables();
	StubObjectPrerequisite::install();
	ObjectPrerequisiteFactory::install();
	// Each kind's install registers with the factory, so the kinds come after the factory's
	// install.
	AndObjectPrerequisite::install();
	// This kind belongs to the animation library but is installed here with the rest.
	CheckAnimationStateModifierObjectPrerequisite::install();
	FalseObjectPrerequisite::install();
	NotObjectPrerequisite::install();
	ObjectLinearVelocityObjectPrerequisite::install();
	ObjectTemplateObjectPrerequisite::install();
	OrObjectPrerequisite::install();
	RandomObjectPrerequisite::install();
	XorObjectPrerequisite::install();
}
