#ifndef INCLUDED_CounterObjectPrerequisite_H
#define INCLUDED_CounterObjectPrerequisite_H

#include "shared/objectPrerequisite/ComparisonObjectPrerequisite.h"

// The shape of the kinds that compare one count the object's properties answer (0 when nobody
// answers) with an integer right-hand value. Validation warns "%s: %d <text>" (owner file,
// rhs) for a right-hand value below 0, with the kind's text; a kind without a text never
// warns.
class CounterObjectPrerequisite : public ComparisonObjectPrerequisite<int32>
{
public:
	bool isSatisfied(Object const & object) const override;
	void validate(CrcString const & ownerName, void * context) const override;

protected:
	// Two counts added, held within the 32-bit range. Callers ask the first before the second.
	static int32 addCounts(int32 first, int32 second);

	virtual int32 getValue(Object const & object) const = 0;
	// The rest of the warning after "%s: %d "; null (the default) for none.
	virtual char const * getNegativeValueWarning() const;
};

#endif
