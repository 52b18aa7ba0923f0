#ifndef INCLUDED_AiTimerExpiredObjectPrerequisite_H
#define INCLUDED_AiTimerExpiredObjectPrerequisite_H

#include "shared/ai/objectPrerequisite/AiObjectPrerequisite.h"
#include "shared/core/CrcString.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Whether a graph's timer has run out; false here.
//
//   FORM "ATOP" > CHUNK "0000": string "timerName"
//
// The editor selects the timer among the owning graph's timers, sorted by text (a plain
// string without an owner); validation warns for a timer the graph lacks.
class AiTimerExpiredObjectPrerequisite : public GameObjectPrerequisite<AiTimerExpiredObjectPrerequisite, AiObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	CrcString const & getTimerName() const;

	bool isSatisfied(Object const & object) const override;
	// "<class name> <timer>".
	std::string describe() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_timerName;
};

#endif
