#ifndef INCLUDED_ClientAbilityEffectInterface_H
#define INCLUDED_ClientAbilityEffectInterface_H

#include "shared/ability/AbilityEffectInterface.h"

// The client's side of ability effects. The server decides which effects an object carries,
// so this adds and removes none: it shows an effect's client effect on the object while the
// effect lasts, and it freezes the timers of effects that count down only in dungeons fought
// against the environment while the client is not in one.
class ClientAbilityEffectInterface : public AbilityEffectInterface::Implementation
{
public:
	// Installs one behind the facade; the ExitChain entry "ClientAbilityEffectInterface" takes it out.
	static void install();
	// Set at every zone set-up that names a dungeon, cleared by the lobby windows.
	static void setInPveDungeon(bool inPveDungeon);
	static bool isInPveDungeon();

	void onAbilityEffectAdded(Object & object, AbilityEffect & effect) override;
	void onAbilityEffectRemoved(Object & object, AbilityEffect & effect) override;
	bool shouldAlterAbilityEffect(Object & object, AbilityEffect const & effect) override;
	float alterAbilityEffect(Object & object, AbilityEffect & effect, float elapsedSeconds) override;
};

#endif
