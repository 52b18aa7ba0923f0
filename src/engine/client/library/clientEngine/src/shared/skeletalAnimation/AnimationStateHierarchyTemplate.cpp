/*
 * Reads, checks and writes the template data of an animation state hierarchy, and answers the
 * lookups a running hierarchy makes on its states: loop animations and fidgets by mood, the
 * animation for an event, and mood transitions. install binds the "ASH " tag to create in the
 * template list and builds the shared empty transition; remove, queued on the exit chain, undoes
 * both. load reads a threshold chunk and then each "STAT" form through loadState, and save writes
 * the same layout back through saveState. createHierarchy relies on shared_from_this, so the
 * template must already be held by a shared_ptr, as create's make_shared provides.
 */
#include "shared/skeletalAnimation/AnimationStateHierarchyTemplate.h"

#include "shared/skeletalAnimation/AnimationEventTable.h"
#include "shared/skeletalAnimation/AnimationStateHierarchy.h"
#include "shared/skeletalAnimation/AnimationStateHierarchyTemplateList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/data/Tag.h"
#include "shared/objectPrerequisite/ObjectPrerequisiteFactory.h"

namespace AnimationStateHierarchyTemplateNamespace
{
	// Registered with the exit chain as the name of remove.
	char const * const cms_hierarchyTemplateName = "AnimationStateHierarchyTemplate";

	// The form and chunk tags of the file layout; version tags are entered as forms of their own,
	// nested inside the form they version.
	Tag const cms_ashTag = makeTag("ASH ");
	Tag const cms_ashVersion0000 = makeTag("0000");
	Tag const cms_ashVersion0001 = makeTag("0001");
	Tag const cms_ashVersion0002 = makeTag("0002");
	Tag const cms_ashDataTag = makeTag("DATA");
	Tag const cms_ashStateTag = makeTag("STAT");
	Tag const cms_ashLoopTag = makeTag("LOOP");
	Tag const cms_ashIdleTag = makeTag("IDLE");
	Tag const cms_ashDirectional8Tag = makeTag("DC08");
	Tag const cms_ashDirectional10Tag = makeTag("DC10");
	Tag const cms_ashFidgetTag = makeTag("FIDG");
	Tag const cms_ashTransitionsTag = makeTag("TRNS");
	Tag const cms_ashTransitionTag = makeTag("TRAN");
	Tag const cms_ashMoodTag = makeTag("MOOD");
	Tag const cms_ashEntryTag = makeTag("ENTR");
	Tag const cms_ashPrerequisitesTag = makeTag("OPRE");
	Tag const cms_ashEventsTag = makeTag("EVTS");
	Tag const cms_ashEventTag = makeTag("EVNT");
	Tag const cms_ashMoodTransitionTag = makeTag("MTRA");

	// The field names of the directional entries, in direction order.
	char const * const cms_directionFieldNames[] = {
		"logicalAnimationNameForward", "logicalAnimationNameForwardLeft", "logicalAnimationNameLeft",
		"logicalAnimationNameBackwardLeft", "logicalAnimationNameBackward", "logicalAnimationNameBackwardRight",
		"logicalAnimationNameRight", "logicalAnimationNameForwardRight", "logicalAnimationNameUp",
		"logicalAnimationNameDown"};

	// Handed out by getEmptyTransition; null before install and again after remove.
	std::shared_ptr<AnimationStateHierarchyTemplate::Transition const> ms_emptyTransition;

	// Enters the version form, fatal unless it is the one expected.
	void enterVersion(DataFileReadInterface & reader, Tag const version)
	{
		if (reader.getCurrentTag() != version)
			DataFileUtilities::reportUnknownVersionTag(reader);
		reader.enterForm(version);
	}

	// Appends, without clearing, until the chunk is used up; an empty chunk adds nothing.
	void readNamesToEndOfChunk(DataFileReadInterface & reader, AnimationStateHierarchyTemplate::Names & names)
	{
		while (!reader.isAtEndOfChunk())
		{
			CrcString name;
			reader.readString(name);
			names.push_back(name);
		}
	}

	// An exact mood match wins. Failing that, the last "default" entry seen is used; failing that,
	// an empty list. For example, with entries ("default", A) and ("angry", B), mood "angry" gives
	// B and mood "happy" gives A.
	AnimationStateHierarchyTemplate::Names const & findMood(AnimationStateHierarchyTemplate::MoodNames const & entries, CrcString const & mood)
	{
		// Static, so the returned reference stays valid after the call.
		static AnimationStateHierarchyTemplate::Names const none;
		AnimationStateHierarchyTemplate::Names const * fallback = &none;
		for (auto const & entry : entries)
		{
			if (entry.first.getCrc() == mood.getCrc())
				return entry.second;
			if (entry.first.getCrc() == AnimationStateHierarchyTemplate::getDefaultMood().getCrc())
				fallback = &entry.second;
		}
		return *fallback;
	}

	// Maps a name count to the chunk layout that stores it. Any other count gives 0, which
	// saveState takes as "do not write".
	Tag getLoopTag(size_t const count)
	{
		switch (count)
		{
		case 1: return cms_ashIdleTag;
		case 8: return cms_ashDirectional8Tag;
		case 10: return cms_ashDirectional10Tag;
		default: return 0;
		}
	}
}

using namespace AnimationStateHierarchyTemplateNamespace;

// ======================================================================

AnimationStateHierarchyTemplate::Names const & AnimationStateHierarchyTemplate::State::getLoopAnimations(CrcString const & mood) const
{
	return findMood(loopAnimations, mood);
}

AnimationStateHierarchyTemplate::Names const & AnimationStateHierarchyTemplate::State::getMoodFidgets(CrcString const & mood) const
{
	return findMood(moodFidgets, mood);
}

// An unhandled event gives an empty name; handlesEvent tells that apart from an event mapped to an
// empty name.
CrcString const & AnimationStateHierarchyTemplate::State::getEventAnimation(CrcString const & eventName) const
{
	static CrcString const none;
	auto const event = events.find(eventName);
	return event == events.end() ? none : event->second;
}

bool AnimationStateHierarchyTemplate::State::handlesEvent(CrcString const & eventName) const
{
	return events.find(eventName) != events.end();
}

// A linear scan in file order, so the first matching pair wins; null when none matches.
std::shared_ptr<AnimationStateHierarchyTemplate::MoodTransition const> AnimationStateHierarchyTemplate::State::findMoodTransition(CrcString const & fromMood, CrcString const & toMood) const
{
	for (std::shared_ptr<MoodTransition const> const & moodTransition : moodTransitions)
		if (moodTransition->originalMood == fromMood && moodTransition->destinationMood == toMood)
			return moodTransition;
	return std::shared_ptr<MoodTransition const>();
}

// ======================================================================

void AnimationStateHierarchyTemplate::install()
{
	AnimationStateHierarchyTemplateList::assignBinding(cms_ashTag, create);
	// Made once here so that every caller of getEmptyTransition shares one object.
	ms_emptyTransition = std::make_shared<Transition const>();
	ExitChain::add(remove, cms_hierarchyTemplateName);
}

void AnimationStateHierarchyTemplate::remove()
{
	AnimationStateHierarchyTemplateList::removeBinding(cms_ashTag);
	ms_emptyTransition.reset();
}

std::shared_ptr<AnimationStateHierarchyTemplate> AnimationStateHierarchyTemplate::create(CrcString const & fileName, DataFileReadInterface & reader)
{
	return std::make_shared<AnimationStateHierarchyTemplate>(fileName, reader);
}

CrcString const & AnimationStateHierarchyTemplate::getDefaultMood()
{
	// Built on first call, so it is ready even for calls made during static initialisation.
	static CrcString const defaultMood("default");
	return defaultMood;
}

std::shared_ptr<AnimationStateHierarchyTemplate::Transition const> const & AnimationStateHierarchyTemplate::getEmptyTransition()
{
	return ms_emptyTransition;
}

// Falls back to the first name when the direction has no slot. For example, direction 3 with an
// 8-name entry gives names[3], while direction 9 with an idle entry of 1 name gives that one name.
// When neither the mood nor "default" has an entry, the result is an empty name.
CrcString const & AnimationStateHierarchyTemplate::getLoopAnimationName(State const & state, int const direction, CrcString const & mood)
{
	static CrcString const none;
	Names const & names = state.getLoopAnimations(mood);
	if (names.empty())
		return none;
	if (direction < 0 || static_cast<size_t>(direction) >= names.size())
		return names.front();
	return names[static_cast<size_t>(direction)];
}

AnimationStateHierarchyTemplate::AnimationStateHierarchyTemplate(CrcString const & fileName, DataFileReadInterface & reader) :
	FileResource(fileName),
	m_states(),
	m_initialStateName(),
	m_movementThreshold(0.0f)
{
	// Loading happens in the constructor; bad data is reported through the reader and
	// DataFileUtilities.
	load(reader);
}

AnimationStateHierarchyTemplate::~AnimationStateHierarchyTemplate() = default;

std::shared_ptr<AnimationStateHierarchy> AnimationStateHierarchyTemplate::createHierarchy(AnimationStateHierarchyAppearance & appearance) const
{
	// The hierarchy shares ownership of its template, so the template lives at least as long as
	// any hierarchy made from it.
	std::shared_ptr<AnimationStateHierarchyTemplate const> const self = std::static_pointer_cast<AnimationStateHierarchyTemplate const>(shared_from_this());
	return std::make_shared<AnimationStateHierarchy>(self, appearance);
}

AnimationStateHierarchyTemplate::States const & AnimationStateHierarchyTemplate::getStates() const
{
	return m_states;
}

std::shared_ptr<AnimationStateHierarchyTemplate::State const> AnimationStateHierarchyTemplate::findState(CrcString const & name) const
{
	auto const state = m_states.find(name);
	// Null when no state has the name.
	return state == m_states.end() ? std::shared_ptr<State const>() : state->second;
}

CrcString const & AnimationStateHierarchyTemplate::getInitialStateName() const
{
	return m_initialStateName;
}

float AnimationStateHierarchyTemplate::getMovementThreshold() const
{
	return m_movementThreshold;
}

void AnimationStateHierarchyTemplate::load(DataFileReadInterface & reader)
{
	reader.enterForm(cms_ashTag);
	// Only version 0000 of the outer form is accepted.
	enterVersion(reader, cms_ashVersion0000);
	reader.enterChunk(cms_ashDataTag);
	m_movementThreshold = reader.readFloat();
	reader.exitChunk();
	// Consecutive "STAT" forms are read; the first other tag ends the loop and is left unread.
	while (!reader.isAtEndOfForm() && reader.getCurrentTag() == cms_ashStateTag)
		loadState(reader);
	reader.exitForm();
	reader.exitForm();
}

// Sections are read in a fixed order: DATA, the LOOP forms, TRNS, EVTS, FIDG, then the MTRA forms.
// Each optional section is found by peeking at the current tag, so a section that appears out of
// that order is not read.
void AnimationStateHierarchyTemplate::loadState(DataFileReadInterface & reader)
{
	std::shared_ptr<State> const state = std::make_shared<State>();
	reader.enterForm(cms_ashStateTag);
	enterVersion(reader, cms_ashVersion0001);

	reader.enterChunk(cms_ashDataTag);
	reader.readString(state->name);
	state->positionX = reader.readFloat();
	state->positionY = reader.readFloat();
	reader.exitChunk();

	while (!reader.isAtEndOfForm() && reader.getCurrentTag() == cms_ashLoopTag)
	{
		reader.enterForm(cms_ashLoopTag);
		while (!reader.isAtEndOfForm())
		{
			// Each LOOP entry is a layout chunk holding the mood name and 1, 8 or 10 animation
			// names, optionally followed by a FIDG chunk for that mood.
			Tag const kind = reader.getCurrentTag();
			int count = 0;
			if (kind == cms_ashIdleTag)
				count = 1;
			else if (kind == cms_ashDirectional8Tag)
				count = 8;
			else if (kind == cms_ashDirectional10Tag)
				count = 10;
			else
				DataFileUtilities::reportUnknownTag(reader);
			// When the tag is reported as unknown, count stays 0 and only the mood name is read.
			std::pair<CrcString, Names> entry;
			reader.enterChunk(kind);
			reader.readString(entry.first);
			entry.second.resize(static_cast<size_t>(count));
			for (CrcString & name : entry.second)
				reader.readString(name);
			reader.exitChunk();

			// A fidget entry is pushed even when empty, so moodFidgets[i] always belongs to
			// loopAnimations[i]; saveState pairs them by that index.
			std::pair<CrcString, Names> fidgets(entry.first, Names());
			if (!reader.isAtEndOfForm() && reader.getCurrentTag() == cms_ashFidgetTag)
			{
				reader.enterChunk(cms_ashFidgetTag);
				readNamesToEndOfChunk(reader, fidgets.second);
				reader.exitChunk();
			}
			state->loopAnimations.push_back(std::move(entry));
			state->moodFidgets.push_back(std::move(fidgets));
		}
		reader.exitForm();
	}

	if (!reader.isAtEndOfForm() && reader.getCurrentTag() == cms_ashTransitionsTag)
	{
		reader.enterForm(cms_ashTransitionsTag);
		enterVersion(reader, cms_ashVersion0000);
		while (!reader.isAtEndOfForm() && reader.getCurrentTag() == cms_ashTransitionTag)
		{
			std::shared_ptr<Transition> const transition = std::make_shared<Transition>();
			reader.enterForm(cms_ashTransitionTag);
			// Transitions accept only version 0002.
			enterVersion(reader, cms_ashVersion0002);
			reader.enterChunk(cms_ashDataTag);
			reader.readString(transition->destinationStateName);
			transition->positionX = reader.readFloat();
			transition->positionY = reader.readFloat();
			reader.exitChunk();
			reader.enterForm(cms_ashMoodTag);
			// The MOOD form holds ENTR chunks, each a mood name followed by the transition's
			// logical animation name for that mood.
			while (!reader.isAtEndOfForm())
			{
				std::pair<CrcString, CrcString> moodEntry;
				reader.enterChunk(cms_ashEntryTag);
				reader.readString(moodEntry.first);
				reader.readString(moodEntry.second);
				reader.exitChunk();
				transition->moodEntries.push_back(moodEntry);
			}
			reader.exitForm();
			if (!reader.isAtEndOfForm() && reader.getCurrentTag() == cms_ashPrerequisitesTag)
			{
				reader.enterForm(cms_ashPrerequisitesTag);
				while (!reader.isAtEndOfForm())
					transition->prerequisites.push_back(ObjectPrerequisiteFactory::create(reader));
				reader.exitForm();
			}
			// Leaves the version form and then the TRAN form.
			reader.exitForm();
			reader.exitForm();
			state->transitions.push_back(transition);
		}
		reader.exitForm();
		reader.exitForm();
	}

	if (!reader.isAtEndOfForm() && reader.getCurrentTag() == cms_ashEventsTag)
	{
		reader.enterForm(cms_ashEventsTag);
		enterVersion(reader, cms_ashVersion0000);
		while (!reader.isAtEndOfForm() && reader.getCurrentTag() == cms_ashEventTag)
		{
			CrcString eventName;
			CrcString animationName;
			reader.enterChunk(cms_ashEventTag);
			reader.readString(eventName);
			reader.readString(animationName);
			reader.exitChunk();
			// For a duplicate event name, emplace keeps the first mapping.
			state->events.emplace(eventName, animationName);
		}
		reader.exitForm();
		reader.exitForm();
	}

	if (!reader.isAtEndOfForm() && reader.getCurrentTag() == cms_ashFidgetTag)
	{
		reader.enterForm(cms_ashFidgetTag);
		reader.enterChunk(cms_ashDataTag);
		state->minimumTimeBeforeFidget = reader.readFloat();
		state->fidgetChancePerSecond = reader.readFloat();
		// After the two timing floats, every string left in the chunk is a state fidget.
		readNamesToEndOfChunk(reader, state->stateFidgets);
		reader.exitChunk();
		reader.exitForm();
	}

	while (!reader.isAtEndOfForm() && reader.getCurrentTag() == cms_ashMoodTransitionTag)
	{
		std::shared_ptr<MoodTransition> const moodTransition = std::make_shared<MoodTransition>();
		reader.enterForm(cms_ashMoodTransitionTag);
		enterVersion(reader, cms_ashVersion0000);
		reader.enterChunk(cms_ashDataTag);
		reader.readString(moodTransition->originalMood);
		reader.readString(moodTransition->destinationMood);
		reader.readString(moodTransition->transitionAnimationName);
		reader.exitChunk();
		reader.exitForm();
		reader.exitForm();
		state->moodTransitions.push_back(moodTransition);
	}

	reader.exitForm();
	reader.exitForm();

	// The first state read is the initial one; the first state of a name stands.
	if (m_states.empty())
		m_initialStateName = state->name;
	m_states.emplace(state->name, state);
}

// For each state, checks every event name against the animation event table and warns when an
// event has no animation. It also warns about transitions without prerequisites and validates each
// prerequisite under the template's name.
void AnimationStateHierarchyTemplate::validate() const
{
	CrcString const & templateName = getName();
	for (auto const & entry : m_states)
	{
		State const & state = *entry.second;
		for (auto const & event : state.events)
		{
			AnimationEventTable::validate(event.first, templateName);
			WARNING(event.second.isEmpty(), ("%s state %s handles animation event '%s' with no logical animation specified.", templateName.getString(), state.name.getString(), event.first.getString()));
		}
		for (std::shared_ptr<Transition const> const & transition : state.transitions)
		{
			WARNING(transition->prerequisites.empty(), ("%s: Transition to %s has no prerequisites", templateName.getString(), transition->destinationStateName.getString()));
			for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : transition->prerequisites)
				ObjectPrerequisite::callValidate(prerequisite, templateName, nullptr);
		}
	}
}

void AnimationStateHierarchyTemplate::save(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_ashTag);
	writer.insertForm(cms_ashVersion0000);
	writer.insertChunk(cms_ashDataTag);
	writer.writeFloat(m_movementThreshold, "movementThreshold");
	writer.exitChunk();
	// The initial state is written first because load takes the first state read as initial. The
	// loop below skips it so that it is not written twice; if no state has the initial name, only
	// the loop writes states.
	if (std::shared_ptr<State const> const initial = findState(m_initialStateName))
		saveState(*initial, writer);
	for (auto const & entry : m_states)
		if (entry.first != m_initialStateName)
			saveState(*entry.second, writer);
	writer.exitForm();
	writer.exitForm();
}

void AnimationStateHierarchyTemplate::saveState(State const & state, DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_ashStateTag);
	writer.insertForm(cms_ashVersion0001);
	writer.insertChunk(cms_ashDataTag);
	writer.writeString(state.name, "stateName");
	writer.writeFloat(state.positionX, "positionX");
	writer.writeFloat(state.positionY, "positionY");
	writer.exitChunk();

	// One "LOOP" form holds every entry whose name count has a layout.
	writer.insertForm(cms_ashLoopTag);
	for (size_t i = 0; i < state.loopAnimations.size(); ++i)
	{
		auto const & entry = state.loopAnimations[i];
		// Entries whose name count is not 1, 8 or 10 are left out, and so is their fidget chunk.
		Tag const kind = getLoopTag(entry.second.size());
		if (!kind)
			continue;
		writer.insertChunk(kind);
		writer.writeString(entry.first, "moodName");
		if (kind == cms_ashIdleTag)
			writer.writeString(entry.second.front(), "logicalAnimationName");
		else
			for (size_t direction = 0; direction < entry.second.size(); ++direction)
				writer.writeString(entry.second[direction], cms_directionFieldNames[direction]);
		writer.exitChunk();
		// An empty fidget list writes no chunk; load treats an absent FIDG chunk as an empty list,
		// so the entry reads back the same.
		if (i < state.moodFidgets.size() && !state.moodFidgets[i].second.empty())
		{
			writer.insertChunk(cms_ashFidgetTag);
			for (CrcString const & fidget : state.moodFidgets[i].second)
				writer.writeString(fidget, "fidget animation");
			writer.exitChunk();
		}
	}
	writer.exitForm();

	// An empty transition list writes no TRNS form; load treats a missing form as no transitions.
	if (!state.transitions.empty())
	{
		writer.insertForm(cms_ashTransitionsTag);
		writer.insertForm(cms_ashVersion0000);
		for (std::shared_ptr<Transition const> const & transition : state.transitions)
		{
			writer.insertForm(cms_ashTransitionTag);
			writer.insertForm(cms_ashVersion0002);
			writer.insertChunk(cms_ashDataTag);
			writer.writeString(transition->destinationStateName, "destinationStateName");
			writer.writeFloat(transition->positionX, "positionX");
			writer.writeFloat(transition->positionY, "positionY");
			writer.exitChunk();
			writer.insertForm(cms_ashMoodTag);
			for (auto const & moodEntry : transition->moodEntries)
			{
				writer.insertChunk(cms_ashEntryTag);
				writer.writeString(moodEntry.first, "transitionAnimationMoodName");
				writer.writeString(moodEntry.second, "transitionAnimationLogicalAnimationName");
				writer.exitChunk();
			}
			writer.exitForm();
			// The OPRE form is left out when there are no prerequisites, and null entries are
			// skipped.
			if (!transition->prerequisites.empty())
			{
				writer.insertForm(cms_ashPrerequisitesTag);
				for (std::shared_ptr<ObjectPrerequisite const> const & prerequisite : transition->prerequisites)
					if (prerequisite)
						prerequisite->write(writer);
				writer.exitForm();
			}
			writer.exitForm();
			writer.exitForm();
		}
		writer.exitForm();
		writer.exitForm();
	}

	if (!state.events.empty())
	{
		writer.insertForm(cms_ashEventsTag);
		writer.insertForm(cms_ashVersion0000);
		for (auto const & event : state.events)
		{
			writer.insertChunk(cms_ashEventTag);
			writer.writeString(event.first, "animationEventName");
			writer.writeString(event.second, "logicalAnimationName");
			writer.exitChunk();
		}
		writer.exitForm();
		writer.exitForm();
	}

	// Unlike the other sections, the state's FIDG form is always written, so the timing values
	// read back even when there are no state fidgets.
	writer.insertForm(cms_ashFidgetTag);
	writer.insertChunk(cms_ashDataTag);
	writer.writeFloat(state.minimumTimeBeforeFidget, "mininumTimeBeforeFidget");
	writer.writeFloat(state.fidgetChancePerSecond, "percentChanceFidgetPerSecond");
	for (CrcString const & fidget : state.stateFidgets)
		writer.writeString(fidget, "logicalAnimationName");
	writer.exitChunk();
	writer.exitForm();

	// Each mood transition gets its own versioned MTRA form, written after FIDG, which is the
	// order load reads them in.
	for (std::shared_ptr<MoodTransition const> const & moodTransition : state.moodTransitions)
	{
		writer.insertForm(cms_ashMoodTransitionTag);
		writer.insertForm(cms_ashVersion0000);
		writer.insertChunk(cms_ashDataTag);
		writer.writeString(moodTransition->originalMood, "originalMoodName");
		writer.writeString(moodTransition->destinationMood, "destinationMoodName");
		writer.writeString(moodTransition->transitionAnimationName, "transitionLogicalAnimationName");
		writer.exitChunk();
		writer.exitForm();
		writer.exitForm();
	}

	writer.exitForm();
	writer.exitForm();
}
