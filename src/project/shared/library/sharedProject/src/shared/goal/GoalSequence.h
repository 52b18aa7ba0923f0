#ifndef INCLUDED_GoalSequence_H
#define INCLUDED_GoalSequence_H

#include "shared/core/CrcString.h"
#include "shared/core/Types.h"

#include <memory>
#include <vector>

class GoalTemplate;

// A named, ordered list of goals; the CRC of the name is the sequence id. Data files give
// FileResourceGoalSequences, the mission tables generated ones.
class GoalSequence
{
public:
	typedef std::vector<std::shared_ptr<GoalTemplate const>> GoalTemplates;

	virtual ~GoalSequence();

	virtual CrcString const & getName() const = 0;
	virtual GoalTemplates const & getGoalTemplates() const = 0;
	// The first goal whose id has that CRC; empty when none has.
	virtual std::shared_ptr<GoalTemplate const> getGoalTemplate(uint32 goalId) const = 0;
};

#endif
