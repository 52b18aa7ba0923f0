#ifndef INCLUDED_SetupClientProject_H
#define INCLUDED_SetupClientProject_H

// The single set-up entry of the client game library, called once by the start-up after the
// game library's set-up. It installs the client game's parts in their fixed order; each part
// removes itself through the ExitChain. A second install in one process is fatal.
class SetupClientProject
{
public:
	static void install();
};

#endif
