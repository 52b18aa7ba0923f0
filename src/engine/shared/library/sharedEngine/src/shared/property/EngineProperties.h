#ifndef INCLUDED_EngineProperties_H
#define INCLUDED_EngineProperties_H

// The engine's property templates: the list, which binds its two built-in kinds itself (the
// default template and references to named files), then each kind the engine adds. A new kind
// adds one line to install; the set-up never changes for it.
class EngineProperties
{
public:
	static void install();
};

#endif
