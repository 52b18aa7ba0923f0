#ifndef INCLUDED_EngineObjectPrerequisites_H
#define INCLUDED_EngineObjectPrerequisites_H

// The engine's object prerequisites: the comparison names, the stub, the factory, then each
// kind the engine knows. A new kind adds one line to install; the set-up never changes for it.
class EngineObjectPrerequisites
{
public:
	static void install();
};

#endif
