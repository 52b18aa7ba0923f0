/*
 * Registers the circle shape with ShapeFactory, builds one from eight floats or from defaults, and
 * gives random points on a ring. Only the centre, up and the two radii are data. right and forward
 * are derived by deriveAxes whenever up comes from outside, which happens in the four-argument
 * constructor (and so in create(reader)) and in decode. The default constructor and clone set the
 * axes directly. write stores up, not the derived axes.
 */
#include "shared/particle/CircleShape.h"

#include "shared/particle/ParticleFloatForm.h"
#include "shared/particle/ShapeFactory.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataEncoder.h"
#include "shared/random/RandomGenerator.h"

#include <cmath>

namespace CircleShapeNamespace
{
	Tag const cms_circleVersion = makeTag("0001");
	int const cms_circleFloats = 8;
	char const * const cms_circleFloatNames[cms_circleFloats] = {"center.x", "center.y", "center.z", "up.x", "up.y", "up.z", "inner radius", "outer radius"};
	// One full turn, 2π, as the upper bound of the angle draw.
	float const cms_circleFullTurn = 6.2831855f;
}

using namespace CircleShapeNamespace;

Tag const CircleShape::cms_tag = makeTag("CRSH");

void CircleShape::install()
{
	ShapeFactory::registerShape(cms_tag, "Circle", create, create);
	ExitChain::add(CircleShape::remove, "CircleShape");
}

void CircleShape::remove()
{
	ShapeFactory::unregisterShape(cms_tag);
}

std::shared_ptr<Shape> CircleShape::create()
{
	return std::make_shared<CircleShape>();
}

std::shared_ptr<Shape> CircleShape::create(DataFileReadInterface & reader)
{
	float v[cms_circleFloats];
	ParticleFloatForm::read(reader, cms_tag, cms_circleVersion, v, cms_circleFloats);
	// The four-argument constructor derives the axes from the up vector just read.
	return std::make_shared<CircleShape>(Vector(v[0], v[1], v[2]), Vector(v[3], v[4], v[5]), v[6], v[7]);
}

// The axes are given directly here, with no call to deriveAxes. Inner and outer radius are equal,
// so the default gives points on the unit circle's edge rather than in a disc.
CircleShape::CircleShape() :
	Shape(),
	m_center(),
	m_up(Vector::unitY),
	m_right(Vector::unitX),
	m_forward(Vector::unitZ),
	m_innerRadius(1.0f),
	m_outerRadius(1.0f)
{
}

CircleShape::CircleShape(Vector const & center, Vector const & up, float const innerRadius, float const outerRadius) :
	Shape(),
	m_center(center),
	m_up(up),
	m_right(),
	m_forward(),
	m_innerRadius(innerRadius),
	m_outerRadius(outerRadius)
{
	// This also normalises m_up in place, so getUp and a later write give the unit vector rather
	// than the one passed in.
	deriveAxes();
}

CircleShape::~CircleShape() = default;

// An up shorter than 0.001 stays as it is and gives zero axes: every point is the centre.
void CircleShape::deriveAxes()
{
	// up is normalised first, so the stored up is unit length before the two axes are built from
	// it.
	static_cast<void>(m_up.normalize());
	static_cast<void>(m_up.makeOrthonormalBasis(m_right, m_forward));
}

Vector CircleShape::getRandomPoint(RandomGenerator & generator) const
{
	// With the defaults, θ = π/2 and r = 1 give the point (0, 0, 1).
	float const theta = generator.random(0.0f, cms_circleFullTurn);
	float const radius = generator.random(m_innerRadius, m_outerRadius);
	// The point lies in the plane of right and forward, at distance r from the centre.
	return m_center + m_right * (radius * std::cos(theta)) + m_forward * (radius * std::sin(theta));
}

char const * CircleShape::getTypeName() const
{
	return "Circle";
}

std::shared_ptr<Shape> CircleShape::clone() const
{
	// Every field is copied, including the derived axes, so the copy has the same axes without
	// running deriveAxes again.
	std::shared_ptr<CircleShape> const copy = std::make_shared<CircleShape>();
	copy->m_center = m_center;
	copy->m_up = m_up;
	copy->m_right = m_right;
	copy->m_forward = m_forward;
	copy->m_innerRadius = m_innerRadius;
	copy->m_outerRadius = m_outerRadius;
	return copy;
}

void CircleShape::encode(DataEncoder & encoder) const
{
	encoder.setVector("center", m_center);
	encoder.setVector("up", m_up);
	encoder.setFloat("inner radius", m_innerRadius);
	encoder.setFloat("outer radius", m_outerRadius);
}

void CircleShape::decode(DataEncoder const & encoder)
{
	static_cast<void>(encoder.getVector("center", m_center));
	static_cast<void>(encoder.getVector("up", m_up));
	static_cast<void>(encoder.getFloat("inner radius", m_innerRadius));
	static_cast<void>(encoder.getFloat("outer radius", m_outerRadius));
	// This runs after every decode because up may have changed. It also normalises a decoded up
	// before write stores it.
	deriveAxes();
}

void CircleShape::write(DataFileWriteInterface & writer) const
{
	// Up and the radii are the only shape data stored; the axes are rebuilt from up on reading.
	float const v[cms_circleFloats] = {m_center.x, m_center.y, m_center.z, m_up.x, m_up.y, m_up.z, m_innerRadius, m_outerRadius};
	ParticleFloatForm::write(writer, cms_tag, cms_circleVersion, v, cms_circleFloatNames, cms_circleFloats);
}

Vector const & CircleShape::getCenter() const
{
	return m_center;
}

Vector const & CircleShape::getUp() const
{
	return m_up;
}

Vector const & CircleShape::getRight() const
{
	return m_right;
}

Vector const & CircleShape::getForward() const
{
	return m_forward;
}

float CircleShape::getInnerRadius() const
{
	return m_innerRadius;
}

float CircleShape::getOuterRadius() const
{
	return m_outerRadius;
}
