/*
 * Installs the debug-drawable factory first, then each kind binds its tag: circle, line and text.
 */
#include "shared/graphics/EngineDebugDrawables.h"

#include "shared/graphics/DebugCircle3d.h"
#include "shared/graphics/DebugDrawableFactory.h"
#include "shared/graphics/DebugLine3d.h"
#include "shared/graphics/DebugText3d.h"

void EngineDebugDrawables::install()
{
	DebugDrawableFactory::install();
	DebugCircle3d::install();
	DebugLine3d::install();
	DebugText3d::install();
}
