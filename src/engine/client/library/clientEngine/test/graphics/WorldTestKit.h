#ifndef INCLUDED_WorldTestKit_H
#define INCLUDED_WorldTestKit_H

#include "GraphicsTestKit.h"

#include "shared/graphics/Camera.h"
#include "shared/graphics/CameraView.h"
#include "shared/graphics/ShaderPrimitive.h"

#include "shared/core/Os.h"
#include "shared/object/Object.h"

#include "testSupport/TestAppearances.h"

#include <memory>
#include <vector>

// A primitive of the tests' own: geometry counts of its choosing and no shader.
class TestPrimitive : public ShaderPrimitive
{
public:
	explicit TestPrimitive(Sphere const & sphere = Sphere(Vector::zero, 1.0f), bool const setBox = true)
	{
		setSphereExtent(sphere);
		if (setBox)
			setBoxExtent(AxisAlignedBox(Vector(-1.0f, -1.0f, -1.0f), Vector(1.0f, 1.0f, 1.0f)));
	}

	std::shared_ptr<Shader> const & getShader() const override { return m_shader; }
	bool intersect(Vector const &, Vector const &) const override { return false; }
	bool intersect(Vector const &, Vector const &, Vector &) const override { return false; }
	bool intersect(Vector const &, Vector const &, Vector &, Vector &) const override { return false; }
	bool isBatchable() const override { return false; }
	uint64 getCounts() const override { return counts; }

	uint64 counts = 0;

private:
	std::shared_ptr<Shader> m_shader;
};

// An appearance kind of the tests' own that holds primitives, can refuse to be culled and
// writes down where its owner stood each time it was brought up to date for a view.
class TestAppearance : public PlainTestAppearance
{
public:
	TestAppearance(Object & owner, bool const cullable) : PlainTestAppearance(&owner), m_cullable(cullable) {}

	bool isCullable() const override { return m_cullable; }

	void fillShaderPrimitives(std::vector<std::shared_ptr<ShaderPrimitive>> & primitives, bool) const override
	{
		primitives.insert(primitives.end(), m_primitives.begin(), m_primitives.end());
	}

	void updateShaderPrimitives(CameraView const & view, Transform const & transform_o2w) override
	{
		updatedAt.push_back(transform_o2w.getPosition());
		views.push_back(view);
		for (std::shared_ptr<ShaderPrimitive> const & primitive : m_primitives)
			primitive->update(view, transform_o2w, getRenderExtent());
	}

	std::shared_ptr<TestPrimitive> addPrimitive(Sphere const & sphere = Sphere(Vector::zero, 1.0f))
	{
		std::shared_ptr<TestPrimitive> const primitive = std::make_shared<TestPrimitive>(sphere);
		m_primitives.push_back(primitive);
		return primitive;
	}

	std::vector<Vector> updatedAt;
	std::vector<CameraView> views;

private:
	bool const m_cullable;
	std::vector<std::shared_ptr<ShaderPrimitive>> m_primitives;
};

// A plain object at a position with a test appearance of one unit primitive.
inline std::shared_ptr<Object> makeObjectWithPrimitive(Vector const & position, bool const cullable = true, std::shared_ptr<TestPrimitive> * const primitive = nullptr)
{
	std::shared_ptr<Object> const object(new Object);
	object->setPosition_p(position);
	std::shared_ptr<TestAppearance> const appearance = std::make_shared<TestAppearance>(*object, cullable);
	std::shared_ptr<TestPrimitive> const added = appearance->addPrimitive();
	if (primitive)
		*primitive = added;
	object->setAppearance(appearance);
	return object;
}

inline TestAppearance & getTestAppearance(Object & object)
{
	return static_cast<TestAppearance &>(*object.getAppearance());
}

// The graphics facade on a 320 x 240 window of a 480 x 320 screen, with the camera's
// default field of view read.
class WorldTest : public GraphicsTest
{
protected:
	void install(std::string const & configuration = std::string())
	{
		installGraphics(configuration);
		Os::setScreenSize(480, 320);
		Camera::install();
	}
};

#endif
