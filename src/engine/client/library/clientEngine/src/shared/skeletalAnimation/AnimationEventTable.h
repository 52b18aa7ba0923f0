#ifndef INCLUDED_AnimationEventTable_H
#define INCLUDED_AnimationEventTable_H

#include "shared/core/CrcString.h"

#include <vector>

class EventContextOwner;

// The names of the animation events that keyframe animations fire and hierarchy states
// answer, read from "system/animation_event_table.xml" (form "AEVT", versions "0000" and
// "0001") whenever the InitializeChain runs. It only validates names and lists them (sorted
// by text); nothing at run time depends on a name being in it. Its own event context hears
// "FileResourceChangedEvent" after each load.
class AnimationEventTable
{
public:
	static char const * const cms_fileName;

	// The loader and the remove step, both "AnimationEventTable", on the InitializeChain and
	// the ExitChain.
	static void install();
	// Reads the file; a missing file or an unknown version is fatal.
	static void load();

	static std::vector<CrcString> const & getEvents();
	// Warns "%s: unknown animation event '%s'" (context, name) for a non-empty name the table
	// lacks.
	static void validate(CrcString const & eventName, CrcString const & contextName);
	// Null before install and after removal.
	static EventContextOwner * getEventContextOwner();

private:
	static void remove();
};

#endif
