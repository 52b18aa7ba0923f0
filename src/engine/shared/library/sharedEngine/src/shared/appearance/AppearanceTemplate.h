#ifndef INCLUDED_AppearanceTemplate_H
#define INCLUDED_AppearanceTemplate_H

#include "shared/core/CrcString.h"

#include <memory>

class Appearance;
class Extent;
class HardpointMap;
class Object;
class Transform;

// What every kind of appearance template offers objects: its name, the appearances it makes,
// its extent and its hardpoints. The kinds and their loading live with the appearances.
class AppearanceTemplate
{
public:
	explicit AppearanceTemplate(CrcString const & name);
	virtual ~AppearanceTemplate();
	AppearanceTemplate(AppearanceTemplate const &) = delete;
	AppearanceTemplate & operator=(AppearanceTemplate const &) = delete;

	CrcString const & getName() const;

	// May answer an empty pointer (a template that stands in for a missing file).
	virtual std::shared_ptr<Appearance> createAppearance(Object * owner) const = 0;

	virtual std::shared_ptr<Extent const> getExtent() const;
	void setExtent(std::shared_ptr<Extent const> const & extent);

	// The hardpoint's transform in the appearance's frame; null without a map or hardpoint.
	virtual Transform const * findHardpoint(CrcString const & name) const;
	std::shared_ptr<HardpointMap const> const & getHardpoints() const;
	void setHardpoints(std::shared_ptr<HardpointMap const> const & hardpoints);

private:
	CrcString const m_name;
	std::shared_ptr<Extent const> m_extent;
	std::shared_ptr<HardpointMap const> m_hardpoints;
};

#endif
