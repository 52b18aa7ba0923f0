#ifndef INCLUDED_Appearance_H
#define INCLUDED_Appearance_H

#include <memory>

class AppearanceTemplate;
class CrcString;
class Extent;
class Object;
class Transform;

// What an object looks like. The object tells its appearance when it enters and leaves the
// world and alters it every frame; the kinds that draw live with the appearances. The base
// is the appearance of no particular kind: no animation, the template's extent and hardpoints.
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
	// The template's extent; empty without a template.
	virtual std::shared_ptr<Extent const> getExtent() const;
	// The hardpoint's transform in the owner's frame, and whether it can move.
	virtual bool findHardpoint(CrcString const & name, Transform & hardpointTransform, bool & dynamic) const;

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
