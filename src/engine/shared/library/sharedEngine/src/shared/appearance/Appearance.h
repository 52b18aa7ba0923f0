#ifndef INCLUDED_Appearance_H
#define INCLUDED_Appearance_H

#include <memory>
#include <vector>

class AppearanceTemplate;
class CameraView;
class CrcString;
class Extent;
class Object;
class ShaderPrimitive;
class Transform;

// What an object looks like. The object tells its appearance when it enters and leaves the
// world and alters it every frame; the kinds that draw live with the appearances. The base
// is the appearance of no particular kind: no animation, the template's extent and hardpoints,
// and no shader primitives. A graphics world draws an appearance each frame by bringing its
// primitives up to date for the camera (updateShaderPrimitives), collecting them
// (addShaderPrimitives) and culling them unless the appearance says it must not be culled.
class Appearance
{
public:
	// Registers the appearance debug flags.
	static void install();
	static void remove();

	explicit Appearance(Object * owner);
	Appearance(Object * owner, std::shared_ptr<AppearanceTemplate const> const & appearanceTemplate);
	virtual ~Appearance();
	Appearance(Appearance const &) = delete;
	Appearance & operator=(Appearance const &) = delete;

	// Every kind that overrides these two calls the base versions.
	virtual void addToWorld();
	virtual void removeFromWorld();
	// Seconds until the next wanted alter; FLT_MAX when there is nothing to animate.
	virtual float alter(float elapsedSeconds);
	// The render extent: the template's; empty without a template.
	virtual std::shared_ptr<Extent const> getExtent() const;
	// The hardpoint's transform in the owner's frame, and whether it can move.
	virtual bool findHardpoint(CrcString const & name, Transform & hardpointTransform, bool & dynamic) const;
	// Whether the sorter may drop the primitives outside the view or too small to see; only
	// an appearance that must always be drawn (a shadow blob) answers false.
	virtual bool isCullable() const;
	// Appends the kind's primitives; includeAllDetailLevels asks a kind with detail levels for
	// every level's. The base has none.
	virtual void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool includeAllDetailLevels) const;
	// Brings every primitive's world data up to date for the view being drawn, handing each
	// the object-to-world transform and the render extent. The base has nothing to update.
	virtual void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w);

	// The way in for the renderer and for kinds that hold other appearances.
	void addShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool includeAllDetailLevels) const;

	Object * getOwner() const;
	std::shared_ptr<AppearanceTemplate const> const & getAppearanceTemplate() const;
	// Empty without a template.
	CrcString const & getAppearanceTemplateName() const;

private:
	void onDebugRender(Transform const & transform);

	Object * const m_owner;
	std::shared_ptr<AppearanceTemplate const> const m_appearanceTemplate;
	bool m_subscribed;
};

#endif
