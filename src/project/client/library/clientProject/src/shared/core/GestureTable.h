#ifndef INCLUDED_GestureTable_H
#define INCLUDED_GestureTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

// What a multi-touch swipe and a shake of the device do, read from
// "system/gesture_table.xml" (form "GEST", version "0001": chunk "SHAK" {kind, name}, then
// chunks "DATA" {touchCount, direction, kind, name}). Today the only kind of action is an
// emote, sent to the zone server by its name. Directions are 0 right, 1 down/right, 2 down,
// 3 down/left, 4 left, 5 up/left, 6 up, 7 up/right (screen coordinates, y down). The table
// loads at install and on every run of the ProjectInitializeChain, each time afresh; a later
// swipe of the same touch count and direction replaces an earlier one.
//
// Performing an action needs the session model, the emote table and the emote message; until
// those exist the table answers what a swipe or a shake would do.
class GestureTable
{
public:
	enum Kind
	{
		K_emote,
		K_numberOfKinds
	};

	struct Action
	{
		// A kind read from the file is clamped to the known kinds.
		int32 kind = K_emote;
		// The emote's name.
		CrcString name;
	};

	static void install();

	// The action of a swipe, or null when the table has none for it.
	static Action const * getGestureAction(int32 touchCount, int32 direction);
	static Action const & getShakeAction();

private:
	static void load();
	static void remove();
};

#endif
