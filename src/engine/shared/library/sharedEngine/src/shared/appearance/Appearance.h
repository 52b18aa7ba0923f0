#ifndef INCLUDED_Appearance_H
#define INCLUDED_Appearance_H

#include "shared/core/Types.h"
#include "shared/memory/MemoryManager.h"

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

class AppearanceTemplate;
class CameraView;
class CrcString;
class Extent;
class Object;
class ShaderPrimitive;
class SkeletalAppearance;
class Transform;
class Vector;

// What an object looks like. The object tells its appearance when it enters and leaves the
// world and alters it every frame; each kind of appearance derives from this base, and its
// template (made by AppearanceTemplateList) makes it. The base answers what every kind
// shares: no animation, the template's extents and hardpoints, and the debug drawing of them
// while the appearance is in the world. A graphics world draws an appearance each frame by
// bringing its primitives up to date for the camera (updateShaderPrimitives), collecting them
// (addShaderPrimitives, which leaves out a kind whose render switch is off) and culling them
// unless the appearance says it must not be culled.
//
// Appearances live in the appearance memory pool: a kind is made with
//   std::allocate_shared<MeshAppearance>(Appearance::getAllocator(), owner, meshTemplate)
class Appearance
{
public:
	// The allocator of the appearance memory pool, for std::allocate_shared.
	template <typename T>
	class Allocator
	{
	public:
		typedef T value_type;

		Allocator() noexcept = default;
		template <typename U>
		Allocator(Allocator<U> const &) noexcept {}

		T * allocate(size_t count);
		void deallocate(T * pointer, size_t) noexcept;

		template <typename U>
		bool operator==(Allocator<U> const &) const noexcept { return true; }
	};

	// Registers the appearance debug flags and the memory pool.
	static void install();
	static Allocator<Appearance> getAllocator();
	static int32 getMemorySystem();

	explicit Appearance(Object * owner);
	Appearance(Object * owner, std::shared_ptr<AppearanceTemplate const> const & appearanceTemplate);
	virtual ~Appearance() = 0;
	Appearance(Appearance const &) = delete;
	Appearance & operator=(Appearance const &) = delete;

	virtual SkeletalAppearance * asSkeletalAppearance();
	// Every kind that overrides these two calls the base versions.
	virtual void addToWorld();
	virtual void removeFromWorld();
	// Seconds until the next wanted alter; the largest float when there is nothing to animate.
	virtual float alter(float elapsedSeconds);
	// The template's; empty without a template.
	virtual std::shared_ptr<Extent const> getRenderExtent() const;
	virtual std::shared_ptr<Extent const> getCollisionExtent() const;
	virtual std::shared_ptr<Extent const> getOcclusionExtent() const;
	// The hardpoint's transform in the owner's frame, and whether it can move (never, here).
	virtual bool findHardpoint(CrcString const & name, Transform & hardpointTransform, bool & dynamic) const;
	// Appended; the template's, in its map's order.
	virtual void getHardpointNames(std::vector<CrcString> & names) const;
	// The first hit of the segment from start to end, in the owner's space; the outputs stay
	// unchanged when nothing is hit. The normal is of unit length.
	virtual bool collide(Vector const & start, Vector const & end) const = 0;
	virtual bool collide(Vector const & start, Vector const & end, Vector & hitPoint) const = 0;
	virtual bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const = 0;
	virtual bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const = 0;
	// Whether the sorter may drop the primitives outside the view or too small to see; only
	// an appearance that must always be drawn (a shadow blob) answers false.
	virtual bool isCullable() const;
	// Appends the kind's primitives; includeAllDetailLevels asks a kind with detail levels for
	// every level's.
	virtual void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool includeAllDetailLevels) const = 0;
	// Brings every primitive's world data up to date for the view being drawn.
	virtual void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w) = 0;
	// Called last by the debug drawing, with the transform it draws in.
	virtual void debugDraw(Transform const & transform) const;

	// The way in for the renderer and for kinds that hold other appearances.
	void addShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool includeAllDetailLevels) const;

	Object * getOwner() const { return m_owner; }
	std::shared_ptr<AppearanceTemplate const> const & getAppearanceTemplate() const;
	// Empty without a template.
	CrcString const & getAppearanceTemplateName() const;

private:
	void onDebugRender(Transform const & transform);

	Object * const m_owner;
	std::shared_ptr<AppearanceTemplate const> const m_appearanceTemplate;
	bool m_subscribed;
};

// ======================================================================

template <typename T>
T * Appearance::Allocator<T>::allocate(size_t const count)
{
	if (count > static_cast<size_t>(-1) / sizeof(T))
		throw std::bad_alloc();
	void * const pointer = MemoryManager::allocate(Appearance::getMemorySystem(), count * sizeof(T), alignof(T));
	if (!pointer)
		throw std::bad_alloc();
	return static_cast<T *>(pointer);
}

template <typename T>
void Appearance::Allocator<T>::deallocate(T * const pointer, size_t) noexcept
{
	MemoryManager::free(Appearance::getMemorySystem(), pointer);
}

#endif
