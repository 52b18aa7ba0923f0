#ifndef INCLUDED_CameraModifier_H
#define INCLUDED_CameraModifier_H

#include <memory>
#include <vector>

class Camera;
class EventContextOwner;
struct CameraFlags;

// A change that a client effect makes to the game camera for a while: raise camera flags,
// zoom, move the camera to a scripted place, or run a cutscene. Camera sub-effect modifiers
// make them and hand them to their effect's data source, which keeps them in a list and
// alters the list on its camera once per frame (alterList). Always owned through shared
// pointers.
class CameraModifier
{
public:
	typedef std::vector<std::shared_ptr<CameraModifier>> List;

	// Alters each modifier once, in the order they were added, and drops those whose alter
	// answers false; modifiers that change the same camera property act one after the other,
	// and the flags of all of them add up.
	static void alterList(List & modifiers, Camera & camera, CameraFlags & flags, std::shared_ptr<EventContextOwner> const & owner, float elapsedSeconds);

	virtual ~CameraModifier();

	// The frame's change: the flags are added to, events go to the owner (the holder of the
	// list; may be empty). False to be removed.
	virtual bool alter(Camera & camera, CameraFlags & flags, std::shared_ptr<EventContextOwner> const & owner, float elapsedSeconds) = 0;

protected:
	class BlendPhases;
};

// The timing that the zoom and the scripted move share: blend in over one time, hold for
// another, blend out over a third, in phases 0 (not started), 1 (blending in), 2 (holding)
// and 3 (blending out). The first frame starts at time 0; the frame that finishes a phase
// carries what is left over into the next, which starts at the following frame.
class CameraModifier::BlendPhases
{
public:
	enum Stage
	{
		S_blendIn,
		S_hold,
		S_blendOut
	};

	BlendPhases(float blendInTime, float holdTime, float blendOutTime);

	// One frame: the stage to apply, with the share of its blend done (0 to 1; 1 for a blend
	// of no time and while holding).
	Stage advance(float elapsedSeconds, float & blend);
	// Blended out: the modifier goes.
	bool isFinished() const;
	int getPhase() const;

private:
	float m_blendInTime;
	float m_holdTime;
	float m_blendOutTime;
	int m_phase;
	float m_timer;
};

#endif
