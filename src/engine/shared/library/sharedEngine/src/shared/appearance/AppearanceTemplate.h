#ifndef INCLUDED_AppearanceTemplate_H
#define INCLUDED_AppearanceTemplate_H

#include "shared/core/CrcString.h"
#include "shared/data/Tag.h"
#include "shared/resource/FileResource.h"

#include <memory>
#include <vector>

class Appearance;
class DataFileReadInterface;
class Extent;
class HardpointMap;
class MeshAppearanceTemplate;
class Object;
class ParticleAppearanceTemplate;
class Transform;

// The data-file resource of one appearance kind: each kind derives a template from this base
// and binds it in AppearanceTemplateList under the tag of its files' first form. The base
// keeps what every kind may have: three extents (render, collision, occlusion) and the
// hardpoints, which many kinds read from the shared form
//
//   FORM "APPR" > FORM "0000" > CHUNK "SRC " (string: the source name), then the render,
//   collision and occlusion extents (each one extent form, FORM "NULL" for none), then an
//   optional hardpoint map (FORM "HPMP")
//
// inside their own form. Templates do not change once loaded, but for the extent setters a
// kind uses while it loads.
class AppearanceTemplate : public FileResource
{
public:
	explicit AppearanceTemplate(CrcString const & fileName);
	~AppearanceTemplate() override;

	// Warns about an occlusion extent that is not a triangle mesh; nothing else.
	void validate() const override;

	virtual Tag getTag() const = 0;
	// May answer an empty pointer (a template that stands in for a missing file).
	virtual std::shared_ptr<Appearance> createAppearance(Object * owner) const = 0;
	virtual std::shared_ptr<Extent const> getRenderExtent() const;
	virtual std::shared_ptr<Extent const> getCollisionExtent() const;
	virtual std::shared_ptr<Extent const> getOcclusionExtent() const;
	// The hardpoint's transform in the appearance's frame; null without a map or a hardpoint
	// this build can see.
	virtual Transform const * findHardpoint(CrcString const & name) const;
	// Appended, in map order; every type.
	virtual void getHardpointNames(std::vector<CrcString> & names) const;
	virtual MeshAppearanceTemplate const * asMeshAppearanceTemplate() const;
	virtual ParticleAppearanceTemplate const * asParticleAppearanceTemplate() const;
	// Called last by drawDebugInformation, with the transform it draws in.
	virtual void debugDraw(Transform const & transform) const;

	// Reads the shared form "APPR" at the reader's position.
	void load(DataFileReadInterface & reader);

	void setRenderExtent(std::shared_ptr<Extent const> const & extent);
	void setCollisionExtent(std::shared_ptr<Extent const> const & extent);
	void setOcclusionExtent(std::shared_ptr<Extent const> const & extent);
	// Empty when the template has no hardpoints.
	std::shared_ptr<HardpointMap const> getHardpointMap() const;

	// The hardpoints labelled "appearance" while debug drawing is on, then the debugDraw hook.
	void drawDebugInformation(Transform const & transform) const;

private:
	CrcString m_sourceName;
	std::shared_ptr<Extent const> m_renderExtent;
	std::shared_ptr<Extent const> m_collisionExtent;
	std::shared_ptr<Extent const> m_occlusionExtent;
	std::shared_ptr<HardpointMap> m_hardpoints;
};

#endif
