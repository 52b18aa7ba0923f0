#ifndef INCLUDED_AiCounterValueObjectPrerequisite_H
#define INCLUDED_AiCounterValueObjectPrerequisite_H

#include "shared/ai/objectPrerequisite/AiObjectPrerequisite.h"
#include "shared/core/CrcString.h"
#include "shared/objectPrerequisite/GameObjectPrerequisite.h"

// Compares a graph's counter with a number; false here.
//
//   FORM "ACOP" > CHUNK "0000": string "counterName", comparison name "comparisonType" ("less"
//   by default), int32 "targetValue" (1 by default)
//
// An unknown comparison name is the prerequisite framework's fatal report. The editor selects
// the counter among the owning graph's counters (a plain string without one) and the
// comparison among the symbols; validation warns for a counter the graph lacks.
class AiCounterValueObjectPrerequisite : public GameObjectPrerequisite<AiCounterValueObjectPrerequisite, AiObjectPrerequisite>
{
public:
	static Tag const cms_tag;
	static char const * const cms_name;

	AiCounterValueObjectPrerequisite();

	CrcString const & getCounterName() const;
	int32 getComparisonType() const;
	int32 getTargetValue() const;

	bool isSatisfied(Object const & object) const override;
	// "<class name> <counter> <symbol> <target value>".
	std::string describe() const override;
	void encodeData(DataEncoder & encoder, void * context) const override;
	void decodeData(DataEncoder const & encoder, void * context) override;
	void write(DataFileWriteInterface & writer) const override;
	void validate(CrcString const & ownerName, void * context) const override;

	void load(DataFileReadInterface & reader);

private:
	CrcString m_counterName;
	int32 m_comparisonType;
	int32 m_targetValue;
};

#endif
