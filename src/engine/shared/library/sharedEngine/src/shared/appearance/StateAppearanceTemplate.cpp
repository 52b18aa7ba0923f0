/*
 * Loads, saves and edits a state-machine appearance template. Its states each name an appearance
 * file and client effects, and its transitions join state indices, each with an optional
 * prerequisite and effects. Loading and decoding both fill m_states and m_transitions and then
 * call indexTransitions. That call groups the transitions by source state into m_outgoing, so an
 * appearance fetches a state's candidates as one span. Outgoing entries point into m_transitions,
 * so that vector must never change without reindexing. encodeData and decodeData carry the same
 * data as editor lists, naming states by text instead of index.
 */
#include "shared/appearance/StateAppearanceTemplate.h"

#include "shared/animation/CheckAnimationStateModifierObjectPrerequisite.h"
#include "shared/appearance/AppearanceTemplateList.h"
#include "shared/appearance/StateAppearance.h"
#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataEncoder.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

#include <set>

namespace StateAppearanceTemplateNamespace
{
	char const * const cms_stateAppearanceTemplateClassName = "StateAppearanceTemplate";
	Tag const cms_stateVersion0000 = makeTag("0000");
	Tag const cms_stateVersion0001 = makeTag("0001");
	Tag const cms_stateVersion0002 = makeTag("0002");
	Tag const cms_stateTag = makeTag("STAT");
	Tag const cms_transitionTag = makeTag("TRAN");
	Tag const cms_transitionDataTag = makeTag("DATA");
	Tag const cms_transitionPrerequisiteTag = makeTag("OPRQ");

	char const * const cms_clientEffectDialogTitle = "Select Client Effect";
	char const * const cms_clientEffectDirectory = "clienteffect";

	DataEncoder makeStateElement(StateAppearanceTemplate::State const & state)
	{
		DataEncoder element;
		element.setString("state name", state.name);
		element.setFileName("appearance", "Select Appearance", AppearanceTemplateList::getFileSelectionFilter().c_str(), state.appearanceName, false);
		element.setFileNameList("client effects", "client effect", cms_clientEffectDialogTitle, cms_clientEffectDirectory, state.clientEffects);
		return element;
	}

	DataEncoder makeEffectElement(StateAppearanceTemplate::Effect const & effect)
	{
		DataEncoder element;
		element.setFileName("client effect", cms_clientEffectDialogTitle, cms_clientEffectDirectory, effect.name, false);
		element.setBoolean("is child", effect.isChild);
		return element;
	}

	std::vector<CrcString> getStateNames(StateAppearanceTemplate::States const & states)
	{
		std::vector<CrcString> names;
		for (StateAppearanceTemplate::State const & state : states)
			names.push_back(state.name);
		return names;
	}

	CrcString getStateName(StateAppearanceTemplate::States const & states, int32 const index)
	{
		// An index outside the states gives the empty name, so the editor shows no selection
		// instead of reading past the states.
		return index >= 0 && static_cast<size_t>(index) < states.size() ? states[static_cast<size_t>(index)].name : CrcString();
	}

	int32 findState(StateAppearanceTemplate::States const & states, CrcString const & name)
	{
		for (size_t i = 0; i < states.size(); ++i)
			if (states[i].name == name)
				return static_cast<int32>(i);
		// Returns -1 when nothing matches; with duplicate names the first index wins.
		return -1;
	}

	// A name among the new states, else (the same number of states) among the old ones, else 0.
	int32 decodeStateIndex(StateAppearanceTemplate::States const & states, StateAppearanceTemplate::States const & oldStates, CrcString const & name)
	{
		int32 index = findState(states, name);
		if (index < 0 && oldStates.size() == states.size())
			index = findState(oldStates, name);
		// Example: old states A, B are edited to A, C. A transition still naming B finds nothing
		// in the new list; the counts match, so B's old index 1 is used, which is now C. If a
		// state was added instead, the counts differ and the transition falls back to 0.
		return index < 0 ? 0 : index;
	}
}

using namespace StateAppearanceTemplateNamespace;

Tag const StateAppearanceTemplate::cms_tag = makeTag("STAA");

void StateAppearanceTemplate::install()
{
	// Putting remove on the ExitChain here means install may run only once: a second call hits the
	// chain's fatal on a duplicate entry.
	AppearanceTemplateList::assignBinding(cms_tag, cms_stateAppearanceTemplateClassName, "state", create);
	ExitChain::add(StateAppearanceTemplate::remove, cms_stateAppearanceTemplateClassName);
}

void StateAppearanceTemplate::remove()
{
	AppearanceTemplateList::removeBinding(cms_tag);
}

std::shared_ptr<AppearanceTemplate> StateAppearanceTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	// make_shared is needed here: createAppearance relies on shared_from_this, which needs the
	// template to be owned by a shared pointer.
	return std::make_shared<StateAppearanceTemplate>(fileName, reader);
}

StateAppearanceTemplate::StateAppearanceTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	AppearanceTemplate(fileName),
	m_states(),
	m_transitions(),
	m_firstOutgoing(),
	m_outgoing()
{
	load(reader);
	// Indexing must follow load: m_outgoing holds pointers into m_transitions, which grows no
	// further after load.
	indexTransitions();
}

StateAppearanceTemplate::~StateAppearanceTemplate() = default;

void StateAppearanceTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_tag);
	Tag const version = reader.getCurrentTag();
	if (version != cms_stateVersion0000 && version != cms_stateVersion0001 && version != cms_stateVersion0002)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);

	// States are read for as long as STAT chunks follow. The first other block ends them, and
	// their order sets the indices that transitions use.
	while (reader.getCurrentTag() == cms_stateTag)
	{
		reader.enterChunk(cms_stateTag);
		State & state = m_states.emplace_back();
		reader.readString(state.name);
		reader.readString(state.appearanceName);
		// Version 0000 has no client effects; later versions read names until the chunk ends and
		// drop the empty ones.
		while (version != cms_stateVersion0000 && !reader.isAtEndOfChunk())
		{
			CrcString effect;
			reader.readString(effect);
			if (!effect.isEmpty())
				state.clientEffects.push_back(effect);
		}
		reader.exitChunk();
		if (!state.appearanceName.isEmpty())
			state.appearanceTemplate = AppearanceTemplateList::fetch(state.appearanceName);
	}

	// Counted before any transition is read, for the range check below.
	int32 const numberOfStates = static_cast<int32>(m_states.size());
	// The loop runs for as long as enterForm reports another TRAN form.
	while (reader.enterForm(cms_transitionTag, true))
	{
		Transition transition;
		reader.enterChunk(cms_transitionDataTag);
		transition.sourceState = reader.readInt32();
		transition.destinationState = reader.readInt32();
		while (version != cms_stateVersion0000 && !reader.isAtEndOfChunk())
		{
			Effect effect;
			reader.readString(effect.name);
			// In 0001 the || short-circuits, so no int8 is read and every effect is a child; only
			// 0002 stores the flag for each effect.
			effect.isChild = version == cms_stateVersion0001 || reader.readInt8() != 0;
			transition.effects.push_back(effect);
		}
		reader.exitChunk();

		if (reader.enterForm(cms_transitionPrerequisiteTag, true))
		{
			transition.prerequisite = ObjectPrerequisiteFactory::create(reader);
			reader.exitForm();
		}

		// Only 0002 has nothing after the prerequisite. In older files the blocks that remain are
		// skipped, so exitForm lands at the end of the form.
		if (version != cms_stateVersion0002 && !reader.isAtEndOfForm())
		{
			WARNING(true, ("%s uses actions on transition, which are no longer supported", getName().getString()));
			while (!reader.isAtEndOfForm())
				reader.skipCurrentBlock();
		}
		reader.exitForm();

		// An index outside the states would be read past them at the next switch.
		int32 const outside = transition.sourceState < 0 || transition.sourceState >= numberOfStates ? transition.sourceState : transition.destinationState;
		if (outside < 0 || outside >= numberOfStates)
		{
			WARNING(true, ("StateAppearanceTemplate(%s): transition from %d to %d names state %d of %d; dropped", getName().getString(), transition.sourceState, transition.destinationState, outside, numberOfStates));
			continue;
		}
		m_transitions.push_back(transition);
	}

	reader.exitForm();
	reader.exitForm();
}

void StateAppearanceTemplate::validate() const
{
	validateDuplicateFileNames();
}

void StateAppearanceTemplate::validateDuplicateFileNames() const
{
	std::set<CrcString> fileNames;
	bool duplicate = false;
	for (State const & state : m_states)
		duplicate = !fileNames.insert(state.appearanceName).second || duplicate;
	WARNING(duplicate, ("StateAppearanceTemplate(%s): Duplicate file name entries found", getName().getString()));
}

void StateAppearanceTemplate::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_tag);
	// Always writes 0002, so saving a 0000 or 0001 file upgrades it: every effect gains an
	// explicit is-child byte.
	writer.insertForm(cms_stateVersion0002);
	for (State const & state : m_states)
	{
		writer.insertChunk(cms_stateTag);
		writer.writeString(state.name, "state name");
		writer.writeString(state.appearanceName, "appearance");
		// Client effects follow the two names with no count; the reader takes strings until the
		// chunk ends.
		for (CrcString const & effect : state.clientEffects)
			writer.writeString(effect, "cef");
		writer.exitChunk();
	}
	for (Transition const & transition : m_transitions)
	{
		writer.insertForm(cms_transitionTag);
		writer.insertChunk(cms_transitionDataTag);
		writer.writeInt32(transition.sourceState, "source state index");
		writer.writeInt32(transition.destinationState, "destination state index");
		for (Effect const & effect : transition.effects)
		{
			writer.writeString(effect.name, "cef");
			writer.writeInt8(effect.isChild ? 1 : 0, "is child");
		}
		writer.exitChunk();
		// Written only when present; load treats a missing OPRQ the same way.
		if (transition.prerequisite)
		{
			writer.insertForm(cms_transitionPrerequisiteTag);
			transition.prerequisite->write(writer);
			writer.exitForm();
		}
		writer.exitForm();
	}
	writer.exitForm();
	writer.exitForm();
}

void StateAppearanceTemplate::encodeData(DataEncoder & encoder) const
{
	std::vector<DataEncoder> states;
	for (State const & state : m_states)
		states.push_back(makeStateElement(state));
	encoder.setList("states", makeStateElement(State()), states);
	if (m_states.empty())
		return;

	// Selections offer the state names in index order. Decoding looks each name up, so two states
	// sharing a name both decode as the first of them.
	std::vector<CrcString> const names = getStateNames(m_states);
	// New effect rows default to a child effect, which matches how 0001 files read.
	DataEncoder effectTemplate = makeEffectElement(Effect{CrcString(), true});
	DataEncoder transitionTemplate;
	transitionTemplate.setStringSelection("source state", names, CrcString());
	transitionTemplate.setStringSelection("destination state", names, CrcString());
	transitionTemplate.setList("effects", effectTemplate, std::vector<DataEncoder>());
	ObjectPrerequisiteFactory::encodeObjectPrerequisite("transition prerequisite", std::shared_ptr<ObjectPrerequisite const>(), transitionTemplate, true, nullptr);

	std::vector<DataEncoder> transitions;
	for (Transition const & transition : m_transitions)
	{
		DataEncoder element;
		element.setStringSelection("source state", names, getStateName(m_states, transition.sourceState));
		element.setStringSelection("destination state", names, getStateName(m_states, transition.destinationState));
		std::vector<DataEncoder> effects;
		for (Effect const & effect : transition.effects)
			effects.push_back(makeEffectElement(effect));
		element.setList("effects", effectTemplate, effects);
		ObjectPrerequisiteFactory::encodeObjectPrerequisite("transition prerequisite", transition.prerequisite, element, true, nullptr);
		transitions.push_back(std::move(element));
	}
	encoder.setList("transitions", transitionTemplate, transitions);
}

void StateAppearanceTemplate::decodeData(DataEncoder const & encoder)
{
	// Decoding builds into locals so that m_states still holds the old states for the rename
	// fallback, and the template keeps its old data until the swap.
	States states;
	std::vector<DataEncoder> stateElements;
	encoder.getList("states", stateElements);
	for (DataEncoder const & element : stateElements)
	{
		State & state = states.emplace_back();
		element.getString("state name", state.name);
		element.getFileName("appearance", state.appearanceName);
		std::vector<CrcString> effects;
		element.getFileNameList("client effects", "client effect", effects);
		for (CrcString const & effect : effects)
			if (!effect.isEmpty())
				state.clientEffects.push_back(effect);
		if (!state.appearanceName.isEmpty())
			state.appearanceTemplate = AppearanceTemplateList::fetch(state.appearanceName);
	}

	Transitions transitions;
	std::vector<DataEncoder> transitionElements;
	encoder.getList("transitions", transitionElements);
	for (DataEncoder const & element : transitionElements)
	{
		Transition & transition = transitions.emplace_back();
		CrcString source;
		CrcString destination;
		element.getStringSelection("source state", source);
		element.getStringSelection("destination state", destination);
		// Both indices land inside the new states, or the transitions are cleared below, so
		// indexTransitions drops none of them.
		transition.sourceState = decodeStateIndex(states, m_states, source);
		transition.destinationState = decodeStateIndex(states, m_states, destination);
		std::vector<DataEncoder> effectElements;
		element.getList("effects", effectElements);
		for (DataEncoder const & effectElement : effectElements)
		{
			// Starts as a child effect, as in encodeData's template.
			Effect effect{CrcString(), true};
			effectElement.getFileName("client effect", effect.name);
			effectElement.getBoolean("is child", effect.isChild);
			transition.effects.push_back(effect);
		}
		ObjectPrerequisiteFactory::decodeObjectPrerequisite("transition prerequisite", transition.prerequisite, element, nullptr);
	}

	// Without states no transition can name one.
	if (states.empty())
		transitions.clear();
	// Swapping moves the elements without copying them. The index must be rebuilt at once, because
	// the old m_outgoing points into what is now the local vector, which is destroyed on return.
	m_states.swap(states);
	m_transitions.swap(transitions);
	indexTransitions();
}

void StateAppearanceTemplate::indexTransitions()
{
	m_outgoing.clear();
	// One slot per state plus one, so state s's transitions run from m_firstOutgoing[s] to
	// m_firstOutgoing[s + 1].
	m_firstOutgoing.assign(m_states.empty() ? 0 : m_states.size() + 1, 0);
	if (m_states.empty())
		return;

	// Loading and decoding keep only transitions between states; any other is left out here too.
	auto const isIndexed = [this](Transition const & transition) { return transition.sourceState >= 0 && static_cast<size_t>(transition.sourceState) < m_states.size(); };
	for (Transition const & transition : m_transitions)
		if (isIndexed(transition))
			++m_firstOutgoing[static_cast<size_t>(transition.sourceState) + 1];
	for (size_t state = 1; state < m_firstOutgoing.size(); ++state)
		m_firstOutgoing[state] += m_firstOutgoing[state - 1];

	m_outgoing.resize(m_firstOutgoing.back());
	// next holds each state's next free slot. Filling in m_transitions order keeps file order
	// within a state: sources 2, 0, 2 land in slots 1, 0, 2.
	std::vector<uint32> next(m_firstOutgoing.begin(), m_firstOutgoing.end() - 1);
	for (Transition const & transition : m_transitions)
	{
		if (!isIndexed(transition))
			continue;
		ObjectPrerequisite const * const prerequisite = transition.prerequisite.get();
		m_outgoing[next[static_cast<size_t>(transition.sourceState)]++] = Outgoing{prerequisite, CheckAnimationStateModifierObjectPrerequisite::asExactly(prerequisite), &transition};
	}
}

Tag StateAppearanceTemplate::getTag() const
{
	return cms_tag;
}

std::shared_ptr<Appearance> StateAppearanceTemplate::createAppearance(Object * const owner) const
{
	// The appearance holds the template by shared pointer so the template outlives it; this needs
	// the template to have been made by create or held by another shared owner.
	std::shared_ptr<StateAppearanceTemplate const> const self = std::static_pointer_cast<StateAppearanceTemplate const>(shared_from_this());
	return std::allocate_shared<StateAppearance>(Appearance::getAllocator(), owner, self);
}

std::shared_ptr<Extent const> StateAppearanceTemplate::getCollisionExtent() const
{
	// Uses the first state's appearance, since the template has no current state of its own.
	if (m_states.empty() || !m_states.front().appearanceTemplate)
		return std::shared_ptr<Extent const>();
	return m_states.front().appearanceTemplate->getCollisionExtent();
}

Transform const * StateAppearanceTemplate::findHardpoint(CrcString const &) const
{
	FATAL(true, ("Tried to get hardpoint from StateAppearanceTemplate, which does not know current state."));
	return nullptr;
}
