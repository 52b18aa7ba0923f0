#ifndef INCLUDED_GestureTable_H
#define INCLUDED_GestureTable_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

class DynamicData;

// What a multi-touch swipe and a shake of the device do, read from
// "system/gesture_table.xml" (form "GEST", version "0001": chunk "SHAK" {kind, name}, then
// chunks "DATA" {touchCount, direction, kind, name}). Today the only kind of action is an
// emote, sent to the zone server by its name. Directions are 0 right, 1 down/right, 2 down,
// 3 down/left, 4 left, 5 up/left, 6 up, 7 up/right (screen coordinates, y down). The table
// loads at install and on every run of the ProjectInitializeChain, each time afresh; a later
// swipe of the same touch count and direction replaces an earlier one.
//
// Performing an emote action sends the zone server one "Emote" message for each group of the
// emote table that holds the emote and that the account may use (the free group, or a group
// whose account flag the account holds), naming the group and the emote's place in it. It
// needs a session model with a player, a non-empty name and the session's countdown run out,
// which it starts again; otherwise it does nothing.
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

	// The action of the swipe, when the table has one; the session model may be null.
	static void performGesture(int32 touchCount, int32 direction, DynamicData * session);
	static void performShake(DynamicData * session);

private:
	static void load();
	static void remove();
};

#endif
