#ifndef INCLUDED_DefaultAppearanceTemplate_H
#define INCLUDED_DefaultAppearanceTemplate_H

#include "shared/appearance/AppearanceTemplate.h"

// What AppearanceTemplateList::fetch answers when neither the file asked for nor the default
// appearance file can be had: a template under the missing name with no extents and no
// hardpoints that makes no appearance, so the object that asked is simply invisible. It has
// no file of its own and is never bound.
class DefaultAppearanceTemplate : public AppearanceTemplate
{
public:
	explicit DefaultAppearanceTemplate(CrcString const & fileName);
	~DefaultAppearanceTemplate() override;

	Tag getTag() const override;
	// Always empty.
	std::shared_ptr<Appearance> createAppearance(Object * owner) const override;
};

#endif
