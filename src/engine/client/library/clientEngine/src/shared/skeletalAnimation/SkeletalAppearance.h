#ifndef INCLUDED_SkeletalAppearance_H
#define INCLUDED_SkeletalAppearance_H

#include "shared/skeletalAnimation/AnimationStateHierarchyAppearance.h"
#include "shared/skeletalAnimation/SkeletalAnimation.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/CrcString.h"

#include <memory>

class AnimationStateHierarchy;
class AnimationStateInterface;
class Skeleton;
class SkeletalAppearanceTemplate;

// The appearance of an animated character, made by SkeletalAppearanceTemplate. In the world it
// either animates itself (an animation state hierarchy chooses what to play, the root track
// plays it on its own skeleton) or, as a child on the same skeleton template as a skeletal
// ancestor, shares that ancestor's skeleton and does not animate. It does not draw yet: it is
// hit by nothing and gives no primitives.
//
// "ClientEngine/SkeletalAppearance": "rootTrackBlendTime" (0.1 s, how fast the overlay fades),
// "overrideDetailLevel", "singleBoneWeightingScreenSize"; debug flags "halfSpeedAnimations",
// "reportAnimations" and the drawing switches.
class SkeletalAppearance : public Appearance, public AnimationStateHierarchyAppearance
{
public:
	class RootTrack;

	// Registers the flags and reads the keys; the exit chain unregisters them.
	static void install();
	static float getRootTrackBlendTime();
	static void setHalfSpeedAnimations(bool halfSpeed);
	static void setReportAnimations(bool report);
	static void setRootTrackBlendTime(float blendTime);

	SkeletalAppearance(Object * owner, std::shared_ptr<SkeletalAppearanceTemplate const> const & appearanceTemplate);
	~SkeletalAppearance() override;

	SkeletalAppearance * asSkeletalAppearance() override;
	void addToWorld() override;
	void removeFromWorld() override;
	// Always 0: altered every frame.
	float alter(float elapsedSeconds) override;
	bool collide(Vector const & start, Vector const & end) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const override;
	void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool includeAllDetailLevels) const override;
	void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w) override;

	// The hierarchy's view of the appearance. The interface is valid while it animates itself.
	std::shared_ptr<LogicalAnimationTable const> const & getLogicalAnimationTable() const override;
	AnimationStateInterface const & getAnimationStateInterface() const override;
	Object * getOwnerObject() const override;
	CrcString const & getAppearanceTemplateName() const override;
	void playStateAnimation(LogicalAnimationTable::Entry const & stateEntry) override;
	void playStateTransition(LogicalAnimationTable::Entry const & stateEntry, LogicalAnimationTable::Entry const & transitionEntry) override;
	void playOneShotAnimation(LogicalAnimationTable::Entry const & entry) override;

	std::shared_ptr<SkeletalAppearanceTemplate const> const & getSkeletalAppearanceTemplate() const;
	// Empty outside the world.
	std::shared_ptr<Skeleton> const & getSkeleton() const;
	std::shared_ptr<AnimationStateHierarchy> const & getAnimationStateHierarchy() const;
	// The state track's animation; empty without a root track.
	std::shared_ptr<SkeletalAnimation> getCurrentStateAnimation() const;
	// The overlay's animation and weight; empty and 0 without a root track.
	std::shared_ptr<SkeletalAnimation> getCurrentAuxiliaryAnimation() const;
	float getAuxiliaryWeight() const;
	bool animatesItself() const;

private:
	std::shared_ptr<SkeletalAnimation> makeAnimation(LogicalAnimationTable::Entry const & entry, bool looping) const;
	void setSpeedFromMovement(SkeletalAnimation & animation) const;
	void playOverlay(LogicalAnimationTable::Entry const & entry, bool looping);

	void onAnimationEvent(CrcString const & eventName, bool restart);
	float onGetCompletionRatio();
	void onPlayLooping(LogicalAnimationTable::Entry const & entry);
	void onPlayOneShot(LogicalAnimationTable::Entry const & entry);
	void onStopAll();
	void subscribe();
	void unsubscribe();

	std::shared_ptr<SkeletalAppearanceTemplate const> const m_template;
	std::shared_ptr<LogicalAnimationTable const> const m_logicalAnimationTable;
	std::shared_ptr<Skeleton> m_skeleton;
	std::shared_ptr<RootTrack> m_rootTrack;
	std::shared_ptr<AnimationStateHierarchy> m_hierarchy;
	std::shared_ptr<AnimationStateInterface> m_stateInterface;
	bool m_animatesItself;
	bool m_subscribed;

	friend class RootTrack;
};

// The two tracks of an appearance that animates itself: the state track loops the state
// animation and cross-fades between state animations; the auxiliary track plays overlays on
// top with a weight that fades them in and out.
class SkeletalAppearance::RootTrack
{
public:
	explicit RootTrack(SkeletalAppearance & appearance);
	~RootTrack();
	RootTrack(RootTrack const &) = delete;
	RootTrack & operator=(RootTrack const &) = delete;

	void alter(float elapsedTime);
	void apply(Skeleton & skeleton);

	std::shared_ptr<SkeletalAnimation> const & getStateAnimation() const;
	std::shared_ptr<SkeletalAnimation> const & getAuxiliaryAnimation() const;
	float getWeight() const;
	void setWeight(float weight);
	void switchState(std::shared_ptr<SkeletalAnimation> const & animation);
	void switchAuxiliary(std::shared_ptr<SkeletalAnimation> const & animation);

private:
	void alterTrack(std::shared_ptr<SkeletalAnimation> & animation, SkeletalAnimation::EventSet & events, float elapsedTime, bool state);
	void switchTrack(std::shared_ptr<SkeletalAnimation> & track, std::shared_ptr<SkeletalAnimation> const & animation, bool state);
	void fireEvents(SkeletalAnimation::EventSet const & events);
	void onSetCompletionRatio(float ratio);

	SkeletalAppearance & m_appearance;
	std::shared_ptr<SkeletalAnimation> m_stateAnimation;
	SkeletalAnimation::EventSet m_stateEvents;
	std::shared_ptr<SkeletalAnimation> m_auxiliaryAnimation;
	SkeletalAnimation::EventSet m_auxiliaryEvents;
	float m_weight;
};

#endif
