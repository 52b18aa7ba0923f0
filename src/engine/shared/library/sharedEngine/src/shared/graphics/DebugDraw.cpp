/*
 * Keeps the debug-drawing switch and level in file-scope statics, and maps the level to a frame
 * size.
 */
#include "shared/graphics/DebugDraw.h"

namespace DebugDrawNamespace
{
	bool ms_debugDrawEnabled = false;
	int ms_debugDrawLevel = 1;
}

using namespace DebugDrawNamespace;

bool DebugDraw::isEnabled()
{
	return ms_debugDrawEnabled;
}

void DebugDraw::setEnabled(bool const enabled)
{
	ms_debugDrawEnabled = enabled;
}

float DebugDraw::getScale()
{
	// A level outside 1 to 4, for example 0 or 5, falls to the default and gives 0.01.
	switch (ms_debugDrawLevel)
	{
	case 1:
		return 0.1f;
	case 2:
		return 1.0f;
	case 3:
		return 10.0f;
	case 4:
		return 100.0f;
	default:
		return 0.01f;
	}
}

int DebugDraw::getLevel()
{
	return ms_debugDrawLevel;
}

void DebugDraw::setLevel(int const level)
{
	ms_debugDrawLevel = level;
}
