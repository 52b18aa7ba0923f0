/*
 * Builds hierarchy ("ASH ") and logical animation table ("LAT ") data files in memory from plain
 * structs, and readies the keyframe engine with the animation, hierarchy and table lists. A
 * hierarchy is described as StateEntry values holding loops, transitions, events, fidgets and mood
 * transitions, and hierarchyFile writes them as nested forms and chunks. Transition prerequisites
 * are closures that each write one complete form into the open "OPRE" form. Table rows go through
 * tableFile, whose field layout depends on the version string. HierarchyTest writes the default
 * files, installs the lists in a fixed order and, unless told not to, runs the InitializeChain;
 * loadTableOf then fetches a table naming a given hierarchy.
 */
#ifndef INCLUDED_AnimationStateHierarchyTestKit_H
#define INCLUDED_AnimationStateHierarchyTestKit_H

// Hierarchy templates and logical animation tables written by hand from their layouts, and the
// engine with the animation, hierarchy and table lists in the set-up's order.

#include "KeyframeAnimationTestKit.h"

#include "shared/skeletalAnimation/AnimationEventTable.h"
#include "shared/skeletalAnimation/AnimationStateHierarchy.h"
#include "shared/skeletalAnimation/AnimationStateHierarchyTemplate.h"
#include "shared/skeletalAnimation/AnimationStateHierarchyTemplateList.h"
#include "shared/skeletalAnimation/LogicalAnimationTable.h"
#include "shared/skeletalAnimation/LogicalAnimationTableList.h"

#include "shared/core/CallChain.h"

#include "clientTestSupport/RecordingHierarchyAppearance.h"
#include "testSupport/EventNameTableBuilder.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace AnimationStateHierarchyTestKit
{
	using namespace KeyframeAnimationTestKit;

	// Appends one complete prerequisite form, opened and closed, to whatever form is open.
	typedef std::function<void(DataFileBuilder &)> PrerequisiteWriter;

	// "ASOP": the modifier is present (value 1) or absent (0).
	inline PrerequisiteWriter modifierPrerequisite(std::string const & modifier, int8 const value = 1)
	{
		// The arguments are captured by value, so the writer can run after the call returns.
		return [modifier, value](DataFileBuilder & file) {
			file.form("ASOP").form("0000").chunk("DATA").str(modifier, "animationStateModifier").i8(value, "value").end().end().end();
		};
	}

	// "OVOP" version "0001": a component (3 the magnitude) compared with a threshold.
	inline PrerequisiteWriter velocityPrerequisite(int8 const component, std::string const & comparison, float const threshold)
	{
		// The component comes first as a byte, then the comparison string, then the threshold.
		return [component, comparison, threshold](DataFileBuilder & file) {
			file.form("OVOP").form("0001").chunk("DATA").i8(component, "component").str(comparison, "comparisonType").f32(threshold, "threshold").end().end().end();
		};
	}

	struct LoopEntry
	{
		std::string mood;
		// One name is written as an "IDLE" chunk and eight as "DC08". Any other count becomes
		// "DC10".
		std::vector<std::string> names;
		// A "FIDG" chunk after the entry when not empty.
		std::vector<std::string> fidgets;
	};

	struct TransitionEntry
	{
		std::string destination;
		// Each pair, mood name then logical animation name, is one "ENTR" chunk. The "MOOD" form
		// is written even when this is empty.
		std::vector<std::pair<std::string, std::string>> moods;
		// An "OPRE" form when not empty.
		std::vector<PrerequisiteWriter> prerequisites;
		// Written as the version form inside "TRAN".
		std::string version = "0002";
		float positionX = 0.0f;
		float positionY = 0.0f;
	};

	struct MoodTransitionEntry
	{
		std::string from;
		std::string to;
		std::string animation;
	};

	struct StateEntry
	{
		std::string name;
		float positionX = 0.0f;
		float positionY = 0.0f;
		// Each inner list is one "LOOP" form.
		std::vector<std::vector<LoopEntry>> loops;
		// A "TRNS" form when not empty.
		std::vector<TransitionEntry> transitions;
		// An "EVTS" form when not empty.
		std::vector<std::pair<std::string, std::string>> events;
		// The state's "FIDG" form when present.
		bool fidget = true;
		float minimumTimeBeforeFidget = 0.0f;
		float fidgetChancePerSecond = 0.0f;
		std::vector<std::string> stateFidgets;
		// Each is its own "MTRA" form, written after the state's "FIDG" form.
		std::vector<MoodTransitionEntry> moodTransitions;
	};

	inline DataFileBuilder hierarchyFile(std::vector<StateEntry> const & states, float const movementThreshold = 0.5f)
	{
		// Keys by index for direction entries. The tests' direction numbers follow this order,
		// e.g. 2 left and 6 right.
		static char const * const directionNames[] = {
			"logicalAnimationNameForward", "logicalAnimationNameForwardLeft", "logicalAnimationNameLeft",
			"logicalAnimationNameBackwardLeft", "logicalAnimationNameBackward", "logicalAnimationNameBackwardRight",
			"logicalAnimationNameRight", "logicalAnimationNameForwardRight", "logicalAnimationNameUp",
			"logicalAnimationNameDown"};
		DataFileBuilder file;
		// Opens "ASH " and its version form and closes only "DATA"; the return line closes the two
		// forms.
		file.form("ASH ").form("0000").chunk("DATA").f32(movementThreshold, "movementThreshold").end();
		for (StateEntry const & state : states)
		{
			file.form("STAT").form("0001").chunk("DATA").str(state.name, "stateName").f32(state.positionX, "positionX").f32(state.positionY, "positionY").end();
			for (std::vector<LoopEntry> const & loop : state.loops)
			{
				file.form("LOOP");
				for (LoopEntry const & entry : loop)
				{
					// Each name's key comes from directionNames by its index, so an entry holds at
					// most ten names.
					file.chunk(entry.names.size() == 1 ? "IDLE" : entry.names.size() == 8 ? "DC08" : "DC10").str(entry.mood, "moodName");
					for (size_t i = 0; i < entry.names.size(); ++i)
						file.str(entry.names[i], entry.names.size() == 1 ? "logicalAnimationName" : directionNames[i]);
					file.end();
					if (!entry.fidgets.empty())
					{
						// The entry's "FIDG" chunk follows it directly inside the "LOOP" form.
						file.chunk("FIDG");
						for (std::string const & name : entry.fidgets)
							file.str(name, "fidget animation");
						file.end();
					}
				}
				file.end();
			}
			if (!state.transitions.empty())
			{
				file.form("TRNS").form("0000");
				for (TransitionEntry const & transition : state.transitions)
				{
					file.form("TRAN").form(transition.version).chunk("DATA").str(transition.destination, "destinationStateName").f32(transition.positionX, "positionX").f32(transition.positionY, "positionY").end();
					file.form("MOOD");
					for (auto const & mood : transition.moods)
						file.chunk("ENTR").str(mood.first, "transitionAnimationMoodName").str(mood.second, "transitionAnimationLogicalAnimationName").end();
					file.end();
					if (!transition.prerequisites.empty())
					{
						file.form("OPRE");
						for (PrerequisiteWriter const & prerequisite : transition.prerequisites)
							prerequisite(file);
						file.end();
					}
					// Closes the transition's version form and its "TRAN" form.
					file.end().end();
				}
				// Closes "0000" and "TRNS".
				file.end().end();
			}
			if (!state.events.empty())
			{
				file.form("EVTS").form("0000");
				for (auto const & event : state.events)
					file.chunk("EVNT").str(event.first, "animationEventName").str(event.second, "logicalAnimationName").end();
				file.end().end();
			}
			if (state.fidget)
			{
				file.form("FIDG").chunk("DATA").f32(state.minimumTimeBeforeFidget, "mininumTimeBeforeFidget").f32(state.fidgetChancePerSecond, "percentChanceFidgetPerSecond");
				for (std::string const & name : state.stateFidgets)
					file.str(name, "logicalAnimationName");
				file.end().end();
			}
			for (MoodTransitionEntry const & moodTransition : state.moodTransitions)
				file.form("MTRA").form("0000").chunk("DATA").str(moodTransition.from, "originalMoodName").str(moodTransition.to, "destinationMoodName").str(moodTransition.animation, "transitionLogicalAnimationName").end().end().end();
			// Closes the state's version form and "STAT".
			file.end().end();
		}
		return file.end().end();
	}

	inline std::vector<std::string> directions(std::string const & prefix, int const count)
	{
		// E.g. ("m", 3) gives "m0", "m1", "m2"; a count of 0 or less gives an empty list.
		std::vector<std::string> names;
		for (int i = 0; i < count; ++i)
			names.push_back(prefix + std::to_string(i));
		return names;
	}

	inline DataFileBuilder eventTableFile(std::vector<std::string> const & names)
	{
		return makeEventNameTableFile("AEVT", "0000", names);
	}

	// One "ANIM" chunk. The flags are written as int32 or int16 in "0002" and "0003" (only 1 is
	// true there), as bytes in "0004"; the fields a version lacks are not written.
	struct TableEntry
	{
		std::string name;
		std::string animation = "animation/test.ans";
		float blendTime = 0.25f;
		int additive = 0;
		int rotationOnly = 0;
		std::string mask;
		int16 priority = 0;
		int movement = 0;
		int showShadowBlob = 1;
	};

	inline DataFileBuilder tableFile(std::string const & version, std::vector<TableEntry> const & entries, std::string const & hierarchy = "animationstatehierarchy/test.ash", bool const hierarchyChunk = true)
	{
		// Only "0004" writes the flags as bytes.
		bool const bytes = version == "0004";
		DataFileBuilder file;
		file.form("LAT ").form(version).form("DATA");
		for (TableEntry const & entry : entries)
		{
			file.chunk("ANIM").str(entry.name, "logicalName").str(entry.animation, "animationTemplate").f32(entry.blendTime, "blendTime");
			if (bytes)
				file.i8(static_cast<int8>(entry.additive), "additive").i8(static_cast<int8>(entry.rotationOnly), "rotationOnly");
			else
			{
				file.i32(entry.additive, "additive");
				// "0002" writes only additive; "0003" adds rotationOnly, both as int32.
				if (version == "0003")
					file.i32(entry.rotationOnly, "rotationOnly");
			}
			file.str(entry.mask, "boneMask").i16(entry.priority, "priority");
			// showShadowBlob is written only in "0004"; the other versions write movement as
			// int16.
			if (bytes)
				file.i8(static_cast<int8>(entry.movement), "movement").i8(static_cast<int8>(entry.showShadowBlob), "showShadowBlob");
			else
				file.i16(static_cast<int16>(entry.movement), "movement");
			file.end();
		}
		// Passing false leaves the table without its "ASH " chunk naming a hierarchy.
		if (hierarchyChunk)
			file.chunk("ASH ").str(hierarchy, "animationStateHierarchy").end();
		// Closes "DATA", the version form and "LAT ".
		return file.end().end().end();
	}

	// The keyframe engine with the event table, the hierarchy list and its kind and the table
	// list, over a kit holding an empty default hierarchy, a default table naming it, an event
	// table of "swing" and "footstep" and the animation "animation/test.ans".
	class HierarchyTest : public KeyframeAnimationTest
	{
	protected:
		// All files are written before any list is installed. The lists then install in this
		// order: event table, hierarchy list, table list, hierarchy kind, table kind. The default
		// table is an empty "0004" one naming the default hierarchy.
		void SetUp() override
		{
			KeyframeAnimationTest::SetUp();
			write(AnimationStateHierarchyTemplateList::cms_defaultFileName, hierarchyFile({}));
			write(LogicalAnimationTableList::cms_defaultFileName, tableFile("0004", {}, AnimationStateHierarchyTemplateList::cms_defaultFileName));
			write(AnimationEventTable::cms_fileName, eventTableFile({"swing", "footstep"}));
			// The animation every TableEntry plays unless given another.
			write("animation/test.ans", animationFile(AnimationFile()));
			AnimationEventTable::install();
			AnimationStateHierarchyTemplateList::install();
			LogicalAnimationTableList::install();
			AnimationStateHierarchyTemplate::install();
			LogicalAnimationTable::install();
			if (runInitializeChain)
				InitializeChain::run();
		}

		// Writes under the given name and fetches by the CRC of that same name.
		std::shared_ptr<AnimationStateHierarchyTemplate const> loadHierarchy(DataFileBuilder const & file, std::string const & name = "animationstatehierarchy/test.ash")
		{
			write(name, file);
			return AnimationStateHierarchyTemplateList::fetch(CrcString(name.c_str()));
		}

		std::shared_ptr<LogicalAnimationTable const> loadTable(DataFileBuilder const & file, std::string const & name = "logicalanimationtable/test.lat")
		{
			write(name, file);
			return LogicalAnimationTableList::fetch(CrcString(name.c_str()));
		}

		// A "0004" table naming the hierarchy, each name playing "animation/<name>.ans".
		std::shared_ptr<LogicalAnimationTable const> loadTableOf(std::vector<std::string> const & names, std::string const & hierarchy, std::string const & name = "logicalanimationtable/test.lat")
		{
			std::vector<TableEntry> entries;
			for (std::string const & logicalName : names)
			{
				TableEntry entry;
				entry.name = logicalName;
				entry.animation = "animation/" + logicalName + ".ans";
				write(entry.animation, animationFile(AnimationFile()));
				entries.push_back(entry);
			}
			return loadTable(tableFile("0004", entries, hierarchy), name);
		}

		// Read in SetUp, so a derived fixture must change it in its constructor.
		bool runInitializeChain = true;
	};
}

#endif
