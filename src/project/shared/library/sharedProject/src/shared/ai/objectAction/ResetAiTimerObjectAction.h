#ifndef INCLUDED_ResetAiTimerObjectAction_H
#define INCLUDED_ResetAiTimerObjectAction_H

#include "shared/core/CrcString.h"
#include "shared/objectAction/GameObjectAction.h"
#include "shared/objectAction/ObjectAction.h"

// Starts a graph's timer afresh. Whatever runs graphs keeps the timers; performing does
// nothing here.
//
//   FORM "RTOA" > CHUNK "0000": string "timerName"
//
// The editor selects the timer among the owning graph's timers, sorted by text (a plain
// string without an owner); validation warns for a timer the graph lacks.
class ResetAiTimerObjectAction : public GameObjectAction<ResetAiTimerObjectAction, ObjectAction>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	CrcString const & getTimerName() const;

	void perform(Object & object) const override;
	void write(DataFileWriteInterface & writer) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	// "<class name> <timer>".
	std::string describe() const override;
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_timerName;
};

#endif
