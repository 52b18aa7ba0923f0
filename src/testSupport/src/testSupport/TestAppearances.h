#ifndef INCLUDED_TestAppearances_H
#define INCLUDED_TestAppearances_H

#include "shared/appearance/Appearance.h"
#include "shared/appearance/AppearanceTemplate.h"

#include <memory>
#include <vector>

// An appearance kind for tests that draws nothing and that no segment hits: the pure slots
// answered, everything else the base's. Test kinds derive from it for what they record.
class PlainTestAppearance : public Appearance
{
public:
	using Appearance::Appearance;
	~PlainTestAppearance() override;

	bool collide(Vector const & start, Vector const & end) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal) const override;
	bool collide(Vector const & start, Vector const & end, Vector & hitPoint, Vector & normal, std::shared_ptr<ShaderPrimitive> & hitPrimitive) const override;
	void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool includeAllDetailLevels) const override;
	void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w) override;
};

// A template kind that reads nothing but the shared form: FORM "TAPP" > FORM "APPR" ... It makes
// PlainTestAppearances from the appearance memory pool. Bound (bind) under "TAPP" with the class
// name "TestAppearanceTemplate" and the kind name "test".
class SharedFormTestAppearanceTemplate : public AppearanceTemplate
{
public:
	static Tag const cms_tag;

	static void bind();
	static std::shared_ptr<AppearanceTemplate> create(CrcString const & fileName, DataFileReadInterface & reader);

	explicit SharedFormTestAppearanceTemplate(CrcString const & fileName);

	Tag getTag() const override;
	std::shared_ptr<Appearance> createAppearance(Object * owner) const override;
};

#endif
