#ifndef INCLUDED_SetAbilityTimerObjectAction_H
#define INCLUDED_SetAbilityTimerObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

// Sets an ability timer to a number of seconds. The zone server does it; performing does
// nothing here.
//
//   FORM "SATO" > CHUNK "0000": string "timer"; float "duration"
//
// The editor selects the timer among the ability timer table's names.
class SetAbilityTimerObjectAction : public GameObjectAction<SetAbilityTimerObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	SetAbilityTimerObjectAction();

	CrcString const & getTimer() const;
	float getDuration() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	// "<class name> <timer> %g".
	std::string describe() const override;
	// Warns "[%s] references bad ability timer [%s]" (owner, timer) for a name the table lacks.
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_timer;
	float m_duration;
};

#endif
