/*
 * A spherical-shell shape registered with ShapeFactory as "Sphere" under "SPSH". Its file form is
 * five floats through ParticleFloatForm, in the order of the names table. A point is drawn as a
 * radius, then a height and an angle.
 */
#include "shared/particle/SphereShape.h"

#include "shared/particle/ParticleFloatForm.h"
#include "shared/particle/ShapeFactory.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataEncoder.h"
#include "shared/random/RandomGenerator.h"

#include <algorithm>
#include <cmath>

namespace SphereShapeNamespace
{
	Tag const cms_sphereVersion = makeTag("0000");
	// The count, names and version are shared by create(reader) and write, so they must stay in
	// step.
	int const cms_sphereFloats = 5;
	char const * const cms_sphereFloatNames[cms_sphereFloats] = {"center.x", "center.y", "center.z", "innerRadius", "outerRadius"};
	float const cms_sphereSmallestRadius = 0.00001f;
	// One full turn in radians.
	float const cms_sphereFullTurn = 6.2831855f;
}

using namespace SphereShapeNamespace;

Tag const SphereShape::cms_tag = makeTag("SPSH");

void SphereShape::install()
{
	// Overload resolution picks the no-argument create as the default maker and the reader create
	// as the file maker.
	ShapeFactory::registerShape(cms_tag, "Sphere", create, create);
	ExitChain::add(SphereShape::remove, "SphereShape");
}

void SphereShape::remove()
{
	ShapeFactory::unregisterShape(cms_tag);
}

std::shared_ptr<Shape> SphereShape::create()
{
	return std::make_shared<SphereShape>();
}

std::shared_ptr<Shape> SphereShape::create(DataFileReadInterface & reader)
{
	float v[cms_sphereFloats];
	ParticleFloatForm::read(reader, cms_tag, cms_sphereVersion, v, cms_sphereFloats);
	// v[0..2] is the centre, v[3] the inner radius and v[4] the outer radius, as in the names
	// table.
	return std::make_shared<SphereShape>(Vector(v[0], v[1], v[2]), v[3], v[4]);
}

// Centre at zero, inner radius 0, outer radius 1.
SphereShape::SphereShape() :
	SphereShape(Vector::zero, 0.0f, 1.0f)
{
}

SphereShape::SphereShape(Vector const & center, float const innerRadius, float const outerRadius) :
	Shape(),
	m_center(center),
	m_innerRadius(innerRadius),
	m_outerRadius(outerRadius)
{
}

SphereShape::~SphereShape() = default;

Vector SphereShape::getRandomPoint(RandomGenerator & generator) const
{
	// The radius is always drawn first. The negated test also sends a NaN radius to the centre,
	// after only one draw.
	float const radius = generator.random(m_innerRadius, m_outerRadius);
	if (!(radius >= cms_sphereSmallestRadius))
		return m_center;

	// A uniform height and a uniform angle give a direction uniform over the sphere.
	float const z = generator.random(-1.0f, 1.0f);
	float const phi = generator.random(0.0f, cms_sphereFullTurn);
	// s is the radius of the circle at height z; the max keeps rounding from taking the root of a
	// tiny negative. Example: z 0.6 gives s 0.8, and phi 0 gives (0.8, 0, 0.6) × radius.
	float const s = std::sqrt(std::max(0.0f, 1.0f - z * z));
	return m_center + Vector(std::cos(phi) * s, std::sin(phi) * s, z) * radius;
}

char const * SphereShape::getTypeName() const
{
	return "Sphere";
}

std::shared_ptr<Shape> SphereShape::clone() const
{
	return std::make_shared<SphereShape>(m_center, m_innerRadius, m_outerRadius);
}

void SphereShape::encode(DataEncoder & encoder) const
{
	encoder.setVector("center", m_center);
	encoder.setFloat("inner radius", m_innerRadius);
	encoder.setFloat("outer radius", m_outerRadius);
}

void SphereShape::decode(DataEncoder const & encoder)
{
	static_cast<void>(encoder.getVector("center", m_center));
	static_cast<void>(encoder.getFloat("inner radius", m_innerRadius));
	static_cast<void>(encoder.getFloat("outer radius", m_outerRadius));
}

void SphereShape::write(DataFileWriteInterface & writer) const
{
	// The same order as cms_sphereFloatNames and create(reader).
	float const v[cms_sphereFloats] = {m_center.x, m_center.y, m_center.z, m_innerRadius, m_outerRadius};
	ParticleFloatForm::write(writer, cms_tag, cms_sphereVersion, v, cms_sphereFloatNames, cms_sphereFloats);
}

Vector const & SphereShape::getCenter() const
{
	return m_center;
}

float SphereShape::getInnerRadius() const
{
	return m_innerRadius;
}

float SphereShape::getOuterRadius() const
{
	return m_outerRadius;
}
