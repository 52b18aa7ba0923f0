/*
 * One global holds the current system id; each Scoped saves it, sets its own and restores the
 * saved one, so nested scopes unwind in order.
 */
#include "shared/core/MemorySystem.h"

namespace MemorySystemNamespace
{
	int32 ms_currentSystemId = 0;
}

using namespace MemorySystemNamespace;

MemorySystem::Scoped::Scoped(int32 const systemId) :
	m_previousSystemId(ms_currentSystemId)
{
	ms_currentSystemId = systemId;
}

MemorySystem::Scoped::~Scoped()
{
	ms_currentSystemId = m_previousSystemId;
}

int32 MemorySystem::registerSystem(char const *)
{
	return 0;
}

int32 MemorySystem::getCurrent()
{
	return ms_currentSystemId;
}
