/*
 * Draws and animates a skinned character: the template's high and low meshes become detail levels
 * of shader primitives, and each primitive skins its vertices from a skeleton when the batcher
 * asks for them. Joining the world either borrows the skeleton of the nearest ancestor built on
 * the same skeleton template, leaving that ancestor to pose it, or creates this appearance's own
 * skeleton with a root track, an animation state interface and a state hierarchy. Each alter then
 * runs the hierarchy and advances the root track's state and overlay animations. It mixes them by
 * the overlay weight into the skeleton's local transforms and updates the skeleton. Animation
 * requests arrive through events subscribed on the owner between addToWorld and removeFromWorld,
 * while install registers the debug flags, reads the configuration and hooks the hierarchy reset.
 */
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

#include "shared/core/ClientEngineConfig.h"
#include "shared/graphics/CameraView.h"
#include "shared/graphics/IndexBufferWriteStream.h"
#include "shared/graphics/Shader.h"
#include "shared/graphics/ShaderTemplate.h"
#include "shared/graphics/VertexBufferWriteStream.h"

#include "shared/appearance/AnimationStateInterface.h"
#include "shared/appearance/HardpointMap.h"
#include "shared/appearance/SetColorMultiplierEvent.h"
#include "shared/core/CallChain.h"
#include "shared/core/ConfigFile.h"
#include "shared/core/DebugFlags.h"
#include "shared/core/ErrorReporter.h"
#include "shared/extent/SphereExtent.h"
#include "shared/graphics/DebugDraw.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/graphics/Frustum.h"
#include "shared/math/FloatArgb.h"
#include "shared/math/IndexedTriangleList.h"
#include "shared/math/PackedArgb.h"
#include "shared/math/Rectangle2d.h"
#include "shared/random/Random.h"
#include "shared/object/Object.h"
#include "shared/objectPrerequisite/ObjectLinearVelocityObjectPrerequisite.h"
#include "shared/skeletalAnimation/SkeletalAnimationTemplate.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string_view>

namespace SkeletalAppearanceNamespace
{
	// Names both the configuration section read by install and the section the debug flags are
	// registered under.
	char const * const cms_section = "ClientEngine/SkeletalAppearance";

	// Seconds the root track takes to move the overlay weight between 0 and 1; every
	// RootTrack::alter reads it afresh, so a change takes effect on the next frame.
	float ms_rootTrackBlendTime = 0.1f;
	// -1 lets chooseDetailLevel pick by screen size; a value of 0 or more forces that level.
	int ms_overrideDetailLevel = -1;
	float ms_singleBoneWeightingScreenSize = 20.0f;

	// Debug switches read by this file; each is listed in cms_flags, which is how install
	// registers them and remove unregisters them.
	bool ms_halfSpeedAnimations = false;
	bool ms_reportAnimations = false;
	bool ms_renderSkeleton = false;
	bool ms_renderBoneFrames = false;
	bool ms_renderBindPose = false;
	bool ms_renderBoneNames = false;
	bool ms_renderMesh = true;
	bool ms_enableProfiling = false;
	bool ms_freezeVertexBuffer = false;

	// One debug flag: the variable it controls, its key under cms_section and the value it gets
	// just before registration.
	struct FlagEntry
	{
		bool * flag;
		char const * key;
		bool defaultValue;
	};

	// Walked by both install and remove, so a flag added here is registered and unregistered along
	// with the others.
	FlagEntry const cms_flags[] = {
		{&ms_halfSpeedAnimations, "halfSpeedAnimations", false},
		{&ms_reportAnimations, "reportAnimations", false},
		{&ms_renderSkeleton, "renderSkeleton", false},
		{&ms_renderBoneFrames, "renderBoneFrames", false},
		{&ms_renderBindPose, "renderBindPose", false},
		{&ms_renderBoneNames, "renderBoneNames", false},
		{&ms_renderMesh, "renderMesh", true},
		{&ms_enableProfiling, "enableProfiling", false},
		{&ms_freezeVertexBuffer, "freezeVertexBuffer", false},
	};

	// Length of the axes drawn at each bone when renderBoneFrames is on.
	float const cms_boneFrameSize = 0.1f;

	// Left limbs red, right ones blue ("_lower" parts only by their own side), the rest white.
	PackedArgb getBindPoseColor(std::string_view const name)
	{
		// Substring test on the bone name. Example: "thigh_l" holds "_l" and not "_lower", so it
		// is red; "foot_lower_r" holds "_l" only inside "_lower", so the first test fails and
		// "_lower_r" makes it blue.
		auto const holds = [name](char const * const part) { return name.find(part) != std::string_view::npos; };
		bool const lower = holds("_lower");
		PackedArgb color = PackedArgb::white;
		if ((holds("_l") && !lower) || holds("_lower_l"))
			color = PackedArgb::red;
		// The right-side test runs last, so a name that passes both tests is drawn blue.
		if ((holds("_r") && !lower) || holds("_lower_r"))
			color = PackedArgb::blue;
		return color;
	}

	// Puts the hierarchy of an object's skeletal appearance back into its initial state.
	class HierarchyReset : public AnimationStateHierarchy::Implementation
	{
	public:
		// Objects with no appearance, a non-skeletal one or a skeletal one without a hierarchy are
		// left alone.
		void resetToDefault(Object & object) override
		{
			std::shared_ptr<Appearance> const & appearance = object.getAppearance();
			SkeletalAppearance * const skeletal = appearance ? appearance->asSkeletalAppearance() : nullptr;
			if (skeletal && skeletal->getAnimationStateHierarchy())
				skeletal->getAnimationStateHierarchy()->reset();
		}
	};

	// One instance for the program, handed to AnimationStateHierarchy::install, so the pointer
	// stays valid until remove clears it.
	HierarchyReset ms_hierarchyReset;

	// Undoes install: clears the hierarchy hook first, then unregisters each flag in cms_flags;
	// runs from the exit chain.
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
	// Registering keeps a flag's value unless the configuration names it: start from the defaults.
	for (FlagEntry const & entry : cms_flags)
	{
		*entry.flag = entry.defaultValue;
		DebugFlags::registerFlag(*entry.flag, cms_section, entry.key);
	}
	// The defaults match the initial values above, so a key missing from the configuration leaves
	// the setting unchanged.
	ms_rootTrackBlendTime = ConfigFile::getKeyFloat(cms_section, "rootTrackBlendTime", 0.1f);
	ms_overrideDetailLevel = ConfigFile::getKeyInt(cms_section, "overrideDetailLevel", -1);
	ms_singleBoneWeightingScreenSize = ConfigFile::getKeyFloat(cms_section, "singleBoneWeightingScreenSize", 20.0f);
	AnimationStateHierarchy::install(&ms_hierarchyReset);
	// Queues remove so the hook and the flag registrations are undone at shutdown.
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

// A value of 0 or less, or one that is not finite, makes RootTrack::alter move the weight at once
// instead of over time.
void SkeletalAppearance::setRootTrackBlendTime(float const blendTime)
{
	ms_rootTrackBlendTime = blendTime;
}

void SkeletalAppearance::setOverrideDetailLevel(int const level)
{
	ms_overrideDetailLevel = level;
}

// The render extent starts as a unit sphere at the origin and is refitted each frame by
// updateRenderExtent. No skeleton exists yet; addToWorld supplies one.
SkeletalAppearance::SkeletalAppearance(Object * const owner, std::shared_ptr<SkeletalAppearanceTemplate const> const & appearanceTemplate) :
	Appearance(owner, appearanceTemplate),
	AnimationStateHierarchyAppearance(),
	m_template(appearanceTemplate),
	m_logicalAnimationTable(appearanceTemplate->getLogicalAnimationTable()),
	m_renderExtent(std::make_shared<SphereExtent>(Sphere(Vector::zero, 1.0f))),
	m_skeleton(),
	m_rootTrack(),
	m_hierarchy(),
	m_stateInterface(),
	m_detailLevels(),
	m_currentDetailLevel(0),
	m_animatesItself(true),
	m_subscribed(false)
{
	// Every primitive starts with the template's render sphere, or the unit sphere without one;
	// LocalShaderPrimitive::update later replaces it with the appearance's extent.
	std::shared_ptr<Extent const> const templateExtent = appearanceTemplate->getRenderExtent();
	Sphere const sphere = templateExtent ? templateExtent->getSphere() : Sphere(Vector::zero, 1.0f);
	// High mesh first, so it is level 0 and the low mesh level 1; a missing mesh is skipped, so a
	// template with only the low mesh has it as level 0.
	for (std::shared_ptr<SkeletalMesh const> const & mesh : {appearanceTemplate->getHighDetailMesh(), appearanceTemplate->getLowDetailMesh()})
	{
		if (!mesh)
			continue;
		// Each level subscribes to the owner's colour multiplier in its constructor, which does
		// nothing when the owner is not yet set.
		std::shared_ptr<DetailLevel> const level = std::make_shared<DetailLevel>(*this);
		for (int index = 0; index < mesh->getNumberOfPrimitives(); ++index)
			level->addPrimitive(std::make_shared<LocalShaderPrimitive>(sphere, mesh->getPrimitive(index)));
		m_detailLevels.push_back(level);
	}
}

SkeletalAppearance::~SkeletalAppearance()
{
	// Stops the owner's events first, so none reaches the appearance while its members are being
	// torn down.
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

	// Reset on each join, since the object may have been moved under a different parent since the
	// last one.
	m_animatesItself = true;
	Object * const owner = getOwner();
	std::shared_ptr<SkeletonTemplate const> const & skeletonTemplate = m_template->getSkeletonTemplate();
	// Parents are few; the walk ends at the root.
	for (std::shared_ptr<Object> ancestor = owner ? owner->getParent() : std::shared_ptr<Object>(); ancestor; ancestor = ancestor->getParent())
	{
		std::shared_ptr<Appearance> const & appearance = ancestor->getAppearance();
		SkeletalAppearance * const skeletal = appearance ? appearance->asSkeletalAppearance() : nullptr;
		// An ancestor counts only when it already has a skeleton built from the very same skeleton
		// template object; the skeleton is then shared and posed by that ancestor's alter, not
		// this one.
		if (skeletal && skeletal->m_skeleton && skeletal->m_skeleton->getSkeletonTemplate() == skeletonTemplate)
		{
			m_animatesItself = false;
			m_skeleton = skeletal->m_skeleton;
			break;
		}
	}

	if (m_animatesItself)
	{
		// A fresh interface on each join; getAnimationStateInterface dereferences it, so it is
		// only usable on an appearance that animates itself.
		m_stateInterface = std::make_shared<AnimationStateInterface>();
		// Released first so the old track's destructor drops its completion-ratio subscription
		// before the new track subscribes.
		m_rootTrack.reset();
		m_rootTrack = std::make_shared<RootTrack>(*this);
		m_hierarchy.reset();
		// A hierarchy exists only when the animation table has a hierarchy template; it is built
		// against this appearance.
		if (m_logicalAnimationTable && m_logicalAnimationTable->getAnimationStateHierarchyTemplate())
			m_hierarchy = m_logicalAnimationTable->getAnimationStateHierarchyTemplate()->createHierarchy(*this);
		if (m_hierarchy)
			m_hierarchy->reset();
		// A new skeleton on each join. apply writes a pose only if the hierarchy's reset has
		// already started a state animation; otherwise the skeleton keeps the pose it was created
		// with.
		m_skeleton = m_template->createSkeleton();
		m_rootTrack->apply(*m_skeleton);
		m_skeleton->update();
	}
	// Every primitive of every level gets the skeleton, shared or owned; without one, getCounts
	// gives 0 and nothing is drawn.
	giveSkeletonToPrimitives();

	// Guarded by m_subscribed, so joining the world again does not subscribe twice.
	subscribe();
}

void SkeletalAppearance::removeFromWorld()
{
	Appearance::removeFromWorld();
	// Only this reference goes; the root track and hierarchy stay, and alter does nothing until
	// addToWorld supplies a skeleton again.
	m_skeleton.reset();
	unsubscribe();
}

// Only an appearance that animates itself does work here; one sharing an ancestor's skeleton
// leaves the posing to that ancestor.
float SkeletalAppearance::alter(float const elapsedSeconds)
{
	if (m_animatesItself && m_rootTrack && m_skeleton)
	{
		Object * const owner = getOwner();
		uint32 const controlFlags = owner ? GetControlFlagsQuery::get().ask(*owner, 0u) : 0u;
		// Only the low six bits of the owner's control flags are passed on.
		m_stateInterface->setControlFlags(controlFlags & 0x3Fu);
		if (m_hierarchy)
			m_hierarchy->alter(elapsedSeconds);
		// Half speed slows only the root track's animations; the hierarchy still receives the full
		// elapsed time.
		m_rootTrack->alter(ms_halfSpeedAnimations ? elapsedSeconds * 0.5f : elapsedSeconds);
		m_rootTrack->apply(*m_skeleton);
		m_skeleton->update();
	}
	// Returns the base class result capped at 0.
	return std::min(Appearance::alter(elapsedSeconds), 0.0f);
}

std::shared_ptr<Extent const> SkeletalAppearance::getRenderExtent() const
{
	return m_renderExtent;
}

// A bone of that name gives the skeleton's current transform for it and is reported as dynamic;
// failing that, a hardpoint map entry gives a fixed transform.
bool SkeletalAppearance::findHardpoint(CrcString const & name, Transform & hardpointTransform, bool & dynamic) const
{
	if (!m_skeleton)
		return false;
	SkeletonTemplate const & skeletonTemplate = *m_skeleton->getSkeletonTemplate();
	int const bone = skeletonTemplate.findBone(name);
	std::vector<Transform> const & transforms = m_skeleton->getTransforms();
	// A bone that exists in the template but lies beyond the skeleton's transforms falls through
	// to the hardpoint map.
	if (bone >= 0 && static_cast<size_t>(bone) < transforms.size())
	{
		hardpointTransform = transforms[static_cast<size_t>(bone)];
		dynamic = true;
		return true;
	}
	std::shared_ptr<HardpointMap> const & hardpointMap = skeletonTemplate.getHardpointMap();
	Transform const * const transform = hardpointMap ? hardpointMap->findHardpoint(name) : nullptr;
	if (!transform)
		return false;
	hardpointTransform = *transform;
	dynamic = false;
	return true;
}

// Appends only bone names, without clearing the list first; hardpoint map entries are not
// included.
void SkeletalAppearance::getHardpointNames(std::vector<CrcString> & names) const
{
	if (!m_skeleton)
		return;
	SkeletonTemplate const & skeletonTemplate = *m_skeleton->getSkeletonTemplate();
	for (int bone = 0; bone < skeletonTemplate.getNumberOfBones(); ++bone)
		names.push_back(skeletonTemplate.getBoneName(bone));
}

// A cheap sphere test, then the box test, against the render extent; with no detail levels,
// nothing can be hit.
bool SkeletalAppearance::reachesPrimitives(Vector const & start, Vector const & end) const
{
	if (m_detailLevels.empty())
		return false;
	return m_renderExtent->getSphere().intersectsLineSegment(start, end) && m_renderExtent->getBoundingBox().intersectsSegment(start, end);
}

// Tests only the current detail level's primitives, in their list order, stopping at the first
// that reports a hit.
bool SkeletalAppearance::collide(Vector const & start, Vector const & end) const
{
	if (!reachesPrimitives(start, end))
		return false;
	for (std::shared_ptr<LocalShaderPrimitive> const & primitive : getDetailLevelPrimitives(m_currentDetailLevel))
		if (primitive->intersect(start, end))
			return true;
	return false;
}

bool SkeletalAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint) const
{
	if (!reachesPrimitives(start, end))
		return false;
	for (std::shared_ptr<LocalShaderPrimitive> const & primitive : getDetailLevelPrimitives(m_currentDetailLevel))
		if (primitive->intersect(start, end, hitPoint))
			return true;
	return false;
}

bool SkeletalAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const
{
	if (!reachesPrimitives(start, end))
		return false;
	for (std::shared_ptr<LocalShaderPrimitive> const & primitive : getDetailLevelPrimitives(m_currentDetailLevel))
		if (primitive->intersect(start, end, hitPoint, normal))
			return true;
	return false;
}

// hitPrimitive is written only when a primitive reports a hit; on a miss it keeps whatever the
// caller passed in.
bool SkeletalAppearance::collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const
{
	if (!reachesPrimitives(start, end))
		return false;
	for (std::shared_ptr<LocalShaderPrimitive> const & primitive : getDetailLevelPrimitives(m_currentDetailLevel))
		if (primitive->intersect(start, end, hitPoint, normal))
		{
			hitPrimitive = primitive;
			return true;
		}
	return false;
}

// With all levels requested, every primitive of every level is added regardless of renderMesh;
// otherwise only the current level's, and only while renderMesh is on.
void SkeletalAppearance::fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool const includeAllDetailLevels) const
{
	if (includeAllDetailLevels)
	{
		for (std::shared_ptr<DetailLevel> const & level : m_detailLevels)
			primitives.insert(primitives.end(), level->getPrimitives().begin(), level->getPrimitives().end());
		return;
	}
	if (ms_renderMesh && !m_detailLevels.empty())
	{
		std::vector<std::shared_ptr<LocalShaderPrimitive>> const & current = getDetailLevelPrimitives(m_currentDetailLevel);
		primitives.insert(primitives.end(), current.begin(), current.end());
	}
}

void SkeletalAppearance::updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w)
{
	// With fewer than two levels the current level stays 0.
	if (m_detailLevels.size() >= 2)
		m_currentDetailLevel = chooseDetailLevel(view, transform_o2w);
	if (m_animatesItself && m_skeleton)
		drawSkeleton(transform_o2w);
	// The extent is refitted before the primitives update, so they take this frame's sphere rather
	// than the last one.
	updateRenderExtent();
	if (ms_renderMesh && !m_detailLevels.empty())
	{
		// Held in a local shared pointer for the length of the loop.
		std::shared_ptr<Extent const> const extent = m_renderExtent;
		for (std::shared_ptr<LocalShaderPrimitive> const & primitive : getDetailLevelPrimitives(m_currentDetailLevel))
			primitive->update(view, transform_o2w, extent);
	}
}

void SkeletalAppearance::debugDraw(Transform const & transform) const
{
	// Goes through the template's skeleton template, so the hardpoint map can be drawn even before
	// a skeleton exists.
	std::shared_ptr<HardpointMap> const & hardpointMap = m_template->getSkeletonTemplate()->getHardpointMap();
	if (hardpointMap)
		hardpointMap->debugDraw(transform, "skeleton");
}

int SkeletalAppearance::getNumberOfDetailLevels() const
{
	return static_cast<int>(m_detailLevels.size());
}

int SkeletalAppearance::getCurrentDetailLevel() const
{
	return m_currentDetailLevel;
}

std::vector<std::shared_ptr<SkeletalAppearance::LocalShaderPrimitive>> const & SkeletalAppearance::getDetailLevelPrimitives(int const level) const
{
	static std::vector<std::shared_ptr<LocalShaderPrimitive>> const none;
	// An out-of-range level yields a static empty list, so callers simply loop over nothing; for
	// example, level 1 when the template has only one mesh.
	if (level < 0 || static_cast<size_t>(level) >= m_detailLevels.size())
		return none;
	return m_detailLevels[static_cast<size_t>(level)]->getPrimitives();
}

void SkeletalAppearance::giveSkeletonToPrimitives()
{
	for (std::shared_ptr<DetailLevel> const & level : m_detailLevels)
		for (std::shared_ptr<LocalShaderPrimitive> const & primitive : level->getPrimitives())
			primitive->setSkeleton(m_skeleton);
}

// The high level while the character's radius covers more pixels than the configured size.
int SkeletalAppearance::chooseDetailLevel(CameraView const & view, Transform const & transform_o2w) const
{
	// Used to clamp an override. Example: with two levels, an override of 5 gives 1.
	int const last = static_cast<int>(m_detailLevels.size()) - 1;
	// A level past the last draws the last; any other negative value chooses as -1 does.
	if (ms_overrideDetailLevel >= 0)
		return std::min(ms_overrideDetailLevel, last);

	// Without a frustum the screen size stays at FLT_MAX, which always chooses the high level.
	float screenSize = FLT_MAX;
	if (std::shared_ptr<Frustum const> const & frustum = view.getFrustum())
	{
		float const distance = (transform_o2w.getPosition() - frustum->getTransform().getPosition()).magnitude();
		// The distance is measured from the object's position to the camera frustum's position,
		// and the radius is the render sphere's.
		screenSize = frustum->computeScreenRadius(distance, m_renderExtent->getSphere().getRadius());
	}
	// Example: a screen radius of 30 against a detail radius of 20 gives level 0; a screen radius
	// of 20 or less gives level 1.
	return screenSize > ClientEngineConfig::getSkeletalDetailRadius() ? 0 : 1;
}

// The sphere about the bones' box, grown to hold the high mesh's box centred at the origin.
void SkeletalAppearance::updateRenderExtent()
{
	// Without a skeleton the last sphere is kept.
	if (!m_skeleton)
		return;
	AxisAlignedBox const & bones = m_skeleton->getBoneBox();
	Vector const centre = bones.getCentre();
	// The bone box's half-diagonal. Example: a box from (-1, 0, -1) to (1, 2, 1) has centre (0, 1,
	// 0) and radius √3 ≈ 1.73.
	Sphere sphere(centre, (bones.getMax() - centre).magnitude());
	std::shared_ptr<SkeletalMesh const> const & highMesh = m_template->getHighDetailMesh();
	// An empty mesh box is skipped, so the sphere then covers the bones only.
	if (highMesh && !highMesh->getBoxExtent().isEmpty())
	{
		AxisAlignedBox const & box = highMesh->getBoxExtent();
		sphere.grow(Sphere(Vector::zero, (box.getMax() - box.getCentre()).magnitude()));
	}
	m_renderExtent->setSphere(sphere);
}

void SkeletalAppearance::drawSkeleton(Transform const & transform_o2w) const
{
	SkeletonTemplate const & skeletonTemplate = *m_skeleton->getSkeletonTemplate();
	if (ms_renderSkeleton)
		drawBones(transform_o2w, skeletonTemplate, m_skeleton->getTransforms(), false);
	if (ms_renderBindPose)
		drawBones(transform_o2w, skeletonTemplate, skeletonTemplate.getBindTransforms(), true);

	// Debug drawing adds an axis frame and a "[bone] name" label for each bone, while
	// renderBoneNames adds plain names; either switch alone is enough to reach the loops below.
	bool const labels = DebugDraw::isEnabled();
	if (!labels && !ms_renderBoneNames)
		return;
	int const numberOfBones = skeletonTemplate.getNumberOfBones();
	if (labels)
		for (int bone = 0; bone < numberOfBones; ++bone)
		{
			Transform hardpoint;
			bool dynamic = false;
			CrcString const & name = skeletonTemplate.getBoneName(bone);
			// Bones found neither in the skeleton nor in the hardpoint map are skipped.
			if (!findHardpoint(name, hardpoint, dynamic))
				continue;
			Transform const transform_h2w = transform_o2w.multiply(hardpoint);
			DebugRenderer::drawFrame(transform_h2w, true, DebugDraw::getScale());
			char label[128];
			// snprintf truncates a label longer than 127 characters.
			snprintf(label, sizeof(label), "[bone] %s", name.getString());
			DebugRenderer::drawText3d(PackedArgb::white, transform_h2w.getPosition(), label, true, true, false);
		}
	if (ms_renderBoneNames)
		for (int bone = 0; bone < numberOfBones; ++bone)
		{
			Transform hardpoint;
			bool dynamic = false;
			CrcString const & name = skeletonTemplate.getBoneName(bone);
			if (findHardpoint(name, hardpoint, dynamic))
				DebugRenderer::drawText3d(PackedArgb::white, transform_o2w.multiply(hardpoint).getPosition(), name.getString(), true, true, false);
		}
}

// Depth first from bone 0, first children before next siblings: a line from each bone's parent
// to it. Each bone is drawn once, whatever its links say.
void SkeletalAppearance::drawBones(Transform const & transform_o2w, SkeletonTemplate const & skeletonTemplate, std::vector<Transform> const & transforms, bool const bindPose) const
{
	// Bounded by both counts, so every index below is valid for the template and the transforms
	// alike.
	int const numberOfBones = std::min(skeletonTemplate.getNumberOfBones(), static_cast<int>(transforms.size()));
	if (numberOfBones < 1)
		return;
	std::vector<bool> drawn(static_cast<size_t>(numberOfBones), false);
	// A stack seeded with bone 0, the root of the walk.
	std::vector<int> pending(1, 0);
	while (!pending.empty())
	{
		int const bone = pending.back();
		pending.pop_back();
		// Link values such as -1, indices past the bound and bones already drawn are popped and
		// skipped; the drawn check also stops a loop among links from running forever.
		if (bone < 0 || bone >= numberOfBones || drawn[static_cast<size_t>(bone)])
			continue;
		drawn[static_cast<size_t>(bone)] = true;

		Transform const transform_b2w = transform_o2w.multiply(transforms[static_cast<size_t>(bone)]);
		int const parent = skeletonTemplate.getParentIndex(bone);
		// The root and any bone whose parent lies out of range get no line, only an optional
		// frame.
		if (parent >= 0 && parent < numberOfBones)
		{
			PackedArgb const color = bindPose ? getBindPoseColor(skeletonTemplate.getBoneName(bone).getString()) : PackedArgb::white;
			Vector const start = transform_o2w.rotateTranslate_l2p(transforms[static_cast<size_t>(parent)].getPosition());
			DebugRenderer::drawLine(color, false, start, transform_b2w.getPosition(), 0.0f);
		}
		if (ms_renderBoneFrames)
			DebugRenderer::drawFrame(transform_b2w, false, cms_boneFrameSize);
		// The sibling is pushed before the child, so the child is popped first. Example: with bone
		// 1 as the root's first child and bone 2 as its next sibling, the order is 0, 1, then 1's
		// descendants, then 2.
		pending.push_back(skeletonTemplate.getNextSiblingIndex(bone));
		pending.push_back(skeletonTemplate.getFirstChildIndex(bone));
	}
}

std::shared_ptr<LogicalAnimationTable const> const & SkeletalAppearance::getLogicalAnimationTable() const
{
	return m_logicalAnimationTable;
}

AnimationStateInterface const & SkeletalAppearance::getAnimationStateInterface() const
{
	// Valid only after addToWorld has made this appearance animate itself; otherwise the pointer
	// is empty.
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
	// An entry without an animation template falls back to the table's default one; when neither
	// exists, no animation is made.
	std::shared_ptr<SkeletalAnimationTemplate const> const animationTemplate = entry.animationTemplate ? entry.animationTemplate : LogicalAnimationTable::getDefaultAnimationTemplate();
	if (!animationTemplate)
		return std::shared_ptr<SkeletalAnimation>();
	std::shared_ptr<SkeletalAnimation> const animation = animationTemplate->createAnimation(m_template->getSkeletonTemplate(), entry.boneMask, static_cast<int>(entry.priority), entry.additive, entry.rotationOnly, entry.movement, entry.showShadowBlob, looping);
	if (!animation)
		return animation;
	// A looping animation starts at a random phase so that animations started at the same moment
	// do not play in step.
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
	// The playback rate is the owner's speed over the animation's own movement speed. Example:
	// moving at 3 with a movement speed of 1.5 plays at 2; a movement speed of 0 or less plays at
	// 1.
	animation.setSpeed(movementSpeed > 0.0f ? velocity.magnitude() / movementSpeed : 1.0f);
}

void SkeletalAppearance::playStateAnimation(LogicalAnimationTable::Entry const & stateEntry)
{
	// Nothing to do before addToWorld has made this appearance animate itself.
	if (!m_rootTrack)
		return;
	std::shared_ptr<SkeletalAnimation> const next = makeAnimation(stateEntry, true);
	if (!next)
		return;
	std::shared_ptr<SkeletalAnimation> const current = m_rootTrack->getStateAnimation();
	if (current)
	{
		// The same animation name keeps the current one running, with no restart and no blend.
		if (current->getAnimationName() != next->getAnimationName())
			m_rootTrack->switchState(std::make_shared<SingleBlendSkeletalAnimation>(m_template->getSkeletonTemplate(), current, next, stateEntry.blendTime));
	}
	else
		m_rootTrack->switchState(next);

	// A movement state drops the overlay and its weight at once, with no fade.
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
	// The state the transition ends in is made first; if it cannot be made, nothing changes.
	std::shared_ptr<SkeletalAnimation> const final = makeAnimation(stateEntry, true);
	if (!final)
		return;
	std::shared_ptr<SkeletalAnimation> const current = m_rootTrack->getStateAnimation();
	if (!current)
	{
		// With no current state, the transition is skipped and the final state starts at once.
		m_rootTrack->switchState(final);
		return;
	}
	// Not looping, so the transition runs out and hands over to the final state.
	std::shared_ptr<SkeletalAnimation> const transition = makeAnimation(transitionEntry, false);
	if (!transition)
	{
		// When the transition cannot be made, the current state blends straight into the final
		// one.
		m_rootTrack->switchState(std::make_shared<SingleBlendSkeletalAnimation>(m_template->getSkeletonTemplate(), current, final, stateEntry.blendTime));
		return;
	}
	// Current to transition over the transition's blend time, then transition to final over the
	// state's blend time.
	m_rootTrack->switchState(std::make_shared<DoubleBlendSkeletalAnimation>(m_template->getSkeletonTemplate(), current, transition, final, transitionEntry.blendTime, stateEntry.blendTime));
}

void SkeletalAppearance::playOneShotAnimation(LogicalAnimationTable::Entry const & entry)
{
	if (!m_rootTrack)
		return;
	std::shared_ptr<SkeletalAnimation> const & current = m_rootTrack->getAuxiliaryAnimation();
	// Only an overlay of strictly higher priority blocks the new one; an equal priority replaces
	// it.
	if (current && current->getPriority() > static_cast<int>(entry.priority))
		return;
	playOverlay(entry, false);
}

// Both callers check m_rootTrack first, which this method relies on.
void SkeletalAppearance::playOverlay(LogicalAnimationTable::Entry const & entry, bool const looping)
{
	std::shared_ptr<SkeletalAnimation> const next = makeAnimation(entry, looping);
	if (!next)
		return;
	// Copied, because switchAuxiliary replaces the track this pointer lives in.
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
	// Only an appearance that animates itself owns a hierarchy to tell; one sharing an ancestor's
	// skeleton ignores events.
	if (m_animatesItself && m_hierarchy)
		m_hierarchy->handleAnimationEvent(eventName);
}

float SkeletalAppearance::onGetCompletionRatio()
{
	return 0.0f;
}

void SkeletalAppearance::onPlayLooping(LogicalAnimationTable::Entry const & entry)
{
	// Starts a looping overlay, blending from any current one; it bypasses the priority test that
	// one-shots go through.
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
	// With no owner nothing happens and m_subscribed stays false, so a later call can still
	// subscribe.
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
	// Mirrors subscribe handler for handler, so each subscription made there is removed here.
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
	// A track belongs to an appearance that already has an owner; without one the completion-ratio
	// event is never heard.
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
	// Each set is cleared first, so it holds only the events passed during this frame.
	m_stateEvents.clear();
	alterTrack(m_stateAnimation, m_stateEvents, elapsedTime, true);
	m_auxiliaryEvents.clear();
	alterTrack(m_auxiliaryAnimation, m_auxiliaryEvents, elapsedTime, false);

	// Worked example: with a blend time of 0.1 and frames of 0.02 the weight moves 0.2 per frame,
	// reaching full after five frames.
	float const blendTime = ms_rootTrackBlendTime;
	// A blend time that is not a positive number moves the weight at once.
	bool const instant = !(blendTime > 0.0f) || !std::isfinite(blendTime);
	if (!m_auxiliaryAnimation)
		m_weight = 0.0f;
	else if (m_auxiliaryAnimation->getTargetAnimation() || m_auxiliaryAnimation->getTimeRemaining() > (instant ? 0.0f : blendTime))
	{
		// A state animation that is a transition pushes the overlay out, so the weight falls
		// instead of rising.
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

	// Events fire only from the tracks that show: the state while the weight is below 1 and the
	// overlay while it is above 0, so both fire while they are mixed.
	if (m_weight < 1.0f)
		fireEvents(m_stateEvents);
	if (m_weight > 0.0f)
		fireEvents(m_auxiliaryEvents);
}

// Each event's CRC is fired on the owner as a client effect with no target object; with no owner,
// nothing fires.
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
	// At weight 0 the pose is the state animation's alone; with no state animation the skeleton
	// keeps its last pose.
	if (m_weight == 0.0f)
	{
		if (!m_stateAnimation)
			return;
		SkeletalAnimation::Transforms const & state = m_stateAnimation->getTransforms();
		// Bounded by both the bone count and the animation's transforms; later bones are left as
		// they were.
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
	// Mixing needs both poses; without a state animation the skeleton keeps its last pose.
	if (!m_stateAnimation)
		return;
	SkeletalAnimation::Transforms const & state = m_stateAnimation->getTransforms();
	SkeletalAnimation::Transforms const & auxiliary = m_auxiliaryAnimation->getTransforms();
	bool const additive = m_auxiliaryAnimation->isAdditive();
	// A masked overlay fully in takes its bones as they are: no interpolation to reach them.
	bool const full = m_weight == 1.0f;
	// Only bones present in the template and in both poses are written; any further bones keep
	// their previous transforms.
	int const written = std::min(count, static_cast<int>(std::min(state.size(), auxiliary.size())));
	for (int bone = 0; bone < written; ++bone)
	{
		size_t const index = static_cast<size_t>(bone);
		// Bones are matched to the mask by name; bones outside it keep the state pose.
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

// Only the state track refreshes its rate from the owner's movement each frame; an overlay keeps
// the rate it was made with.
void SkeletalAppearance::RootTrack::alterTrack(std::shared_ptr<SkeletalAnimation> & animation, SkeletalAnimation::EventSet & events, float const elapsedTime, bool const state)
{
	if (!animation)
		return;
	if (state && animation->isMovement())
		m_appearance.setSpeedFromMovement(*animation);
	animation->alter(events, elapsedTime);
	// A looping animation always reports 1 remaining, so it is never replaced here.
	if (animation->getTimeRemaining() > 0.0f)
		return;
	// Held while the track lets go of the finished animation.
	std::shared_ptr<SkeletalAnimation> const target = animation->getTargetAnimation();
	// A finished animation is replaced by what it ends in: a finished blend hands over to its
	// target, while a leaf has none and leaves the track empty.
	switchTrack(animation, target, state);
}

void SkeletalAppearance::RootTrack::switchTrack(std::shared_ptr<SkeletalAnimation> & track, std::shared_ptr<SkeletalAnimation> const & animation, bool const state)
{
	Object * const owner = m_appearance.getOwner();
	// Held: the track may be the argument's own home.
	std::shared_ptr<SkeletalAnimation> const next = animation;
	// Kept alive so the stopped event can still pass the old animation after the track has been
	// overwritten.
	std::shared_ptr<SkeletalAnimation> const old = track;
	// Listeners hear the stop before the start, and the reports are written in the same order.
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
	// Affects only the state animation; setCompletionRatio clamps the ratio to [0, 1].
	if (m_stateAnimation)
		m_stateAnimation->setCompletionRatio(ratio);
}

// ======================================================================

SkeletalAppearance::DetailLevel::DetailLevel(SkeletalAppearance & appearance) :
	m_primitives(),
	m_appearance(appearance)
{
	// Subscribes only when the appearance already has an owner.
	if (Object * const owner = m_appearance.getOwner())
		SetColorMultiplierEvent::get().subscribe(*owner, this, &DetailLevel::onSetColorMultiplier);
}

SkeletalAppearance::DetailLevel::~DetailLevel()
{
	if (Object * const owner = m_appearance.getOwner())
		SetColorMultiplierEvent::get().unsubscribe(*owner, this, &DetailLevel::onSetColorMultiplier);
}

void SkeletalAppearance::DetailLevel::addPrimitive(std::shared_ptr<LocalShaderPrimitive> const & primitive)
{
	m_primitives.push_back(primitive);
}

std::vector<std::shared_ptr<SkeletalAppearance::LocalShaderPrimitive>> const & SkeletalAppearance::DetailLevel::getPrimitives() const
{
	return m_primitives;
}

void SkeletalAppearance::DetailLevel::onSetColorMultiplier(FloatArgb const & color)
{
	// The colour multiplier tints every primitive of this level, whether or not the level is the
	// one being drawn.
	for (std::shared_ptr<LocalShaderPrimitive> const & primitive : m_primitives)
		primitive->setColor(color);
}

// ======================================================================

SkeletalAppearance::LocalShaderPrimitive::LocalShaderPrimitive(Sphere const & sphere, std::shared_ptr<SkeletalMesh::BindPosePrimitiveData const> const & primitiveData) :
	ShaderPrimitive(),
	m_shader(primitiveData->getShaderTemplate() ? primitiveData->getShaderTemplate()->createShader() : std::shared_ptr<Shader>()),
	m_primitiveData(primitiveData),
	m_skeleton(),
	m_colors(),
	m_textureCoordinates()
{
	setExtents(sphere);
}

SkeletalAppearance::LocalShaderPrimitive::~LocalShaderPrimitive() = default;

void SkeletalAppearance::LocalShaderPrimitive::setExtents(Sphere const & sphere)
{
	// The box is the cube that holds the sphere. Example: centre (0, 1, 0) and radius 2 give a box
	// from (-2, -1, -2) to (2, 3, 2).
	Vector const reach(sphere.getRadius(), sphere.getRadius(), sphere.getRadius());
	setSphereExtent(sphere);
	setBoxExtent(AxisAlignedBox(sphere.getCentre() - reach, sphere.getCentre() + reach));
}

void SkeletalAppearance::LocalShaderPrimitive::update(CameraView const & view, Transform const & transform_o2w, std::shared_ptr<Extent const> const & ownerExtent)
{
	// The owner's sphere replaces this primitive's extents before the base update sees them; with
	// no extent the old ones stay.
	if (ownerExtent)
		setExtents(ownerExtent->getSphere());
	ShaderPrimitive::update(view, transform_o2w, ownerExtent);
}

std::shared_ptr<Shader> const & SkeletalAppearance::LocalShaderPrimitive::getShader() const
{
	return m_shader;
}

bool SkeletalAppearance::LocalShaderPrimitive::intersect(Vector const &, Vector const &) const
{
	return false;
}

bool SkeletalAppearance::LocalShaderPrimitive::intersect(Vector const &, Vector const &, Vector &) const
{
	return false;
}

bool SkeletalAppearance::LocalShaderPrimitive::intersect(Vector const &, Vector const &, Vector &, Vector &) const
{
	return false;
}

bool SkeletalAppearance::LocalShaderPrimitive::isBatchable() const
{
	return true;
}

VertexBufferFormat SkeletalAppearance::LocalShaderPrimitive::getVertexBufferFormat() const
{
	return m_primitiveData->getVertexBufferFormat();
}

// The batcher makes room by these counts before it asks for the vertices, so a primitive
// that would write nothing has none.
uint64 SkeletalAppearance::LocalShaderPrimitive::getCounts() const
{
	// Three cases write nothing: no skeleton, a skeleton with no transforms, or a vertex format
	// with no size.
	if (!m_skeleton || m_skeleton->getTransforms().empty() || m_primitiveData->getVertexBufferFormat().getVertexSize() < 1)
		return 0;
	// One vertex per bind-pose position and one entry per index.
	return makeCounts(static_cast<int>(m_primitiveData->getPositions().size()), static_cast<int>(m_primitiveData->getIndices().size()));
}

void SkeletalAppearance::LocalShaderPrimitive::writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int const baseVertex) const
{
	// Recomputed here, so this write matches exactly what the batcher reserved from the same
	// counts.
	uint64 const counts = getCounts();
	int const numberOfVertices = getVertexCount(counts);
	int const numberOfIndices = getIndexCount(counts);
	if (numberOfVertices > 0)
	{
		// World transforms for every bone, placed by this primitive's object-to-world transform.
		std::vector<Transform> const & world = m_skeleton->computeWorldTransforms(getTransform_o2w());
		Transform const * const transforms = world.data();
		uint32 const numberOfTransforms = static_cast<uint32>(world.size());
		Vector const * const positions = m_primitiveData->getPositions().data();
		int32 const * const bones = m_primitiveData->getBoneIndices().data();
		// Colours and texture coordinates set by setColorAndTextureRectangle take the place of the
		// mesh's own.
		PackedArgb const * const colors = m_colors.empty() ? m_primitiveData->getColors().data() : m_colors.data();
		SkeletalMesh::BindPosePrimitiveData::TextureCoordinates const * const coordinates = m_textureCoordinates.empty() ? m_primitiveData->getTextureCoordinates().data() : m_textureCoordinates.data();
		// A bone the skeleton lacks (its template is not the mesh's) places the vertex by bone 0.
		auto const place = [=](int const vertex) {
			// The cast turns a negative index into a huge one, so the same check catches it.
			// Example: -1 becomes 4294967295, which falls back to bone 0.
			uint32 const bone = static_cast<uint32>(bones[vertex]);
			return transforms[bone < numberOfTransforms ? bone : 0u].rotateTranslate_l2p(positions[vertex]);
		};

		VertexBufferFormat const & format = m_primitiveData->getVertexBufferFormat();
		bool const hasPosition = format.hasFlags(VertexBufferFormat::VBF_position);
		bool const hasColor = format.hasFlags(VertexBufferFormat::VBF_color0);
		// Only the first texture coordinate set is written; a format with no sets writes none.
		int const dimension = format.getNumberOfTextureCoordinateSets() > 0 ? format.getTextureCoordinateSetDimension(0) : 0;
		// This primitive's own region of numberOfVertices vertices within the batch stream.
		VertexBufferWriteStream own = vertices.split(numberOfVertices);
		if (hasPosition && hasColor && dimension == 2)
		{
			// The common layout, written with one check for all the vertices.
			own.writeTexturedVertices(numberOfVertices, [=](int const vertex) {
				return VertexBufferWriteStream::TexturedVertex{place(vertex), colors[vertex], coordinates[vertex].first, coordinates[vertex].second};
			});
		}
		else
		{
			for (int vertex = 0; vertex < numberOfVertices; ++vertex)
			{
				if (hasPosition)
					own.setPosition(place(vertex));
				if (hasColor)
					own.setColor(colors[vertex]);
				// Missing components are padded with 0, and a dimension outside 1 to 4 writes no
				// coordinates at all.
				float const u = coordinates[vertex].first;
				float const v = coordinates[vertex].second;
				switch (dimension)
				{
				case 1:
					own.setTextureCoordinates(0, u);
					break;
				case 2:
					own.setTextureCoordinates(0, u, v);
					break;
				case 3:
					own.setTextureCoordinates(0, u, v, 0.0f);
					break;
				case 4:
					own.setTextureCoordinates(0, u, v, 0.0f, 0.0f);
					break;
				default:
					break;
				}
				// Moves to the next vertex whatever was written for this one.
				own.advance();
			}
		}
	}
	if (numberOfIndices > 0)
		indices.write(m_primitiveData->getIndices(), numberOfIndices, baseVertex);
}

void SkeletalAppearance::LocalShaderPrimitive::setColorAndTextureRectangle(Rectangle2d const & textureRectangle, PackedArgb const & color)
{
	std::vector<PackedArgb> const & meshColors = m_primitiveData->getColors();
	std::vector<SkeletalMesh::BindPosePrimitiveData::TextureCoordinates> const & meshCoordinates = m_primitiveData->getTextureCoordinates();
	// The mesh's colour list sets the vertex count for both replacement lists.
	size_t const count = meshColors.size();
	m_colors.resize(count);
	m_textureCoordinates.resize(count);
	// (mesh / 255) × (tint / 255) × 255 as one division, so that a full tint keeps the channel.
	auto const channel = [](uint8 const mesh, uint8 const tint) {
		float const value = static_cast<float>(static_cast<int>(mesh) * static_cast<int>(tint)) / 255.0f;
		// Example: a mesh channel of 200 with a tint of 255 stays 200; with a tint of 128 it
		// becomes 25600 / 255 ≈ 100.4, which truncates to 100.
		return static_cast<uint8>(std::clamp(static_cast<int>(value), 0, 255));
	};
	// The mesh's 0-to-1 coordinates are mapped into the rectangle. Example: x0 = 0.5 and x1 = 1.0
	// map u = 0.5 to 0.75.
	float const width = textureRectangle.getX1() - textureRectangle.getX0();
	float const height = textureRectangle.getY1() - textureRectangle.getY0();
	for (size_t vertex = 0; vertex < count; ++vertex)
	{
		PackedArgb const & mesh = meshColors[vertex];
		m_colors[vertex] = PackedArgb(channel(mesh.getA(), color.getA()), channel(mesh.getR(), color.getR()), channel(mesh.getG(), color.getG()), channel(mesh.getB(), color.getB()));
		// A vertex beyond the mesh's coordinate list takes (0, 0), which lands on the rectangle's
		// x0, y0 corner.
		SkeletalMesh::BindPosePrimitiveData::TextureCoordinates const mapped = vertex < meshCoordinates.size() ? meshCoordinates[vertex] : SkeletalMesh::BindPosePrimitiveData::TextureCoordinates(0.0f, 0.0f);
		m_textureCoordinates[vertex] = SkeletalMesh::BindPosePrimitiveData::TextureCoordinates(textureRectangle.getX0() + mapped.first * width, textureRectangle.getY0() + mapped.second * height);
	}
}

float SkeletalAppearance::LocalShaderPrimitive::getAverageEdgeLength() const
{
	// Made on first use: few ask.
	if (!m_triangles)
		m_triangles = std::make_shared<IndexedTriangleList const>(m_primitiveData->getPositions(), m_primitiveData->getIndices());
	// The triangle list is built once from the bind-pose positions and indices, so the length is
	// measured on the bind pose and not on the animated one.
	return m_triangles->computeAverageEdgeLength();
}

void SkeletalAppearance::LocalShaderPrimitive::setSkeleton(std::shared_ptr<Skeleton> const & skeleton)
{
	// Set for every primitive by giveSkeletonToPrimitives whenever the appearance joins the world.
	m_skeleton = skeleton;
}

std::shared_ptr<Skeleton> const & SkeletalAppearance::LocalShaderPrimitive::getSkeleton() const
{
	return m_skeleton;
}

SkeletalMesh::BindPosePrimitiveData const & SkeletalAppearance::LocalShaderPrimitive::getPrimitiveData() const
{
	return *m_primitiveData;
}
