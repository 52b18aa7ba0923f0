#ifndef INCLUDED_SkeletalAppearance_H
#define INCLUDED_SkeletalAppearance_H

#include "shared/skeletalAnimation/AnimationStateHierarchyAppearance.h"
#include "shared/skeletalAnimation/SkeletalAnimation.h"
#include "shared/skeletalAnimation/SkeletalMesh.h"

#include "shared/graphics/ShaderPrimitive.h"

#include "shared/appearance/Appearance.h"
#include "shared/core/CrcString.h"

#include <memory>
#include <vector>

class AnimationStateHierarchy;
class AnimationStateInterface;
class FloatArgb;
class IndexedTriangleList;
class Skeleton;
class SkeletalAppearanceTemplate;
class SkeletonTemplate;
class SphereExtent;

// The appearance of an animated character, made by SkeletalAppearanceTemplate. In the world it
// either animates itself (an animation state hierarchy chooses what to play, the root track
// plays it on its own skeleton) or, as a child on the same skeleton template as a skeletal
// ancestor, shares that ancestor's skeleton and does not animate.
//
// It draws one detail level per mesh of its template, the high mesh first; with two, the
// high one while the character is larger on screen than the client configuration's skeletal
// detail size. Its primitives write their vertices in world space, each placed by its one
// bone. Its render extent is a sphere about the bones, grown by the high mesh's box; segments
// never hit it. Its hardpoints are its bones, then the skeleton's hardpoint map.
//
// "ClientEngine/SkeletalAppearance": "rootTrackBlendTime" (0.1 s, how fast the overlay fades),
// "overrideDetailLevel", "singleBoneWeightingScreenSize"; debug flags "halfSpeedAnimations",
// "reportAnimations" and the drawing switches.
class SkeletalAppearance : public Appearance, public AnimationStateHierarchyAppearance
{
public:
	class DetailLevel;
	class LocalShaderPrimitive;
	class RootTrack;

	// Registers the flags and reads the keys; the exit chain unregisters them.
	static void install();
	static float getRootTrackBlendTime();
	static void setHalfSpeedAnimations(bool halfSpeed);
	static void setReportAnimations(bool report);
	static void setRootTrackBlendTime(float blendTime);
	// -1 chooses by screen size; a level past the last draws the last.
	static void setOverrideDetailLevel(int level);

	SkeletalAppearance(Object * owner, std::shared_ptr<SkeletalAppearanceTemplate const> const & appearanceTemplate);
	~SkeletalAppearance() override;

	SkeletalAppearance * asSkeletalAppearance() override;
	void addToWorld() override;
	void removeFromWorld() override;
	// Always 0: altered every frame.
	float alter(float elapsedSeconds) override;
	// Its own sphere, brought up to date each time the primitives are.
	std::shared_ptr<Extent const> getRenderExtent() const override;
	// A bone of the skeleton, in its current pose (dynamic), else a hardpoint of the
	// skeleton's map (fixed); nothing without a skeleton.
	bool findHardpoint(CrcString const & name, Transform & hardpointTransform, bool & dynamic) const override;
	// The skeleton's bones in order; nothing without a skeleton.
	void getHardpointNames(std::vector<CrcString> & names) const override;
	bool collide(Vector const & start, Vector const & end) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const override;
	void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool includeAllDetailLevels) const override;
	void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w) override;
	void debugDraw(Transform const & transform) const override;

	int getNumberOfDetailLevels() const;
	int getCurrentDetailLevel() const;
	std::vector<std::shared_ptr<LocalShaderPrimitive>> const & getDetailLevelPrimitives(int level) const;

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

	void giveSkeletonToPrimitives();
	int chooseDetailLevel(CameraView const & view, Transform const & transform_o2w) const;
	void updateRenderExtent();
	void drawSkeleton(Transform const & transform_o2w) const;
	void drawBones(Transform const & transform_o2w, SkeletonTemplate const & skeletonTemplate, std::vector<Transform> const & transforms, bool bindPose) const;
	// Whether a segment reaches the primitives of the current level at all.
	bool reachesPrimitives(Vector const & start, Vector const & end) const;

	std::shared_ptr<SkeletalAppearanceTemplate const> const m_template;
	std::shared_ptr<LogicalAnimationTable const> const m_logicalAnimationTable;
	std::shared_ptr<SphereExtent> const m_renderExtent;
	std::shared_ptr<Skeleton> m_skeleton;
	std::shared_ptr<RootTrack> m_rootTrack;
	std::shared_ptr<AnimationStateHierarchy> m_hierarchy;
	std::shared_ptr<AnimationStateInterface> m_stateInterface;
	std::vector<std::shared_ptr<DetailLevel>> m_detailLevels;
	int m_currentDetailLevel;
	bool m_animatesItself;
	bool m_subscribed;

	friend class RootTrack;
};

// The primitives of one skeletal mesh, in its order. While it exists, "SetColorMultiplierEvent"
// on the appearance's owner sets the colour of every one of them.
class SkeletalAppearance::DetailLevel
{
public:
	explicit DetailLevel(SkeletalAppearance & appearance);
	~DetailLevel();
	DetailLevel(DetailLevel const &) = delete;
	DetailLevel & operator=(DetailLevel const &) = delete;

	void addPrimitive(std::shared_ptr<LocalShaderPrimitive> const & primitive);
	std::vector<std::shared_ptr<LocalShaderPrimitive>> const & getPrimitives() const;

private:
	void onSetColorMultiplier(FloatArgb const & color);

	std::vector<std::shared_ptr<LocalShaderPrimitive>> m_primitives;
	SkeletalAppearance & m_appearance;
};

// One primitive of a skeletal mesh drawn on an appearance's skeleton. Each vertex is placed by
// the world transform of its one bone (a bone the skeleton lacks: by bone 0), and only what the
// format holds is written: the position, colour 0 and set 0 as wide as that set is. A tint
// replaces the mesh's colours and coordinates with its own. Without a skeleton, or on one
// without bones, it has nothing to draw and says so in its counts, so no batch makes room for
// it. Segments never hit it.
class SkeletalAppearance::LocalShaderPrimitive : public ShaderPrimitive
{
public:
	// The extents are the cube about the sphere.
	LocalShaderPrimitive(Sphere const & sphere, std::shared_ptr<SkeletalMesh::BindPosePrimitiveData const> const & primitiveData);
	~LocalShaderPrimitive() override;

	// The owner's render extent sets the extents first.
	void update(CameraView const & view, Transform const & transform_o2w, std::shared_ptr<Extent const> const & ownerExtent) override;
	std::shared_ptr<Shader> const & getShader() const override;
	bool intersect(Vector const & start, Vector const & end) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point) const override;
	bool intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const override;
	bool isBatchable() const override;
	VertexBufferFormat getVertexBufferFormat() const override;
	uint64 getCounts() const override;
	void writeVertices(VertexBufferWriteStream & vertices, IndexBufferWriteStream & indices, int baseVertex) const override;
	// Colours times the colour, channel by channel, rounded down; set 0 mapped into the rectangle.
	void setColorAndTextureRectangle(Rectangle2d const & textureRectangle, PackedArgb const & color) override;
	// Over the bone-local positions; -1 without indices.
	float getAverageEdgeLength() const override;

	void setSkeleton(std::shared_ptr<Skeleton> const & skeleton);
	std::shared_ptr<Skeleton> const & getSkeleton() const;
	SkeletalMesh::BindPosePrimitiveData const & getPrimitiveData() const;

private:
	void setExtents(Sphere const & sphere);

	std::shared_ptr<Shader> const m_shader;
	std::shared_ptr<SkeletalMesh::BindPosePrimitiveData const> const m_primitiveData;
	std::shared_ptr<Skeleton> m_skeleton;
	std::vector<PackedArgb> m_colors;
	std::vector<SkeletalMesh::BindPosePrimitiveData::TextureCoordinates> m_textureCoordinates;
	mutable std::shared_ptr<IndexedTriangleList const> m_triangles;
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
