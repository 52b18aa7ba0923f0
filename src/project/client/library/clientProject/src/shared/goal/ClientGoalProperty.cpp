/*
 * Keeps the local player's goal list on the client. Baselines append the goals the server sends, a
 * selection event appends one goal, and a completion event erases that goal. The goal query is
 * answered with a pointer to the list itself. The constructor links the query, both event handlers
 * and the baselines on the owner, and the destructor unlinks the same set through one shared
 * routine, so each link is matched by an unlink.
 */
#include "shared/goal/ClientGoalProperty.h"

#include "shared/game/QuestAndInteractionEvents.h"
#include "shared/property/PropertySubscriptions.h"

#include "shared/core/Crc.h"
#include "shared/message/MessageReader.h"
#include "shared/object/Object.h"

#include <algorithm>

namespace ClientGoalPropertyNamespace
{
	char const * const cs_goalPropertyName = "GoalProperty";
	// Computed once from the name. Every id check in this class compares against this value, so
	// the static lookup and the instance's own id always agree.
	uint32 const cs_goalPropertyId = Crc::calculate(cs_goalPropertyName);
}

using namespace ClientGoalPropertyNamespace;

uint32 ClientGoalProperty::getPropertyClassId()
{
	return cs_goalPropertyId;
}

ClientGoalProperty * ClientGoalProperty::find(Object & object)
{
	// A null lookup result stays null through the cast, and a property of another class stored
	// under this id also gives null.
	return dynamic_cast<ClientGoalProperty *>(object.getProperty(cs_goalPropertyId).get());
}

ClientGoalProperty::ClientGoalProperty(Object & owner, std::shared_ptr<PropertyTemplate const> const & propertyTemplate) :
	Property(owner, propertyTemplate),
	m_goals()
{
	subscribeAll(true);
}

ClientGoalProperty::~ClientGoalProperty()
{
	subscribeAll(false);
}

void ClientGoalProperty::subscribeAll(bool const subscribe)
{
	using PropertySubscriptions::link;
	Object & owner = getOwner();
	link(subscribe, GetCurrentGoalsQuery::get(), owner, this, &ClientGoalProperty::answerCurrentGoals);
	link(subscribe, GoalCompletedEvent::get(), owner, this, &ClientGoalProperty::onGoalCompleted);
	link(subscribe, GoalSelectedEvent::get(), owner, this, &ClientGoalProperty::onGoalSelected);
	// The baseline subscription follows the same flag as the three links above, so construction
	// and destruction stay symmetric.
	if (subscribe)
		subscribeToBaselines();
	else
		unsubscribeFromBaselines();
}

uint32 ClientGoalProperty::getPropertyId() const
{
	return cs_goalPropertyId;
}

char const * ClientGoalProperty::getPropertyName() const
{
	return cs_goalPropertyName;
}

bool ClientGoalProperty::isPropertyId(uint32 const propertyId) const
{
	return propertyId == cs_goalPropertyId;
}

bool ClientGoalProperty::needsAlter() const
{
	return false;
}

void ClientGoalProperty::unpackBaselines(MessageReader & reader)
{
	uint8 goalsFollow = 0;
	reader >> goalsFollow;
	if (goalsFollow == 0)
		return;
	// Bounded by the bytes left before the list grows by it.
	uint32 const count = reader.readCount32(GoalId::cms_minimumWireSize);
	// Appends to whatever is already held: a list {A} that receives a baseline of {B, A} becomes
	// {A, B, A}.
	m_goals.reserve(m_goals.size() + count);
	for (uint32 index = 0; index < count; ++index)
	{
		GoalId goal;
		reader >> goal;
		m_goals.push_back(goal);
	}
}

GetCurrentGoalsQuery::Goals const & ClientGoalProperty::getCurrentGoals() const
{
	return m_goals;
}

GetCurrentGoalsQuery::Goals const * ClientGoalProperty::answerCurrentGoals()
{
	return &m_goals;
}

void ClientGoalProperty::onGoalCompleted(GoalId const & goal)
{
	// Copied: the reference may be an entry of the list itself.
	GoalId const completed = goal;
	// Erase-remove drops every equal entry, so completing A in {A, B, A} leaves {B}.
	m_goals.erase(std::remove(m_goals.begin(), m_goals.end(), completed), m_goals.end());
}

void ClientGoalProperty::onGoalSelected(GoalId const & goal)
{
	m_goals.push_back(goal);
}
