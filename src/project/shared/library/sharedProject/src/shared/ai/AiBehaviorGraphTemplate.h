#ifndef INCLUDED_AiBehaviorGraphTemplate_H
#define INCLUDED_AiBehaviorGraphTemplate_H

#include "shared/ai/AiBehaviorGraphQueries.h"

#include "shared/core/CrcString.h"
#include "shared/math/Vector2d.h"
#include "shared/objectAction/ObjectAction.h"
#include "shared/resource/FileResource.h"

#include <map>
#include <memory>
#include <vector>

class AiBehaviorTemplate;
class AiTransitionTemplate;
class DataFileReadInterface;

// How a kind of non-player character behaves, as data: states (each with one behaviour and
// actions for the character and its target entering and leaving it), transitions between
// them, the named timers and counters, the abilities the character may use, and actions for
// entering and leaving the graph. A graph is an ".abg" file under "aibehaviorgraph/", read
// once through AiBehaviorGraphTemplateList; this program reads, validates and writes graphs
// and answers the queries of AiBehaviorGraphQueries about them, but never runs one.
//
//   FORM "AIBG" > FORM "0000"
//     CHUNK "ABIL": names "ability" until the chunk ends
//     FORM "GRPH" > FORM "0002"|"0001"
//       CHUNK "DATA": int32 "initialStateId"; "0002" adds int32 "initialLeashStateId"
//       FORM "STTS": FORM "STAT" per state (StateTemplate)
//       FORM "TRNS": FORM "TRAN" (or "BAST") per transition (AiTransitionTemplate)
//       FORM "TMRS": CHUNK "TIMR" per timer: name "timer", float "duration"
//       CHUNK "CNTR": names "name" until the chunk ends
//       FORM "ENTA", FORM "EXTA": optional "ACTL" each
//
// States and transitions are kept by id, the first of an id winning; a graph without an
// initial state starts in the first state read. Ids are kept as read: 0 and repeated ids are
// reported by validate, and an id of INT32_MAX leaves the next id at INT32_MAX (no overflow)
// with a warning too.
class AiBehaviorGraphTemplate : public FileResource
{
public:
	class StateTemplate;

	typedef std::map<int32, std::shared_ptr<StateTemplate>> States;
	typedef std::map<int32, std::shared_ptr<AiTransitionTemplate>> Transitions;

	// Reads the file (a missing one is fatal; the list hands its default instead).
	explicit AiBehaviorGraphTemplate(CrcString const & fileName);
	~AiBehaviorGraphTemplate() override;

	// Warnings only; nothing changes.
	void validate() const override;
	// The newest versions, every form and chunk written even when empty.
	void save(DataFileWriteInterface & writer) const override;

	// Empty when no state has the id.
	std::shared_ptr<StateTemplate> getState(int32 id) const;
	AiBehaviorGraphQueries::Names const & getAllowedAbilities() const;

	States const & getStates() const;
	Transitions const & getTransitions() const;
	int32 getInitialStateId() const;
	int32 getInitialLeashStateId() const;
	int32 getNextStateId() const;
	int32 getNextTransitionId() const;
	AiBehaviorGraphQueries::Timers const & getTimers() const;
	AiBehaviorGraphQueries::Names const & getCounters() const;
	ObjectAction::List const & getEnterGraphActions() const;
	ObjectAction::List const & getExitGraphActions() const;

private:
	void load(DataFileReadInterface & reader);
	void addState(std::shared_ptr<StateTemplate> const & state);
	void addTransition(std::shared_ptr<AiTransitionTemplate> const & transition);
	void advanceNextId(int32 & nextId, int32 id);

	bool hasAbility(CrcString const & name);
	bool hasTimer(CrcString const & name);
	bool hasCounter(CrcString const & name);
	AiBehaviorGraphQueries::Names const & answerAllowedAbilityNames();
	AiBehaviorGraphQueries::Timers const & answerTimers();
	AiBehaviorGraphQueries::Names const & answerCounters();

	States m_states;
	Transitions m_transitions;
	int32 m_initialStateId;
	int32 m_initialLeashStateId;
	int32 m_nextStateId;
	int32 m_nextTransitionId;
	AiBehaviorGraphQueries::Names m_allowedAbilities;
	AiBehaviorGraphQueries::Timers m_timers;
	AiBehaviorGraphQueries::Names m_counters;
	ObjectAction::List m_enterGraphActions;
	ObjectAction::List m_exitGraphActions;
	// Ids whose later states or transitions were dropped, for validate.
	std::vector<int32> m_repeatedStateIds;
	std::vector<int32> m_repeatedTransitionIds;
	bool m_idTooLargeToFollow;
};

// One state of a graph.
//
//   FORM "STAT" > FORM "0001"
//     CHUNK "DATA": bool "Can Leash"
//     FORM "BHVR": empty, or one behaviour form (AiBehaviorTemplateFactory)
//     FORM "SAEN", "SAEX", "TAEN", "TAEX": optional "ACTL" each
//     FORM "EDIT" > CHUNK "0000": int32 "stateId", name "stateName", floats "positionX", "positionY"
class AiBehaviorGraphTemplate::StateTemplate : public std::enable_shared_from_this<StateTemplate>
{
public:
	explicit StateTemplate(DataFileReadInterface & reader);
	StateTemplate(StateTemplate const &) = delete;
	StateTemplate & operator=(StateTemplate const &) = delete;

	int32 getStateId() const;
	CrcString const & getStateName() const;
	bool getCanLeash() const;
	std::shared_ptr<AiBehaviorTemplate const> const & getBehavior() const;
	ObjectAction::List const & getSelfEnterActions() const;
	ObjectAction::List const & getSelfExitActions() const;
	ObjectAction::List const & getTargetEnterActions() const;
	ObjectAction::List const & getTargetExitActions() const;
	Vector2d const & getPosition() const;

	void write(DataFileWriteInterface & writer) const;
	// Warnings naming the graph; the actions and the behaviour are validated against it.
	void validate(CrcString const & ownerName, std::shared_ptr<FileResource const> const & owner) const;

private:
	void load(DataFileReadInterface & reader);

	bool m_canLeash;
	std::shared_ptr<AiBehaviorTemplate const> m_behavior;
	ObjectAction::List m_selfEnterActions;
	ObjectAction::List m_selfExitActions;
	ObjectAction::List m_targetEnterActions;
	ObjectAction::List m_targetExitActions;
	int32 m_stateId;
	CrcString m_stateName;
	Vector2d m_position;
};

#endif
