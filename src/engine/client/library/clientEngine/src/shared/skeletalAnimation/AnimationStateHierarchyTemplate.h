#ifndef INCLUDED_AnimationStateHierarchyTemplate_H
#define INCLUDED_AnimationStateHierarchyTemplate_H

#include "shared/core/CrcString.h"
#include "shared/objectPrerequisite/ObjectPrerequisite.h"
#include "shared/resource/FileResource.h"

#include <map>
#include <memory>
#include <utility>
#include <vector>

class AnimationStateHierarchy;
class AnimationStateHierarchyAppearance;
class DataFileReadInterface;

// How a character chooses its looping animations, from a ".ash" file (form "ASH ", version
// "0000") fetched through AnimationStateHierarchyTemplateList: named states, each with loop
// animations per mood (one idle name, or eight or ten directional ones), fidgets, one-shots
// per animation event, transitions to other states guarded by object prerequisites, and
// transitions between moods. Every animation name is a logical one, resolved through the
// logical animation table at run time.
//
//   FORM "ASH " > FORM "0000"
//     CHUNK "DATA": movement threshold
//     FORM "STAT" (each state) > FORM "0001"
//       CHUNK "DATA": name, position x, y
//       FORM "LOOP" (any number): entries of CHUNK "IDLE" | "DC08" | "DC10" (mood, 1, 8 or 10
//         names), each followed by an optional CHUNK "FIDG" (the mood's fidgets)
//       FORM "TRNS" (optional) > FORM "0000" > FORM "TRAN" (each) > FORM "0002":
//         CHUNK "DATA" (destination, position x, y), FORM "MOOD" (CHUNK "ENTR": mood, name),
//         FORM "OPRE" (optional: prerequisites to the form's end)
//       FORM "EVTS" (optional) > FORM "0000" > CHUNK "EVNT" (each): event, name
//       FORM "FIDG" (optional) > CHUNK "DATA": minimum time, chance per second, names
//       FORM "MTRA" (each) > FORM "0000" > CHUNK "DATA": from mood, to mood, name
class AnimationStateHierarchyTemplate : public FileResource
{
public:
	// Direction indices of directional loop entries.
	enum Direction
	{
		D_forward = 0,
		D_forwardLeft = 1,
		D_left = 2,
		D_backwardLeft = 3,
		D_backward = 4,
		D_backwardRight = 5,
		D_right = 6,
		D_forwardRight = 7,
		D_up = 8,
		D_down = 9
	};

	typedef std::vector<CrcString> Names;
	typedef std::vector<std::pair<CrcString, Names>> MoodNames;

	class Transition
	{
	public:
		CrcString destinationStateName;
		// (mood, logical animation name) in file order.
		std::vector<std::pair<CrcString, CrcString>> moodEntries;
		ObjectPrerequisite::List prerequisites;
		float positionX = 0.0f;
		float positionY = 0.0f;
	};

	class MoodTransition
	{
	public:
		CrcString originalMood;
		CrcString destinationMood;
		CrcString transitionAnimationName;
	};

	class State
	{
	public:
		// The names of the first entry of the mood; else of the last "default" entry; else none.
		Names const & getLoopAnimations(CrcString const & mood) const;
		Names const & getMoodFidgets(CrcString const & mood) const;
		// The empty name when the state does not handle the event.
		CrcString const & getEventAnimation(CrcString const & eventName) const;
		bool handlesEvent(CrcString const & eventName) const;
		// The first with both moods equal; null for none.
		std::shared_ptr<MoodTransition const> findMoodTransition(CrcString const & fromMood, CrcString const & toMood) const;

		CrcString name;
		MoodNames loopAnimations;
		// One entry per loop entry, in the same order.
		MoodNames moodFidgets;
		std::map<CrcString, CrcString> events;
		float minimumTimeBeforeFidget = 0.0f;
		float fidgetChancePerSecond = 0.0f;
		Names stateFidgets;
		std::vector<std::shared_ptr<Transition const>> transitions;
		std::vector<std::shared_ptr<MoodTransition const>> moodTransitions;
		// Kept for editing only.
		float positionX = 0.0f;
		float positionY = 0.0f;
	};

	typedef std::map<CrcString, std::shared_ptr<State const>> States;

	// Binds "ASH " in the list and makes the shared empty transition; the exit chain removes
	// both under "AnimationStateHierarchyTemplate".
	static void install();
	static std::shared_ptr<AnimationStateHierarchyTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);
	static CrcString const & getDefaultMood();
	// The transition that enters the initial state: no mood entries, no prerequisites.
	static std::shared_ptr<Transition const> const & getEmptyTransition();
	// The mood's loop names at the direction, or the first name when the list is shorter;
	// the empty name when the mood has none.
	static CrcString const & getLoopAnimationName(State const & state, int direction, CrcString const & mood);

	AnimationStateHierarchyTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~AnimationStateHierarchyTemplate() override;

	// A running hierarchy of this template for the appearance.
	std::shared_ptr<AnimationStateHierarchy> createHierarchy(AnimationStateHierarchyAppearance & appearance) const;

	States const & getStates() const;
	// Null when there is no such state.
	std::shared_ptr<State const> findState(CrcString const & name) const;
	CrcString const & getInitialStateName() const;
	float getMovementThreshold() const;

	// Event names checked against the animation event table; events without an animation and
	// transitions without prerequisites warned about; prerequisites validated.
	void validate() const override;
	// The initial state first, then the others in name order.
	void save(DataFileWriteInterface & writer) const override;

private:
	static void remove();

	void load(DataFileReadInterface & reader);
	void loadState(DataFileReadInterface & reader);
	void saveState(State const & state, DataFileWriteInterface & writer) const;

	States m_states;
	CrcString m_initialStateName;
	float m_movementThreshold;
};

#endif
