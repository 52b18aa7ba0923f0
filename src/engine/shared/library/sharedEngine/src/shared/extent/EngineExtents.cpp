/*
 * Installs the extent factory, then binds each engine extent kind's tag on it.
 */
#include "shared/extent/EngineExtents.h"

#include "shared/extent/BoxExtent.h"
#include "shared/extent/CompositeExtent.h"
#include "shared/extent/ExtentFactory.h"
#include "shared/extent/IndexedTriangleListExtent.h"
#include "shared/extent/SphereExtent.h"

void EngineExtents::install()
{
	// Must come first: binding a tag on the factory is fatal before the factory exists.
	ExtentFactory::install();
	BoxExtent::install();
	CompositeExtent::install();
	IndexedTriangleListExtent::install();
	SphereExtent::install();
}
