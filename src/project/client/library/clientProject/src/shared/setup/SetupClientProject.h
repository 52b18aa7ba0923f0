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
};

#endif
