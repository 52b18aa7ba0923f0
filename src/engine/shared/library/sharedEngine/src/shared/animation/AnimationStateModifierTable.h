#ifndef INCLUDED_AnimationStateModifierTable_H
#define INCLUDED_AnimationStateModifierTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <vector>

class EventContextOwner;

// The names of the animation-state modifiers, read from
// "system/animationstatemodifier_table.xml" whenever the InitializeChain runs:
//
//   FORM "ASMT" > CHUNK "0000" (strings: the names, to the end of the chunk)
//
// Modifiers travel as the CRC-32C of their names; the table turns ids back into names, lists
// the names for editors (sorted by text) and warns about names it lacks. Its own event
// context hears "FileResourceChangedEvent" after each load.
class AnimationStateModifierTable
{
public:
	static char const * const cms_fileName;

	// The loader and the remove step, both "AnimationStateModifierTable", on the
	// InitializeChain and the ExitChain.
	static void install();
	// Reads the file; a missing file or an unknown version is fatal.
	static void load();

	static std::vector<CrcString> const & getModifiers();
	// The first name whose CRC is the id; the empty name for none.
	static CrcString const & getModifier(uint32 modifierId);
	// Warns "%s: unknown animation state modifier '%s'" (context, name) for a non-empty name
	// the table lacks.
	static void validateModifier(CrcString const & name, CrcString const & context);
	// Null before install and after removal.
	static EventContextOwner * getEventContextOwner();

private:
	static void remove();
};

#endif
