#ifndef INCLUDED_ClientGoalProperty_H
#define INCLUDED_ClientGoalProperty_H

#include "shared/goal/GetCurrentGoalsQuery.h"

#include "shared/goal/GoalId.h"

#include "shared/core/Types.h"
#include "shared/property/Property.h"

#include <memory>

// The local player's current goals, in the order the zone server handed them out (duplicates
// kept): the baselines start the list, "GoalSelectedEvent" appends and "GoalCompletedEvent"
// removes every equal entry. The goal helper reads the list itself through
// "GetCurrentGoalsQuery". The property does nothing per frame and sends nothing.
//
// Baselines: a byte, non-zero when goals follow; then a uint32 count and that many {uint32
// goal sequence id, uint32 goal index}. The list is not emptied first. A count that the bytes
// left cannot hold fails the read and adds nothing.
class ClientGoalProperty : public Property
{
public:
	// The CRC-32C of "GoalProperty", under which Object::getProperty finds it.
	static uint32 getPropertyClassId();
	// Null when the object has none.
	static ClientGoalProperty * find(Object & object);

	ClientGoalProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate);
	~ClientGoalProperty() override;

	uint32 getPropertyId() const override;
	char const * getPropertyName() const override;
	bool isPropertyId(uint32 propertyId) const override;
	bool needsAlter() const override;
	void unpackBaselines(MessageReader & reader) override;

	GetCurrentGoalsQuery::Goals const & getCurrentGoals() const;

private:
	void subscribeAll(bool subscribe);

	GetCurrentGoalsQuery::Goals const * answerCurrentGoals();
	void onGoalCompleted(GoalId const & goal);
	void onGoalSelected(GoalId const & goal);

	GetCurrentGoalsQuery::Goals m_goals;
};

#endif
