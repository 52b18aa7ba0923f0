#ifndef INCLUDED_SkeletalAppearanceTemplate_H
#define INCLUDED_SkeletalAppearanceTemplate_H

#include "shared/appearance/AppearanceTemplate.h"

#include <memory>

class LogicalAnimationTable;
class Skeleton;
class SkeletalMesh;
class SkeletonTemplate;

// An animated, skinned character: one skeleton template, up to two skeletal meshes (high and
// low detail) and one logical animation table.
//
//   FORM "SAT " > FORM "0000" > CHUNK "SKT " (string: the skeleton template),
//   CHUNK "SMSH" (string: the high mesh; then, when the chunk holds more, the low mesh),
//   CHUNK "LAT " (string: the logical animation table)
//
// An empty high name gives no high mesh; a low name equal to the skeletal mesh list's default
// file gives no low mesh. Missing files are the lists' defaults. The extents are the skeleton
// template's. Bound under "SAT ", kind "skeletal".
class SkeletalAppearanceTemplate : public AppearanceTemplate
{
public:
	static Tag const cms_tag;

	// Binds "SAT " on the appearance template list, when there is one; the exit chain unbinds it.
	static void install();
	static std::shared_ptr<AppearanceTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	SkeletalAppearanceTemplate(CrcString const & fileName, DataFileReadInterface & reader);
	~SkeletalAppearanceTemplate() override;

	// The base's check, each mesh's skeleton against the template's, and a warning when both
	// levels name the same mesh.
	void validate() const override;

	Tag getTag() const override;
	std::shared_ptr<Appearance> createAppearance(Object * owner) const override;
	std::shared_ptr<Extent const> getRenderExtent() const override;
	std::shared_ptr<Extent const> getCollisionExtent() const override;
	std::shared_ptr<Extent const> getOcclusionExtent() const override;

	std::shared_ptr<SkeletonTemplate const> getSkeletonTemplate() const;
	// Empty when the file names none.
	std::shared_ptr<SkeletalMesh const> getHighDetailMesh() const;
	std::shared_ptr<SkeletalMesh const> getLowDetailMesh() const;
	std::shared_ptr<LogicalAnimationTable const> getLogicalAnimationTable() const;
	std::shared_ptr<Skeleton> createSkeleton() const;

private:
	static void remove();
	void load(DataFileReadInterface & reader);

	std::shared_ptr<SkeletonTemplate const> m_skeletonTemplate;
	std::shared_ptr<SkeletalMesh const> m_highDetailMesh;
	std::shared_ptr<SkeletalMesh const> m_lowDetailMesh;
	std::shared_ptr<LogicalAnimationTable const> m_logicalAnimationTable;
};

#endif
