#ifndef INCLUDED_SetupClientProject_H
#define INCLUDED_SetupClientProject_H

// The single set-up entry of the client game library, called once by the start-up after the
// game library's set-up. It installs the client game's parts in their fixed order; each part
// removes itself through the ExitChain. A second install before the ExitChain has taken the
// first down is fatal.
class SetupClientProject
{
public:
	static void install();
	// Forgets the install; on the ExitChain once installed.
	static void remove();
	// The zone message handlers of the game library, the install's one list of them (a zone
	// connection registers its own). Each id keeps its first handler, so a second call, by a
	// test or a fuzz target that needs the handlers without the rest, changes nothing.
	static void installZoneMessageHandlers();
};

#endif
