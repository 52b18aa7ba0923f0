#ifndef INCLUDED_CompositeAppearanceTemplate_H
#define INCLUDED_CompositeAppearanceTemplate_H

#include "shared/appearance/AppearanceTemplate.h"
#include "shared/math/Transform.h"

#include <memory>
#include <vector>

// Several appearances shown as one, each placed by its own transform in the composite's
// frame. Files are ".apt" files:
//
//   FORM "CMPA" > FORM "0001" or "0002" > the shared form "APPR", then per child a CHUNK
//   "APPR": the child's appearance file name, then its transform (version "0001": position
//   and quaternion x, y, z, w; "0002": position and the axes i, j and k)
//
// Each child is fetched at once through the appearance template list, so a missing child
// becomes the list's default. After loading, the render extent is the children's render
// extents placed by their transforms (the form's own is dropped), the collision extent the
// form's own followed by the children's, and the occlusion extent one triangle list of the
// form's own triangles and the children's, moved into the composite's frame.
class CompositeAppearanceTemplate : public AppearanceTemplate
{
public:
	static Tag const cms_tag;

	// Binds "CMPA" on the appearance template list; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<AppearanceTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	CompositeAppearanceTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~CompositeAppearanceTemplate() override;

	Tag getTag() const override;
	std::shared_ptr<Appearance> createAppearance(Object * owner) const override;
	// Each child template's debug drawing, in the very transform given.
	void debugDraw(Transform const & transform) const override;

	int getNumberOfAppearanceTemplates() const;
	// Fatal for an index outside the entries.
	std::shared_ptr<AppearanceTemplate const> const & getAppearanceTemplate(int index) const;
	Transform const & getTransform(int index) const;

private:
	struct Entry
	{
		std::shared_ptr<AppearanceTemplate const> appearanceTemplate;
		Transform transform;
		CrcString fileName;
	};

	static void remove();
	void load(DataFileReadInterface & reader);
	void mergeExtents();
	Entry const & getEntry(int index) const;

	std::vector<Entry> m_entries;
};

#endif
