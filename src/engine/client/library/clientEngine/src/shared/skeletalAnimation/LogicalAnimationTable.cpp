/*
 * Loads a logical animation table from its IFF form and answers lookups of logical names for
 * animation state hierarchies. The load reads every "ANIM" chunk into a map keyed by name, then
 * builds a CRC-sorted index of pointers into that map, which find searches. A shared default entry
 * and the default animation template are statics shared by all tables. They are filled by the
 * InitializeChain entry that install adds and are released by its ExitChain entry. validate walks
 * the hierarchy template after loading and warns about each name the map lacks.
 */
#include "shared/skeletalAnimation/LogicalAnimationTable.h"

#include "shared/skeletalAnimation/AnimationStateHierarchyTemplate.h"
#include "shared/skeletalAnimation/AnimationStateHierarchyTemplateList.h"
#include "shared/skeletalAnimation/SkeletalBoneMask.h"
#include "shared/skeletalAnimation/SkeletalBoneMaskList.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/skeletalAnimation/SkeletalAnimationTemplate.h"
#include "shared/skeletalAnimation/SkeletalAnimationTemplateList.h"

#include <algorithm>

namespace LogicalAnimationTableNamespace
{
	// One name serves both the initialize and the exit chain entries added in install.
	char const * const cms_logicalAnimationTableName = "LogicalAnimationTable";

	Tag const cms_tableTag = makeTag("LAT ");
	Tag const cms_tableVersion0002 = makeTag("0002");
	Tag const cms_tableVersion0003 = makeTag("0003");
	Tag const cms_tableVersion0004 = makeTag("0004");
	Tag const cms_tableDataTag = makeTag("DATA");
	Tag const cms_tableAnimationTag = makeTag("ANIM");
	Tag const cms_tableHierarchyTag = makeTag("ASH ");

	// Shared by every table: the default animation loaded by fetchDefaultAnimation, and the
	// default entry built lazily by getDefaultEntry; remove resets both.
	std::shared_ptr<SkeletalAnimationTemplate const> ms_defaultAnimationTemplate;
	std::unique_ptr<LogicalAnimationTable::Entry> ms_defaultEntry;

	// Only 1 counts as true in the older integer flags.
	bool readIntegerFlag32(DataFileReadInterface & reader)
	{
		return reader.readInt32() == 1;
	}

	// The 16-bit form holds the movement flag of "0002" and "0003" entries.
	bool readIntegerFlag16(DataFileReadInterface & reader)
	{
		return reader.readInt16() == 1;
	}
}

using namespace LogicalAnimationTableNamespace;

void LogicalAnimationTable::install()
{
	// The default animation is fetched only when the chain runs, so tables loaded earlier hold a
	// null default template.
	InitializeChain::add(fetchDefaultAnimation, cms_logicalAnimationTableName);
	ExitChain::add(remove, cms_logicalAnimationTableName);
}

void LogicalAnimationTable::fetchDefaultAnimation()
{
	// Replaces whatever template was held, so a second run of the chain leaves just one reference.
	ms_defaultAnimationTemplate = SkeletalAnimationTemplateList::fetch(SkeletalAnimationTemplateList::getDefaultFileName());
	// A miss before the chain ran made the entry without an animation.
	if (ms_defaultEntry)
		ms_defaultEntry->animationTemplate = ms_defaultAnimationTemplate;
}

void LogicalAnimationTable::remove()
{
	ms_defaultAnimationTemplate.reset();
	ms_defaultEntry.reset();
}

std::shared_ptr<SkeletalAnimationTemplate const> const & LogicalAnimationTable::getDefaultAnimationTemplate()
{
	return ms_defaultAnimationTemplate;
}

LogicalAnimationTable::LogicalAnimationTable(CrcString const & fileName) :
	FileResource(fileName),
	m_hierarchyTemplate(),
	m_entries(),
	m_index()
{
	// When the file cannot be opened the table stays empty: it has no hierarchy template, and find
	// answers the default entry for every name.
	std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::open(fileName, false, true);
	if (reader)
		load(*reader);
}

LogicalAnimationTable::~LogicalAnimationTable() = default;

LogicalAnimationTable::Entry const & LogicalAnimationTable::getDefaultEntry()
{
	// Built on first use with whatever default template exists then; fetchDefaultAnimation updates
	// it later if the chain had not run yet.
	if (!ms_defaultEntry)
	{
		ms_defaultEntry = std::make_unique<Entry>();
		ms_defaultEntry->animationTemplate = ms_defaultAnimationTemplate;
	}
	return *ms_defaultEntry;
}

bool LogicalAnimationTable::playsDefaultAnimation(Entry const & entry)
{
	// A missing animation file gives the default file under the asked name; the shared default
	// animation is told by its pointer without comparing names.
	return !entry.animationTemplate || entry.animationTemplate == ms_defaultAnimationTemplate || entry.animationTemplate->getFileName() == SkeletalAnimationTemplateList::getDefaultFileName();
}

LogicalAnimationTable::Entry const * LogicalAnimationTable::find(CrcString const & logicalName) const
{
	// The index is searched by CRC alone, then each entry of an equal CRC is checked by its full
	// text, so two names whose CRCs collide are still told apart.
	uint32 const crc = logicalName.getCrc();
	auto named = std::lower_bound(m_index.begin(), m_index.end(), crc, [](Named const & candidate, uint32 const value) { return candidate.crc < value; });
	for (; named != m_index.end() && named->crc == crc; ++named)
		if (named->element->first.getStdString() == logicalName.getStdString())
			return &named->element->second;
	// A miss returns the static default entry rather than null, so callers can dereference the
	// result without a check.
	return &getDefaultEntry();
}

bool LogicalAnimationTable::contains(CrcString const & logicalName) const
{
	// This goes through the map's own comparison rather than the index, and validate relies on it.
	return m_entries.find(logicalName) != m_entries.end();
}

std::shared_ptr<AnimationStateHierarchyTemplate const> const & LogicalAnimationTable::getAnimationStateHierarchyTemplate() const
{
	return m_hierarchyTemplate;
}

void LogicalAnimationTable::load(DataFileReadInterface & reader)
{
	// The nesting is LAT, then the version form, then DATA; the three exits at the end close them
	// in reverse order.
	reader.enterForm(cms_tableTag);
	Tag const version = reader.getCurrentTag();
	// Any other tag is passed to reportUnknownVersionTag before the version form is entered.
	if (version != cms_tableVersion0004 && version != cms_tableVersion0003 && version != cms_tableVersion0002)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);
	reader.enterForm(cms_tableDataTag);
	loadEntries(reader, version);
	// The "ASH " chunk sits inside DATA after the entries; loadEntries stops at the first tag that
	// is not "ANIM", which leaves the reader on it.
	reader.enterChunk(cms_tableHierarchyTag);
	CrcString hierarchyName;
	reader.readString(hierarchyName);
	reader.exitChunk();
	m_hierarchyTemplate = AnimationStateHierarchyTemplateList::fetch(hierarchyName);
	reader.exitForm();
	reader.exitForm();
	reader.exitForm();
}

// The fields by version:
//   "0002": name, animation, blend time, int32 additive, mask, int16 priority, int16 movement
//   "0003": name, animation, blend time, int32 additive, int32 rotation only, mask,
//           int16 priority, int16 movement
//   "0004": name, animation, blend time, bool additive, bool rotation only, mask,
//           int16 priority, bool movement, bool shadow blob
void LogicalAnimationTable::loadEntries(DataFileReadInterface & reader, Tag const version)
{
	// Entries are read only while the next tag is "ANIM"; a DATA form with none gives an empty map
	// and an empty index.
	while (!reader.isAtEndOfForm() && reader.getCurrentTag() == cms_tableAnimationTag)
	{
		reader.enterChunk(cms_tableAnimationTag);
		Entry entry;
		entry.animationTemplate = ms_defaultAnimationTemplate;
		CrcString logicalName;
		CrcString animationName;
		CrcString maskName;
		reader.readString(logicalName);
		reader.readString(animationName);
		entry.blendTime = reader.readFloat();
		// A "0002" entry has no rotation-only field, so it keeps false, and no shadow-blob field,
		// so it keeps the Entry default of true.
		if (version == cms_tableVersion0004)
		{
			entry.additive = reader.readBool();
			entry.rotationOnly = reader.readBool();
			reader.readString(maskName);
			entry.priority = reader.readInt16();
			entry.movement = reader.readBool();
			entry.showShadowBlob = reader.readBool();
		}
		else
		{
			entry.additive = readIntegerFlag32(reader);
			if (version == cms_tableVersion0003)
				entry.rotationOnly = readIntegerFlag32(reader);
			reader.readString(maskName);
			entry.priority = reader.readInt16();
			entry.movement = readIntegerFlag16(reader);
		}
		// The fetched template replaces the default set above whatever the list returns.
		entry.animationTemplate = SkeletalAnimationTemplateList::fetch(animationName);
		// An empty mask name leaves boneMask null, which lets the animation write every bone.
		if (!maskName.isEmpty())
			entry.boneMask = SkeletalBoneMaskList::fetch(maskName);
		// The first entry of a name stands.
		m_entries.emplace(logicalName, std::move(entry));
		reader.exitChunk();
	}
	// The index is built only after the map is complete. std::map never moves its elements on
	// insert, so the element pointers stay valid as long as no entry is erased.
	m_index.clear();
	m_index.reserve(m_entries.size());
	for (auto const & element : m_entries)
		m_index.push_back({element.first.getCrc(), &element});
}

void LogicalAnimationTable::validate() const
{
	// A table without a hierarchy template has no references to check.
	if (!m_hierarchyTemplate)
		return;
	char const * const tableName = getName().getString();
	char const * const hierarchyName = m_hierarchyTemplate->getName().getString();
	for (auto const & stateEntry : m_hierarchyTemplate->getStates())
	{
		AnimationStateHierarchyTemplate::State const & state = *stateEntry.second;
		char const * const stateName = state.name.getString();
		// Mood entries and mood transitions with an empty animation name are skipped, since they
		// name no animation.
		for (std::shared_ptr<AnimationStateHierarchyTemplate::Transition const> const & transition : state.transitions)
			for (auto const & moodEntry : transition->moodEntries)
				WARNING(!moodEntry.second.isEmpty() && !contains(moodEntry.second), ("%s: %s state %s references unknown logical animation %s for mood %s from transition to state %s", tableName, hierarchyName, stateName, moodEntry.second.getString(), moodEntry.first.getString(), transition->destinationStateName.getString()));
		for (std::shared_ptr<AnimationStateHierarchyTemplate::MoodTransition const> const & moodTransition : state.moodTransitions)
			WARNING(!moodTransition->transitionAnimationName.isEmpty() && !contains(moodTransition->transitionAnimationName), ("%s: %s state %s references unknown logical animation %s for transition from mood %s to mood %s", tableName, hierarchyName, stateName, moodTransition->transitionAnimationName.getString(), moodTransition->originalMood.getString(), moodTransition->destinationMood.getString()));
		// Fidgets, idle loops and events have no empty-name exception, so an empty name among them
		// also draws a warning.
		for (CrcString const & fidget : state.stateFidgets)
			WARNING(!contains(fidget), ("%s: %s state %s references unknown logical animation %s for fidget", tableName, hierarchyName, stateName, fidget.getString()));
		for (auto const & moodFidgets : state.moodFidgets)
			for (CrcString const & fidget : state.getMoodFidgets(moodFidgets.first))
				WARNING(!contains(fidget), ("%s: %s state %s references unknown logical animation %s as fidget for mood %s", tableName, hierarchyName, stateName, fidget.getString(), moodFidgets.first.getString()));
		for (auto const & loop : state.loopAnimations)
			for (CrcString const & name : state.getLoopAnimations(loop.first))
				WARNING(!contains(name), ("%s: %s state %s references unknown logical animation %s as idle for mood %s", tableName, hierarchyName, stateName, name.getString(), loop.first.getString()));
		for (auto const & event : state.events)
			WARNING(!contains(event.second), ("%s: %s state %s references unknown logical animation %s from event %s", tableName, hierarchyName, stateName, event.second.getString(), event.first.getString()));
	}
}
