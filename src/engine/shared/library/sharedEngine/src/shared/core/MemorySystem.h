#ifndef INCLUDED_MemorySystem_H
#define INCLUDED_MemorySystem_H

#include "shared/core/Types.h"

// The memory system that allocations are counted under: one id, current for a scope and
// restored after it. It sits on the ground so that the call chains can run in a system of
// their own; the rest of the engine reaches it through MemoryTracker.
class MemorySystem
{
public:
	// Makes a system current for a scope and restores the previous one after it.
	class Scoped
	{
	public:
		explicit Scoped(int32 systemId);
		~Scoped();
		Scoped(Scoped const &) = delete;
		Scoped & operator=(Scoped const &) = delete;

	private:
		int32 const m_previousSystemId;
	};

	// Systems are not told apart: every name gets id 0.
	static int32 registerSystem(char const * name);
	static int32 getCurrent();
};

#endif
