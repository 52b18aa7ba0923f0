#ifndef INCLUDED_EngineDebugDrawables_H
#define INCLUDED_EngineDebugDrawables_H

// The engine's debug drawables: the factory, then each kind the engine knows. A new kind adds
// one line to install; the set-up never changes for it.
class EngineDebugDrawables
{
public:
	static void install();
};

#endif
