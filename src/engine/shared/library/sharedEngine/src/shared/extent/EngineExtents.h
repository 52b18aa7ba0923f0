#ifndef INCLUDED_EngineExtents_H
#define INCLUDED_EngineExtents_H

// The engine's extents: the factory, then each kind the engine knows. A new kind adds one
// line to install; the set-up never changes for it.
class EngineExtents
{
public:
	static void install();
};

#endif
