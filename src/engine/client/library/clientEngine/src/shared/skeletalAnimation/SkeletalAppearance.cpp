#include "shared/skeletalAnimation/SkeletalAppearance.h"

#include "shared/clientEffect/PlayClientEffectEventEvent.h"
#include "shared/skeletalAnimation/AnimationStateHierarchy.h"
#include "shared/skeletalAnimation/AnimationStateHierarchyTemplate.h"
#include "shared/skeletalAnimation/DoubleBlendSkeletalAnimation.h"
#include "shared/skeletalAnimation/SingleBlendSkeletalAnimation.h"
#include "shared/skeletalAnimation/SkeletalAppearanceEvents.h"
#include "shared/skeletalAnimation/SkeletalAppearanceTemplate.h"
#include "shared/skeletalAnimation/SkeletalBoneMask.h"
#include "shared/skeletalAnimation/Skeleton.h"
#include "shared/skeletalAnimation/SkeletonTemplate.h"

#include "shared/appearance/AnimationStateInterface.h"
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/random/Random.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectLinearVelocityObjectPrerequisite.h"
#include "shared/skeletalAnimation/SkeletalAnimationTemplate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace SkeletalAppearanceNamespace
{
	char const * const cms_section = "ClientEngine/SkeletalAppearance";

	float ms_rootTrackBlendTime = 0.1f;
	int ms_overrideDetailLevel = -1;
	float ms_singleBoneWeightingScreenSize = 20.0f;

	bool ms_halfSpeedAnimations = false;
	bool ms_reportAnimations = false;
	bool ms_renderSkeleton = false;
	bool ms_renderBoneFrames = false;
	bool ms_renderBindPose = false;
	bool ms_renderBoneNames = false;
	bool ms_renderMesh = true;
	bool ms_enableProfiling = false;
	bool ms_freezeVertexBuffer = false;

	struct FlagEntry
	{
		bool * flag;
		char const * key;
	};

	FlagEntry const cms_flags[] = {
		{&ms_halfSpeedAnimations, "halfSpeedAnimations"},
		{&ms_reportAnimations, "reportAnimations"},
		{&ms_renderSkeleton, "renderSkeleton"},
		{&ms_renderBoneFrames, "renderBoneFrames"},
		{&ms_renderBindPose, "renderBindPose"},
		{&ms_renderBoneNames, "renderBoneNames"},
		{&ms_renderMesh, "renderMesh"},
		{&ms_enableProfiling, "enableProfiling"},
		{&ms_freezeVertexBuffer, "freezeVertexBuffer"},
	};

	// Puts the hierarchy of an object's skeletal appearance back into its initial state.
	class HierarchyReset : public AnimationStateHierarchy::Implementation
	{
	public:
		void resetToDefault(Object & object) override
		{
			std::shared_ptr<Appearance> const & appearance = object.getAppearance();
			SkeletalAppearance * const skeletal = appearance ? appearance->asSkeletalAppearance() : nullptr;
			if (skeletal && skeletal->getAnimationStateHierarchy())
				skeletal->getAnimationStateHierarchy()->reset();
		}
	};

	HierarchyReset ms_hierarchyReset;

	void remove()
	{
		AnimationStateHierarchy::install(nullptr);
		for (FlagEntry const & entry : cms_flags)
			DebugFlags::unregisterFlag(*entry.flag);
	}
}

using namespace SkeletalAppearanceNamespace;

void SkeletalAppearance::install()
{
	for (FlagEntry const & entry : cms_flags)
		DebugFlags::registerFlag(*entry.flag, cms_section, entry.key);
	ms_rootTrackBlendTime = ConfigFile::getKeyFloat(cms_section, "rootTrackBlendTime", 0.1f);
	ms_overrideDetailLevel = ConfigFile::getKeyInt(cms_section, "overrideDetailLevel", -1);
	ms_singleBoneWeightingScreenSize = ConfigFile::getKeyFloat(cms_section, "singleBoneWeightingScreenSize", 20.0f);
	AnimationStateHierarchy::install(&ms_hierarchyReset);
	ExitChain::add(SkeletalAppearanceNamespace::remove, "SkeletalAppearance");
}

float SkeletalAppearance::getRootTrackBlendTime()
{
	return ms_rootTrackBlendTime;
}

void SkeletalAppearance::setHalfSpeedAnimations(bool const halfSpeed)
{
	ms_halfSpeedAnimations = halfSpeed;
}

void SkeletalAppearance::setReportAnimations(bool const report)
{
	ms_reportAnimations = report;
}

void SkeletalAppearance::setRootTrackBlendTime(float const blendTime)
{
	ms_rootTrackBlendTime = blendTime;
}

SkeletalAppearance::SkeletalAppearance(Object * const owner, std::shared_ptr<SkeletalAppearanceTemplate const> const & appearanceTemplate) :
	Appearance(owner, appearanceTemplate),
	AnimationStateHierarchyAppearance(),
	m_template(appearanceTemplate),
	m_logicalAnimationTable(appearanceTemplate->getLogicalAnimationTable()),
	m_skeleton(),
	m_rootTrack(),
	m_hierarchy(),
	m_stateInterface(),
	m_animatesItself(true),
	m_subscribed(false)
{
}

SkeletalAppearance::~SkeletalAppearance()
{
	unsubscribe();
	// The hierarchy and the root track reach back into the appearance while they go.
	m_hierarchy.reset();
	m_rootTrack.reset();
}

SkeletalAppearance * SkeletalAppearance::asSkeletalAppearance()
{
	return this;
}

void SkeletalAppearance::addToWorld()
{
	Appearance::addToWorld();

	m_animatesItself = true;
	Object * const owner = getOwner();
	std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate = m_template->getSkeletonTemplate();
	// Parents are few; the walk ends at the root.
	for (std::shared_ptr<Object> ancestor = owner ? owner->getParent() : std::shared_ptr<Object>(); ancestor; ancestor = ancestor->getParent())
	{
		std::shared_ptr<Appearance> const & appearance = ancestor->getAppearance();
		SkeletalAppearance * const skeletal = appearance ? appearance->asSkeletalAppearance() : nullptr;
		if (skeletal && skeletal->m_skeleton && skeletal->m_skeleton->getSkeletonTemplate() == skeletonTemplate)
		{
			m_animatesItself = false;
			m_skeleton = skeletal->m_skeleton;
			break;
		}
	}

	if (m_animatesItself)
	{
		m_stateInterface = std::make_shared<AnimationStateInterface>();
		m_rootTrack.reset();
		m_rootTrack = std::make_shared<RootTrack>(*this);
		m_hierarchy.reset();
		if (m_logicalAnimationTable && m_logicalAnimationTable->getAnimationStateHierarchyTemplate())
			m_hierarchy = m_logicalAnimationTable->getAnimationStateHierarchyTemplate()->createHierarchy(*this);
		if (m_hierarchy)
			m_hierarchy->reset();
		m_skeleton = m_template->createSkeleton();
		m_rootTrack->apply(*m_skeleton);
		m_skeleton->update();
	}

	subscribe();
}

void SkeletalAppearance::removeFromWorld()
{
	Appearance::removeFromWorld();
	m_skeleton.reset();
	unsubscribe();
}

float SkeletalAppearance::alter(float const elapsedSeconds)
{
	if (m_animatesItself && m_rootTrack && m_skeleton)
	{
		Object * const owner = getOwner();
		uint32 const controlFlags = owner ? GetControlFlagsQuery::get().ask(*owner, 0u) : 0u;
		m_stateInterface->setControlFlags(controlFlags & 0x3Fu);
		if (m_hierarchy)
			m_hierarchy->alter(elapsedSeconds);
		m_rootTrack->alter(ms_halfSpeedAnimations ? elapsedSeconds * 0.5f : elapsedSeconds);
		m_rootTrack->apply(*m_skeleton);
		m_skeleton->update();
	}
	return std::min(Appearance::alter(elapsedSeconds), 0.0f);
}

bool SkeletalAppearance::collide(Vector const &, Vector const &) const
{
	return false;
}

bool SkeletalAppearance::collide(Vector const &, Vector const &, Vector &) const
{
	return false;
}

bool SkeletalAppearance::collide(Vector const &, Vector const &, Vector &, Vector &) const
{
	return false;
}

bool SkeletalAppearance::collide(Vector const &, Vector const &, Vector &, Vector &, std::shared_ptr<ShaderPrimitive> &) const
{
	return false;
}

void SkeletalAppearance::fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> &, bool) const
{
}

void SkeletalAppearance::updateShaderPrimitives(CameraView const &, Transform const &)
{
}

std::shared_ptr<LogicalAnimationTable const> const & SkeletalAppearance::getLogicalAnimationTable() const
{
	return m_logicalAnimationTable;
}

AnimationStateInterface const & SkeletalAppearance::getAnimationStateInterface() const
{
	return *m_stateInterface;
}

Object * SkeletalAppearance::getOwnerObject() const
{
	return getOwner();
}

CrcString const & SkeletalAppearance::getAppearanceTemplateName() const
{
	return Appearance::getAppearanceTemplateName();
}

std::shared_ptr<SkeletalAnimation> SkeletalAppearance::makeAnimation(LogicalAnimationTable::Entry const & entry, bool const looping) const
{
	std::shared_ptr<SkeletalAnimationTemplate const> const animationTemplate = entry.animationTemplate ? entry.animationTemplate : LogicalAnimationTable::getDefaultAnimationTemplate();
	if (!animationTemplate)
		return std::shared_ptr<SkeletalAnimation>();
	std::shared_ptr<SkeletalAnimation> const animation = animationTemplate->createAnimation(m_template->getSkeletonTemplate(), entry.boneMask, static_cast<int>(entry.priority), entry.additive, entry.rotationOnly, entry.movement, entry.showShadowBlob, looping);
	if (!animation)
		return animation;
	if (animation->isLooping())
		animation->setCompletionRatio(Random::random(0.0f, 1.0f));
	if (animation->isMovement())
		setSpeedFromMovement(*animation);
	return animation;
}

void SkeletalAppearance::setSpeedFromMovement(SkeletalAnimation & animation) const
{
	Object * const owner = getOwner();
	Vector const still(0.0f, 0.0f, 0.0f);
	Vector const velocity = owner ? ObjectLinearVelocityObjectPrerequisite::getMovementVelocityQuery().ask(*owner, still) : still;
	float const movementSpeed = animation.getMovementSpeed();
	animation.setSpeed(movementSpeed > 0.0f ? velocity.magnitude() / movementSpeed : 1.0f);
}

void SkeletalAppearance::playStateAnimation(LogicalAnimationTable::Entry const & stateEntry)
{
	if (!m_rootTrack)
		return;
	std::shared_ptr<SkeletalAnimation> const next = makeAnimation(stateEntry, true);
	if (!next)
		return;
	std::shared_ptr<SkeletalAnimation> const current = m_rootTrack->getStateAnimation();
	if (current)
	{
		if (current->getAnimationName() != next->getAnimationName())
			m_rootTrack->switchState(std::make_shared<SingleBlendSkeletalAnimation>(m_template->getSkeletonTemplate(), current, next, stateEntry.blendTime));
	}
	else
		m_rootTrack->switchState(next);

	if (stateEntry.movement)
	{
		m_rootTrack->switchAuxiliary(std::shared_ptr<SkeletalAnimation>());
		m_rootTrack->setWeight(0.0f);
	}
}

void SkeletalAppearance::playStateTransition(LogicalAnimationTable::Entry const & stateEntry, LogicalAnimationTable::Entry const & transitionEntry)
{
	if (!m_rootTrack)
		return;
	std::shared_ptr<SkeletalAnimation> const final = makeAnimation(stateEntry, true);
	if (!final)
		return;
	std::shared_ptr<SkeletalAnimation> const current = m_rootTrack->getStateAnimation();
	if (!current)
	{
		m_rootTrack->switchState(final);
		return;
	}
	std::shared_ptr<SkeletalAnimation> const transition = makeAnimation(transitionEntry, false);
	if (!transition)
	{
		m_rootTrack->switchState(std::make_shared<SingleBlendSkeletalAnimation>(m_template->getSkeletonTemplate(), current, final, stateEntry.blendTime));
		return;
	}
	m_rootTrack->switchState(std::make_shared<DoubleBlendSkeletalAnimation>(m_template->getSkeletonTemplate(), current, transition, final, transitionEntry.blendTime, stateEntry.blendTime));
}

void SkeletalAppearance::playOneShotAnimation(LogicalAnimationTable::Entry const & entry)
{
	if (!m_rootTrack)
		return;
	std::shared_ptr<SkeletalAnimation> const & current = m_rootTrack->getAuxiliaryAnimation();
	if (current && current->getPriority() > static_cast<int>(entry.priority))
		return;
	playOverlay(entry, false);
}

void SkeletalAppearance::playOverlay(LogicalAnimationTable::Entry const & entry, bool const looping)
{
	std::shared_ptr<SkeletalAnimation> const next = makeAnimation(entry, looping);
	if (!next)
		return;
	std::shared_ptr<SkeletalAnimation> const current = m_rootTrack->getAuxiliaryAnimation();
	if (current)
		m_rootTrack->switchAuxiliary(std::make_shared<SingleBlendSkeletalAnimation>(m_template->getSkeletonTemplate(), current, next, entry.blendTime));
	else
		m_rootTrack->switchAuxiliary(next);
}

std::shared_ptr<SkeletalAppearanceTemplate const> const & SkeletalAppearance::getSkeletalAppearanceTemplate() const
{
	return m_template;
}

std::shared_ptr<Skeleton> const & SkeletalAppearance::getSkeleton() const
{
	return m_skeleton;
}

std::shared_ptr<AnimationStateHierarchy> const & SkeletalAppearance::getAnimationStateHierarchy() const
{
	return m_hierarchy;
}

std::shared_ptr<SkeletalAnimation> SkeletalAppearance::getCurrentStateAnimation() const
{
	return m_rootTrack ? m_rootTrack->getStateAnimation() : std::shared_ptr<SkeletalAnimation>();
}

std::shared_ptr<SkeletalAnimation> SkeletalAppearance::getCurrentAuxiliaryAnimation() const
{
	return m_rootTrack ? m_rootTrack->getAuxiliaryAnimation() : std::shared_ptr<SkeletalAnimation>();
}

float SkeletalAppearance::getAuxiliaryWeight() const
{
	return m_rootTrack ? m_rootTrack->getWeight() : 0.0f;
}

bool SkeletalAppearance::animatesItself() const
{
	return m_animatesItself;
}

void SkeletalAppearance::onAnimationEvent(CrcString const & eventName, bool)
{
	if (m_animatesItself && m_hierarchy)
		m_hierarchy->handleAnimationEvent(eventName);
}

float SkeletalAppearance::onGetCompletionRatio()
{
	return 0.0f;
}

void SkeletalAppearance::onPlayLooping(LogicalAnimationTable::Entry const & entry)
{
	if (m_animatesItself && m_rootTrack)
		playOverlay(entry, true);
}

void SkeletalAppearance::onPlayOneShot(LogicalAnimationTable::Entry const & entry)
{
	if (m_animatesItself)
		playOneShotAnimation(entry);
}

void SkeletalAppearance::onStopAll()
{
}

void SkeletalAppearance::subscribe()
{
	Object * const owner = getOwner();
	if (!owner || m_subscribed)
		return;
	m_subscribed = true;
	AnimationEventEvent::get().subscribe(*owner, this, &SkeletalAppearance::onAnimationEvent);
	GetCurrentAnimationCompletionRatioQuery::get().subscribe(*owner, this, &SkeletalAppearance::onGetCompletionRatio);
	PlayLoopingAnimationEvent::get().subscribe(*owner, this, &SkeletalAppearance::onPlayLooping);
	PlayOneShotAnimationEvent::get().subscribe(*owner, this, &SkeletalAppearance::onPlayOneShot);
	StopAllAnimationsEvent::get().subscribe(*owner, this, &SkeletalAppearance::onStopAll);
}

void SkeletalAppearance::unsubscribe()
{
	Object * const owner = getOwner();
	if (!owner || !m_subscribed)
		return;
	m_subscribed = false;
	AnimationEventEvent::get().unsubscribe(*owner, this, &SkeletalAppearance::onAnimationEvent);
	GetCurrentAnimationCompletionRatioQuery::get().unsubscribe(*owner, this, &SkeletalAppearance::onGetCompletionRatio);
	PlayLoopingAnimationEvent::get().unsubscribe(*owner, this, &SkeletalAppearance::onPlayLooping);
	PlayOneShotAnimationEvent::get().unsubscribe(*owner, this, &SkeletalAppearance::onPlayOneShot);
	StopAllAnimationsEvent::get().unsubscribe(*owner, this, &SkeletalAppearance::onStopAll);
}

// ======================================================================

SkeletalAppearance::RootTrack::RootTrack(SkeletalAppearance & appearance) :
	m_appearance(appearance),
	m_stateAnimation(),
	m_stateEvents(),
	m_auxiliaryAnimation(),
	m_auxiliaryEvents(),
	m_weight(0.0f)
{
	if (Object * const owner = m_appearance.getOwner())
		SetAnimationCompletionRatioEvent::get().subscribe(*owner, this, &RootTrack::onSetCompletionRatio);
}

SkeletalAppearance::RootTrack::~RootTrack()
{
	if (Object * const owner = m_appearance.getOwner())
		SetAnimationCompletionRatioEvent::get().unsubscribe(*owner, this, &RootTrack::onSetCompletionRatio);
}

void SkeletalAppearance::RootTrack::alter(float const elapsedTime)
{
	m_stateEvents.clear();
	alterTrack(m_stateAnimation, m_stateEvents, elapsedTime, true);
	m_auxiliaryEvents.clear();
	alterTrack(m_auxiliaryAnimation, m_auxiliaryEvents, elapsedTime, false);

	float const blendTime = ms_rootTrackBlendTime;
	// A blend time that is not a positive number moves the weight at once.
	bool const instant = !(blendTime > 0.0f) || !std::isfinite(blendTime);
	if (!m_auxiliaryAnimation)
		m_weight = 0.0f;
	else if (m_auxiliaryAnimation->getTargetAnimation() || m_auxiliaryAnimation->getTimeRemaining() > (instant ? 0.0f : blendTime))
	{
		bool const pushedOut = m_stateAnimation && m_stateAnimation->isTransition();
		if (instant)
			m_weight = pushedOut ? 0.0f : 1.0f;
		else if (pushedOut)
			m_weight = std::max(m_weight - elapsedTime / blendTime, 0.0f);
		else
			m_weight = std::min(m_weight + elapsedTime / blendTime, 1.0f);
	}
	else if (instant)
		m_weight = 0.0f;
	else
		m_weight = std::min(m_weight, m_auxiliaryAnimation->getTimeRemaining() / blendTime);

	if (m_weight < 1.0f)
		fireEvents(m_stateEvents);
	if (m_weight > 0.0f)
		fireEvents(m_auxiliaryEvents);
}

void SkeletalAppearance::RootTrack::fireEvents(SkeletalAnimation::EventSet const & events)
{
	Object * const owner = m_appearance.getOwner();
	if (!owner)
		return;
	for (CrcString const & name : events)
		PlayClientEffectEventEvent::fire(*owner, std::shared_ptr<Object>(), name.getCrc());
}

void SkeletalAppearance::RootTrack::apply(Skeleton & skeleton)
{
	std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate = skeleton.getSkeletonTemplate();
	int const count = skeletonTemplate->getNumberOfBones();
	if (m_weight == 0.0f)
	{
		if (!m_stateAnimation)
			return;
		SkeletalAnimation::Transforms const & state = m_stateAnimation->getTransforms();
		for (int bone = 0; bone < count && bone < static_cast<int>(state.size()); ++bone)
			skeleton.setLocalTransform(bone, false, state[static_cast<size_t>(bone)]);
		return;
	}
	if (!m_auxiliaryAnimation)
		return;
	std::shared_ptr<SkeletalBoneMask const> const & mask = m_auxiliaryAnimation->getBoneMask();
	// An additive overlay holds only changes: it goes onto the state pose below.
	if (m_weight == 1.0f && !mask && !m_auxiliaryAnimation->isAdditive())
	{
		SkeletalAnimation::Transforms const & auxiliary = m_auxiliaryAnimation->getTransforms();
		for (int bone = 0; bone < count && bone < static_cast<int>(auxiliary.size()); ++bone)
			skeleton.setLocalTransform(bone, false, auxiliary[static_cast<size_t>(bone)]);
		return;
	}
	if (!m_stateAnimation)
		return;
	SkeletalAnimation::Transforms const & state = m_stateAnimation->getTransforms();
	SkeletalAnimation::Transforms const & auxiliary = m_auxiliaryAnimation->getTransforms();
	bool const additive = m_auxiliaryAnimation->isAdditive();
	// A masked overlay fully in takes its bones as they are: no interpolation to reach them.
	bool const full = m_weight == 1.0f;
	int const written = std::min(count, static_cast<int>(std::min(state.size(), auxiliary.size())));
	for (int bone = 0; bone < written; ++bone)
	{
		size_t const index = static_cast<size_t>(bone);
		if (!mask || mask->containsBone(skeletonTemplate->getBoneName(bone)))
		{
			if (additive)
			{
				// The overlay's change, scaled by the weight, goes onto this frame's state pose:
				// the skeleton keeps its local transforms between frames, so composing onto
				// them would add the change again every frame.
				skeleton.setLocalTransform(bone, false, state[index]);
				skeleton.setLocalTransform(bone, true, full ? auxiliary[index] : Transform::identity.interpolate(auxiliary[index], m_weight));
			}
			else
				skeleton.setLocalTransform(bone, false, full ? auxiliary[index] : state[index].interpolate(auxiliary[index], m_weight));
		}
		else
			skeleton.setLocalTransform(bone, false, state[index]);
	}
}

std::shared_ptr<SkeletalAnimation> const & SkeletalAppearance::RootTrack::getStateAnimation() const
{
	return m_stateAnimation;
}

std::shared_ptr<SkeletalAnimation> const & SkeletalAppearance::RootTrack::getAuxiliaryAnimation() const
{
	return m_auxiliaryAnimation;
}

float SkeletalAppearance::RootTrack::getWeight() const
{
	return m_weight;
}

void SkeletalAppearance::RootTrack::setWeight(float const weight)
{
	m_weight = weight;
}

void SkeletalAppearance::RootTrack::switchState(std::shared_ptr<SkeletalAnimation> const & animation)
{
	switchTrack(m_stateAnimation, animation, true);
}

void SkeletalAppearance::RootTrack::switchAuxiliary(std::shared_ptr<SkeletalAnimation> const & animation)
{
	switchTrack(m_auxiliaryAnimation, animation, false);
}

void SkeletalAppearance::RootTrack::alterTrack(std::shared_ptr<SkeletalAnimation> & animation, SkeletalAnimation::EventSet & events, float const elapsedTime, bool const state)
{
	if (!animation)
		return;
	if (state && animation->isMovement())
		m_appearance.setSpeedFromMovement(*animation);
	animation->alter(events, elapsedTime);
	if (animation->getTimeRemaining() > 0.0f)
		return;
	// Held while the track lets go of the finished animation.
	std::shared_ptr<SkeletalAnimation> const target = animation->getTargetAnimation();
	switchTrack(animation, target, state);
}

void SkeletalAppearance::RootTrack::switchTrack(std::shared_ptr<SkeletalAnimation> & track, std::shared_ptr<SkeletalAnimation> const & animation, bool const state)
{
	Object * const owner = m_appearance.getOwner();
	// Held: the track may be the argument's own home.
	std::shared_ptr<SkeletalAnimation> const next = animation;
	std::shared_ptr<SkeletalAnimation> const old = track;
	if (old)
	{
		if (owner)
			AnimationStoppedEvent::get().fire(*owner, old);
		if (ms_reportAnimations)
			REPORT_INFORMATION(("%s: %s", state ? "-anim/sta" : "-anim/aux", old->getName().getString()));
	}
	track = next;
	if (next)
	{
		if (owner)
			AnimationStartedEvent::get().fire(*owner, next);
		if (ms_reportAnimations)
			REPORT_INFORMATION(("%s: %s", state ? "+anim/sta" : "+anim/aux", next->getName().getString()));
	}
}

void SkeletalAppearance::RootTrack::onSetCompletionRatio(float const ratio)
{
	if (m_stateAnimation)
		m_stateAnimation->setCompletionRatio(ratio);
}
