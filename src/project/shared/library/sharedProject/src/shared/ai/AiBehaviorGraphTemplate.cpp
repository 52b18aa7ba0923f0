/*
 * Loads an AI behaviour graph file and writes the same layout back out. The graph holds states and
 * transitions keyed by id, allowed abilities, named timers, counters, and the graph's enter and
 * exit actions. The constructor subscribes the graph as the answerer of the six
 * AiBehaviorGraphQueries on its own event context and the destructor unsubscribes, so its members
 * can ask about it through their owner. Loading records repeated ids, and ids too large to follow,
 * instead of failing; validate reports them later together with missing states, abilities and
 * behaviours. StateTemplate reads and writes its own STAT form.
 */
#include "shared/ai/AiBehaviorGraphTemplate.h"

#include "shared/ability/AbilityTemplate.h"
#include "shared/ability/AbilityTemplateList.h"
#include "shared/ai/behavior/AiBehaviorTemplate.h"
#include "shared/ai/behavior/AiBehaviorTemplateFactory.h"
#include "shared/ai/transition/AiTransitionTemplate.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/objectAction/ObjectActionFactory.h"

#include <algorithm>
#include <climits>

namespace AiBehaviorGraphTemplateNamespace
{
	// Form and chunk tags of the file layout. GRPH accepts versions 0001 and 0002, and only 0002
	// carries the initial leash state id.
	Tag const cs_graphFileTag = makeTag("AIBG");
	Tag const cs_graphFileVersion = makeTag("0000");
	Tag const cs_abilitiesTag = makeTag("ABIL");
	Tag const cs_graphTag = makeTag("GRPH");
	Tag const cs_graphVersion1 = makeTag("0001");
	Tag const cs_graphVersion2 = makeTag("0002");
	Tag const cs_graphDataTag = makeTag("DATA");
	Tag const cs_statesTag = makeTag("STTS");
	Tag const cs_transitionsTag = makeTag("TRNS");
	Tag const cs_timersTag = makeTag("TMRS");
	Tag const cs_timerTag = makeTag("TIMR");
	Tag const cs_countersTag = makeTag("CNTR");
	Tag const cs_enterActionsTag = makeTag("ENTA");
	Tag const cs_exitActionsTag = makeTag("EXTA");

	// Tags inside one STAT form; the EDIT part holds the state's id, name and 2D position.
	Tag const cs_stateTag = makeTag("STAT");
	Tag const cs_stateVersion = makeTag("0001");
	Tag const cs_behaviorTag = makeTag("BHVR");
	Tag const cs_selfEnterTag = makeTag("SAEN");
	Tag const cs_selfExitTag = makeTag("SAEX");
	Tag const cs_targetEnterTag = makeTag("TAEN");
	Tag const cs_targetExitTag = makeTag("TAEX");
	Tag const cs_stateEditTag = makeTag("EDIT");
	Tag const cs_stateEditVersion = makeTag("0000");

	// Reports an unexpected version, then enters the expected version form regardless.
	void enterVersion(DataFileReadInterface & reader, Tag const version)
	{
		if (reader.getCurrentTag() != version)
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterForm(version);
	}

	// Each action list sits in its own form named by the tag, even when it holds no actions, which
	// matches writeActions.
	void readActions(DataFileReadInterface & reader, Tag const tag, ObjectAction::List & actions)
	{
		reader.enterForm(tag);
		ObjectActionFactory::readObjectActions(actions, reader);
		reader.exitForm();
	}

	void writeActions(DataFileWriteInterface & writer, Tag const tag, ObjectAction::List const & actions)
	{
		writer.insertForm(tag);
		ObjectActionFactory::writeObjectActions(actions, writer);
		writer.exitForm();
	}

	void validateActions(ObjectAction::List const & actions, CrcString const & ownerName, void * const context)
	{
		for (auto const & action : actions)
			ObjectAction::callValidate(action, ownerName, context);
	}

}

using namespace AiBehaviorGraphTemplateNamespace;

// ======================================================================

AiBehaviorGraphTemplate::AiBehaviorGraphTemplate(CrcString const & fileName) :
	FileResource(fileName),
	m_states(),
	m_transitions(),
	m_initialStateId(0),
	m_initialLeashStateId(0),
	m_nextStateId(1),
	m_nextTransitionId(1),
	m_allowedAbilities(),
	m_timers(),
	m_counters(),
	m_enterGraphActions(),
	m_exitGraphActions(),
	m_repeatedStateIds(),
	m_repeatedTransitionIds(),
	m_idTooLargeToFollow(false)
{
	// Every query answers on this graph's own event context, so only askers that pass this graph
	// as owner reach these members.
	AiBehaviorGraphQueries::getHasAbilityQuery().subscribe(*this, this, &AiBehaviorGraphTemplate::hasAbility);
	AiBehaviorGraphQueries::getHasTimerQuery().subscribe(*this, this, &AiBehaviorGraphTemplate::hasTimer);
	AiBehaviorGraphQueries::getHasCounterQuery().subscribe(*this, this, &AiBehaviorGraphTemplate::hasCounter);
	AiBehaviorGraphQueries::getAllowedAbilityNamesQuery().subscribe(*this, this, &AiBehaviorGraphTemplate::answerAllowedAbilityNames);
	AiBehaviorGraphQueries::getTimersQuery().subscribe(*this, this, &AiBehaviorGraphTemplate::answerTimers);
	AiBehaviorGraphQueries::getCountersQuery().subscribe(*this, this, &AiBehaviorGraphTemplate::answerCounters);

	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	// When the file cannot be opened, the graph stays empty: no states, an initial id of 0 and
	// both next ids at 1.
	if (reader)
		load(*reader);
}

AiBehaviorGraphTemplate::~AiBehaviorGraphTemplate()
{
	// Unsubscribes with the same arguments the constructor used, so no query keeps calling a
	// destroyed graph.
	AiBehaviorGraphQueries::getHasAbilityQuery().unsubscribe(*this, this, &AiBehaviorGraphTemplate::hasAbility);
	AiBehaviorGraphQueries::getHasTimerQuery().unsubscribe(*this, this, &AiBehaviorGraphTemplate::hasTimer);
	AiBehaviorGraphQueries::getHasCounterQuery().unsubscribe(*this, this, &AiBehaviorGraphTemplate::hasCounter);
	AiBehaviorGraphQueries::getAllowedAbilityNamesQuery().unsubscribe(*this, this, &AiBehaviorGraphTemplate::answerAllowedAbilityNames);
	AiBehaviorGraphQueries::getTimersQuery().unsubscribe(*this, this, &AiBehaviorGraphTemplate::answerTimers);
	AiBehaviorGraphQueries::getCountersQuery().unsubscribe(*this, this, &AiBehaviorGraphTemplate::answerCounters);
}

// Reads AIBG > 0000 > ABIL chunk, then GRPH > version > DATA, STTS, TRNS, TMRS, CNTR, ENTA and
// EXTA. Loading appends to the members rather than clearing them.
void AiBehaviorGraphTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cs_graphFileTag);
	enterVersion(reader, cs_graphFileVersion);

	reader.enterChunk(cs_abilitiesTag);
	// The ability names fill the chunk to its end; no count is stored.
	while (!reader.isAtEndOfChunk())
	{
		CrcString ability;
		reader.readString(ability);
		m_allowedAbilities.push_back(ability);
	}
	reader.exitChunk();

	reader.enterForm(cs_graphTag);
	Tag const version = reader.getCurrentTag();
	if (version != cs_graphVersion1 && version != cs_graphVersion2)
		DataFileUtilities::reportUnknownVersionTag(reader);
	// Enters whichever version was found, so an unknown version, once reported, is read with the
	// 0001 layout: it is not 0002, so no leash id is read.
	reader.enterForm(version);

	reader.enterChunk(cs_graphDataTag);
	m_initialStateId = reader.readInt32();
	if (version == cs_graphVersion2)
		m_initialLeashStateId = reader.readInt32();
	reader.exitChunk();

	reader.enterForm(cs_statesTag);
	while (!reader.isAtEndOfForm())
		addState(std::make_shared<StateTemplate>(reader));
	reader.exitForm();

	reader.enterForm(cs_transitionsTag);
	while (!reader.isAtEndOfForm())
		addTransition(std::make_shared<AiTransitionTemplate>(reader));
	reader.exitForm();

	reader.enterForm(cs_timersTag);
	while (!reader.isAtEndOfForm())
	{
		reader.enterChunk(cs_timerTag);
		CrcString name;
		reader.readString(name);
		float const duration = reader.readFloat();
		// The first duration of a name wins.
		m_timers.emplace(name, duration);
		reader.exitChunk();
	}
	reader.exitForm();

	// Unlike timers, counters are a plain list of names in one chunk, and repeats are kept.
	reader.enterChunk(cs_countersTag);
	while (!reader.isAtEndOfChunk())
	{
		CrcString counter;
		reader.readString(counter);
		m_counters.push_back(counter);
	}
	reader.exitChunk();

	readActions(reader, cs_enterActionsTag, m_enterGraphActions);
	readActions(reader, cs_exitActionsTag, m_exitGraphActions);

	// Closes, in order, the graph version form, GRPH, the file version form and AIBG.
	reader.exitForm();
	reader.exitForm();
	reader.exitForm();
	reader.exitForm();
}

void AiBehaviorGraphTemplate::addState(std::shared_ptr<StateTemplate> const & state)
{
	int32 const id = state->getStateId();
	// A graph without an initial state starts in its first.
	if (m_initialStateId == 0)
		m_initialStateId = id;
	// On a repeated id the map keeps the first state; the id is recorded so validate can warn
	// about it.
	if (!m_states.emplace(id, state).second)
		m_repeatedStateIds.push_back(id);
	// Keeps m_nextStateId above every id seen: ids 3 then 7 leave it at 8, and a lower id never
	// moves it back.
	if (id >= m_nextStateId)
		advanceNextId(m_nextStateId, id);
}

void AiBehaviorGraphTemplate::addTransition(std::shared_ptr<AiTransitionTemplate> const & transition)
{
	int32 const id = transition->getId();
	// Repeated transition ids are handled the same way as repeated state ids.
	if (!m_transitions.emplace(id, transition).second)
		m_repeatedTransitionIds.push_back(id);
	if (id >= m_nextTransitionId)
		advanceNextId(m_nextTransitionId, id);
}

// One more than the id; no id follows INT32_MAX, so the next one stays there.
void AiBehaviorGraphTemplate::advanceNextId(int32 & nextId, int32 const id)
{
	// The flag is sticky; a later, smaller id does not clear it.
	if (id == INT32_MAX)
		m_idTooLargeToFollow = true;
	nextId = id == INT32_MAX ? INT32_MAX : id + 1;
}

// ----------------------------------------------------------------------

void AiBehaviorGraphTemplate::save(DataFileWriteInterface & writer) const
{
	// Writes the same nesting that load reads. Null state and transition entries are skipped, so
	// their ids are lost when the graph is saved.
	writer.insertForm(cs_graphFileTag);
	writer.insertForm(cs_graphFileVersion);

	writer.insertChunk(cs_abilitiesTag);
	for (CrcString const & ability : m_allowedAbilities)
		writer.writeString(ability, "ability");
	writer.exitChunk();

	writer.insertForm(cs_graphTag);
	// Always writes version 0002, so a graph loaded from a 0001 file is saved in the newer layout.
	writer.insertForm(cs_graphVersion2);

	writer.insertChunk(cs_graphDataTag);
	writer.writeInt32(m_initialStateId, "initialStateId");
	// Writes 0 when there is no leash state, which is what a 0001 file loads as.
	writer.writeInt32(m_initialLeashStateId, "initialLeashStateId");
	writer.exitChunk();

	writer.insertForm(cs_statesTag);
	for (auto const & state : m_states)
		if (state.second)
			state.second->write(writer);
	writer.exitForm();

	writer.insertForm(cs_transitionsTag);
	for (auto const & transition : m_transitions)
		if (transition.second)
			transition.second->write(writer);
	writer.exitForm();

	writer.insertForm(cs_timersTag);
	// One TIMR chunk per timer in map order; for a repeated name, only the first duration survived
	// loading.
	for (auto const & timer : m_timers)
	{
		writer.insertChunk(cs_timerTag);
		writer.writeString(timer.first, "timer");
		writer.writeFloat(timer.second, "duration");
		writer.exitChunk();
	}
	writer.exitForm();

	writer.insertChunk(cs_countersTag);
	for (CrcString const & counter : m_counters)
		writer.writeString(counter, "name");
	writer.exitChunk();

	// The action forms are written even when empty, which load relies on.
	writeActions(writer, cs_enterActionsTag, m_enterGraphActions);
	writeActions(writer, cs_exitActionsTag, m_exitGraphActions);

	// Closes the graph version form, GRPH, the file version form and AIBG, mirroring load.
	writer.exitForm();
	writer.exitForm();
	writer.exitForm();
	writer.exitForm();
}

// ----------------------------------------------------------------------

void AiBehaviorGraphTemplate::validate() const
{
	// Every warning is prefixed with the graph's name.
	CrcString const & name = getName();
	char const * const graphName = name.getString();
	// Empty when the graph is not held by a shared pointer: its members then see no owner.
	std::shared_ptr<FileResource const> const owner = weak_from_this().lock();

	for (CrcString const & abilityName : m_allowedAbilities)
	{
		// Each ability must exist, have no automove range and not auto-attack when cast; only the
		// first problem found for an ability is reported.
		std::shared_ptr<AbilityTemplate const> const ability = AbilityTemplateList::fetch(abilityName);
		// The list hands its default, under the requested name, for a missing file.
		if (!ability || ability->getFileName() != abilityName)
			WARNING(true, ("%s has non-existent ability template: %s", graphName, abilityName.getString()));
		else if (ability->getAutoMoveRange() != 0.0f)
			WARNING(true, ("%s has ability %s, which has an automove range", graphName, abilityName.getString()));
		else if (ability->getAutoAttackWhenCast())
			WARNING(true, ("%s has ability %s, which has auto attack enabled", graphName, abilityName.getString()));
	}

	// After load's fallback, the id is still 0 only when no state has a nonzero id.
	if (m_initialStateId == 0)
		WARNING(true, ("%s has no initial state", graphName));
	else
		WARNING(m_states.find(m_initialStateId) == m_states.end(), ("%s has non-existent initial state with ID %d", graphName, m_initialStateId));
	// A leash state id of 0 is allowed and means none; any other id must name a stored state.
	WARNING(m_initialLeashStateId != 0 && m_states.find(m_initialLeashStateId) == m_states.end(), ("%s has non-existent initial leash state state with ID %d", graphName, m_initialLeashStateId));

	// Null entries are reported by id; the others validate themselves with the graph as owner.
	for (auto const & state : m_states)
	{
		if (!state.second)
			WARNING(true, ("%s has invalid state with ID %d", graphName, state.first));
		else
			state.second->validate(name, owner);
	}
	// One warning per extra occurrence: three states with id 5 give two warnings.
	for (int32 const id : m_repeatedStateIds)
		WARNING(true, ("%s has more than one state with ID %d; the first is kept", graphName, id));

	for (auto const & transition : m_transitions)
	{
		if (!transition.second)
		{
			WARNING(true, ("%s has invalid transition template with ID %d", graphName, transition.first));
			continue;
		}
		// A transition with id 0 is still stored and saved; it is only warned about here.
		WARNING(transition.first == 0, ("%s has transition with invalid ID 0", graphName));
		// Both ends must name a key in the state map; an entry whose state is null still passes
		// this check.
		WARNING(m_states.find(transition.second->getSourceStateId()) == m_states.end(), ("%s has transition from non-existent state with ID %d", graphName, transition.second->getSourceStateId()));
		WARNING(m_states.find(transition.second->getDestinationStateId()) == m_states.end(), ("%s has transition to non-existent state with ID %d", graphName, transition.second->getDestinationStateId()));
		transition.second->validate(name, owner);
	}
	for (int32 const id : m_repeatedTransitionIds)
		WARNING(true, ("%s has more than one transition with ID %d; the first is kept", graphName, id));
	// Set when some id equals INT32_MAX, because the next id cannot move past that value.
	WARNING(m_idTooLargeToFollow, ("%s has a state or transition id too large to follow", graphName));

	// The graph-level actions get the same owner context as the states' actions, or a null context
	// when the graph has no shared owner.
	void * const context = AiBehaviorGraphQueries::makeContext(owner.get());
	validateActions(m_enterGraphActions, name, context);
	validateActions(m_exitGraphActions, name, context);
}

// ----------------------------------------------------------------------

std::shared_ptr<AiBehaviorGraphTemplate::StateTemplate> AiBehaviorGraphTemplate::getState(int32 const id) const
{
	auto const found = m_states.find(id);
	// An unknown id gives a null pointer; find never inserts, so a lookup does not grow the map.
	return found == m_states.end() ? std::shared_ptr<StateTemplate>() : found->second;
}

AiBehaviorGraphQueries::Names const & AiBehaviorGraphTemplate::getAllowedAbilities() const { return m_allowedAbilities; }
AiBehaviorGraphTemplate::States const & AiBehaviorGraphTemplate::getStates() const { return m_states; }
AiBehaviorGraphTemplate::Transitions const & AiBehaviorGraphTemplate::getTransitions() const { return m_transitions; }
int32 AiBehaviorGraphTemplate::getInitialStateId() const { return m_initialStateId; }
int32 AiBehaviorGraphTemplate::getInitialLeashStateId() const { return m_initialLeashStateId; }
int32 AiBehaviorGraphTemplate::getNextStateId() const { return m_nextStateId; }
int32 AiBehaviorGraphTemplate::getNextTransitionId() const { return m_nextTransitionId; }
AiBehaviorGraphQueries::Timers const & AiBehaviorGraphTemplate::getTimers() const { return m_timers; }
AiBehaviorGraphQueries::Names const & AiBehaviorGraphTemplate::getCounters() const { return m_counters; }
ObjectAction::List const & AiBehaviorGraphTemplate::getEnterGraphActions() const { return m_enterGraphActions; }
ObjectAction::List const & AiBehaviorGraphTemplate::getExitGraphActions() const { return m_exitGraphActions; }

// These six answerers are the functions subscribed in the constructor, and they read only the
// loaded members.
bool AiBehaviorGraphTemplate::hasAbility(CrcString const & name)
{
	// A linear search, since the abilities and counters are held in vectors.
	return std::find(m_allowedAbilities.begin(), m_allowedAbilities.end(), name) != m_allowedAbilities.end();
}

bool AiBehaviorGraphTemplate::hasTimer(CrcString const & name)
{
	return m_timers.find(name) != m_timers.end();
}

bool AiBehaviorGraphTemplate::hasCounter(CrcString const & name)
{
	return std::find(m_counters.begin(), m_counters.end(), name) != m_counters.end();
}

AiBehaviorGraphQueries::Names const & AiBehaviorGraphTemplate::answerAllowedAbilityNames()
{
	return m_allowedAbilities;
}

AiBehaviorGraphQueries::Timers const & AiBehaviorGraphTemplate::answerTimers()
{
	return m_timers;
}

AiBehaviorGraphQueries::Names const & AiBehaviorGraphTemplate::answerCounters()
{
	return m_counters;
}

// ======================================================================

AiBehaviorGraphTemplate::StateTemplate::StateTemplate(DataFileReadInterface & reader) :
	m_canLeash(true),
	m_behavior(),
	m_selfEnterActions(),
	m_selfExitActions(),
	m_targetEnterActions(),
	m_targetExitActions(),
	m_stateId(0),
	m_stateName(),
	m_position()
{
	// load overwrites every member except the behaviour, so the initializers matter only for
	// m_behavior, which stays empty when the BHVR form is empty.
	load(reader);
}

void AiBehaviorGraphTemplate::StateTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cs_stateTag);
	enterVersion(reader, cs_stateVersion);

	reader.enterChunk(cs_graphDataTag);
	m_canLeash = reader.readBool();
	reader.exitChunk();

	reader.enterForm(cs_behaviorTag);
	// An empty BHVR form leaves no behaviour, which validate warns about.
	if (!reader.isAtEndOfForm())
		m_behavior = AiBehaviorTemplateFactory::create(reader);
	reader.exitForm();

	readActions(reader, cs_selfEnterTag, m_selfEnterActions);
	readActions(reader, cs_selfExitTag, m_selfExitActions);
	readActions(reader, cs_targetEnterTag, m_targetEnterActions);
	readActions(reader, cs_targetExitTag, m_targetExitActions);

	// Unlike the other version checks, the edit version is entered as a chunk inside EDIT, not as
	// a form.
	reader.enterForm(cs_stateEditTag);
	if (reader.getCurrentTag() != cs_stateEditVersion)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterChunk(cs_stateEditVersion);
	// The state's id is stored in the EDIT chunk with its name and position, and addState keys the
	// graph by it.
	m_stateId = reader.readInt32();
	reader.readString(m_stateName);
	m_position.x = reader.readFloat();
	m_position.y = reader.readFloat();
	reader.exitChunk();
	reader.exitForm();

	// Closes the state version form, then STAT.
	reader.exitForm();
	reader.exitForm();
}

void AiBehaviorGraphTemplate::StateTemplate::write(DataFileWriteInterface & writer) const
{
	// Writes exactly the layout load reads: STAT version 0001 with edit chunk 0000.
	writer.insertForm(cs_stateTag);
	writer.insertForm(cs_stateVersion);

	writer.insertChunk(cs_graphDataTag);
	writer.writeBool(m_canLeash, "Can Leash");
	writer.exitChunk();

	writer.insertForm(cs_behaviorTag);
	// Without a behaviour, the BHVR form is written empty, and load reads it back as none.
	if (m_behavior)
		m_behavior->write(writer);
	writer.exitForm();

	writeActions(writer, cs_selfEnterTag, m_selfEnterActions);
	writeActions(writer, cs_selfExitTag, m_selfExitActions);
	writeActions(writer, cs_targetEnterTag, m_targetEnterActions);
	writeActions(writer, cs_targetExitTag, m_targetExitActions);

	writer.insertForm(cs_stateEditTag);
	writer.insertChunk(cs_stateEditVersion);
	writer.writeInt32(m_stateId, "stateId");
	writer.writeString(m_stateName, "stateName");
	writer.writeFloat(m_position.x, "positionX");
	writer.writeFloat(m_position.y, "positionY");
	writer.exitChunk();
	writer.exitForm();

	writer.exitForm();
	writer.exitForm();
}

void AiBehaviorGraphTemplate::StateTemplate::validate(CrcString const & ownerName, std::shared_ptr<FileResource const> const & owner) const
{
	// A state with id 0 is reported here, but it is still kept and saved.
	WARNING(m_stateId == 0, ("%s: state named %s has invalid ID", ownerName.getString(), m_stateName.getString()));
	// The actions see the graph as owner through the opaque context, while the behaviour receives
	// the shared owner itself.
	void * const context = AiBehaviorGraphQueries::makeContext(owner.get());
	validateActions(m_selfEnterActions, ownerName, context);
	validateActions(m_selfExitActions, ownerName, context);
	validateActions(m_targetEnterActions, ownerName, context);
	validateActions(m_targetExitActions, ownerName, context);
	if (m_behavior)
		m_behavior->validate(ownerName, owner);
	else
		WARNING(true, ("%s: State %s has no behavior", ownerName.getString(), m_stateName.getString()));
}

int32 AiBehaviorGraphTemplate::StateTemplate::getStateId() const { return m_stateId; }
CrcString const & AiBehaviorGraphTemplate::StateTemplate::getStateName() const { return m_stateName; }
bool AiBehaviorGraphTemplate::StateTemplate::getCanLeash() const { return m_canLeash; }
std::shared_ptr<AiBehaviorTemplate const> const & AiBehaviorGraphTemplate::StateTemplate::getBehavior() const { return m_behavior; }
ObjectAction::List const & AiBehaviorGraphTemplate::StateTemplate::getSelfEnterActions() const { return m_selfEnterActions; }
ObjectAction::List const & AiBehaviorGraphTemplate::StateTemplate::getSelfExitActions() const { return m_selfExitActions; }
ObjectAction::List const & AiBehaviorGraphTemplate::StateTemplate::getTargetEnterActions() const { return m_targetEnterActions; }
ObjectAction::List const & AiBehaviorGraphTemplate::StateTemplate::getTargetExitActions() const { return m_targetExitActions; }
Vector2d const & AiBehaviorGraphTemplate::StateTemplate::getPosition() const { return m_position; }
