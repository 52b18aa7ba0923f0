#ifndef INCLUDED_UiHelper_H
#define INCLUDED_UiHelper_H

#include "shared/userInterface/UiParameterInterfaceHelper.h"

// The base of the game's user-interface helpers. A helper answers the labels of one domain
// (the text before the vertical bar) for every window that hosts it; each host keeps helper
// objects of its own and asks them in the order it registered them, the first that answers
// ending the search. Out values arrive holding their defaults: a helper that owns a label but
// lacks the data behind it (no player yet, no selection, a row past the list) answers true
// without writing, so the page shows nothing rather than a warning. The defaults of every
// operation are the engine's; a helper overrides only what its labels need.
class UiHelper : public UiParameterInterfaceHelper
{
public:
	~UiHelper() override = 0;
};

#endif
