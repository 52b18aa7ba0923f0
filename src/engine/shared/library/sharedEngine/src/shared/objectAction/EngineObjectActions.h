#ifndef INCLUDED_EngineObjectActions_H
#define INCLUDED_EngineObjectActions_H

// The engine's object actions: the factory, then each kind the engine knows. A new kind adds
// one line to install; the set-up never changes for it.
class EngineObjectActions
{
public:
	static void install();
};

#endif
