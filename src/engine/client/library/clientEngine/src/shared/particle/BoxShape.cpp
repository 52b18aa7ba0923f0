/*
 * Registers the box shape with ShapeFactory, builds one from twelve floats or from defaults, and
 * gives random points inside the box. The file order is center, up, right, forward, the same as
 * the four-vector constructor's parameter order, while the editor fields are named one by one.
 * None of the vectors is normalised or checked, so a box can be skewed, flat or inside out.
 */
#include "shared/particle/BoxShape.h"

#include "shared/particle/ParticleFloatForm.h"
#include "shared/particle/ShapeFactory.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataEncoder.h"
#include "shared/random/RandomGenerator.h"

namespace BoxShapeNamespace
{
	Tag const cms_boxVersion = makeTag("0000");
	int const cms_boxFloats = 12;
	// These names must stay in step with write's array and with the index order in create(reader).
	char const * const cms_boxFloatNames[cms_boxFloats] = {"center.x", "center.y", "center.z", "up.x", "up.y", "up.z", "right.x", "right.y", "right.z", "forward.x", "forward.y", "forward.z"};
}

using namespace BoxShapeNamespace;

Tag const BoxShape::cms_tag = makeTag("BXSH");

void BoxShape::install()
{
	ShapeFactory::registerShape(cms_tag, "Box", create, create);
	ExitChain::add(BoxShape::remove, "BoxShape");
}

void BoxShape::remove()
{
	ShapeFactory::unregisterShape(cms_tag);
}

std::shared_ptr<Shape> BoxShape::create()
{
	return std::make_shared<BoxShape>();
}

std::shared_ptr<Shape> BoxShape::create(DataFileReadInterface & reader)
{
	float v[cms_boxFloats];
	ParticleFloatForm::read(reader, cms_tag, cms_boxVersion, v, cms_boxFloats);
	// v[3..5] is up, v[6..8] is right and v[9..11] is forward, matching the constructor's
	// parameters.
	return std::make_shared<BoxShape>(Vector(v[0], v[1], v[2]), Vector(v[3], v[4], v[5]), Vector(v[6], v[7], v[8]), Vector(v[9], v[10], v[11]));
}

BoxShape::BoxShape() :
	BoxShape(Vector::zero, Vector::unitY, Vector::unitX, Vector::unitZ)
{
}

BoxShape::BoxShape(Vector const & center, Vector const & up, Vector const & right, Vector const & forward) :
	Shape(),
	m_center(center),
	m_up(up),
	m_right(right),
	m_forward(forward)
{
}

BoxShape::~BoxShape() = default;

Vector BoxShape::getRandomPoint(RandomGenerator & generator) const
{
	// Each half extent gets its own draw, and the point is a linear map of a point in the cube
	// [-1, 1]³, so it is spread evenly over the box. With the defaults and a = 0.5, b = -1, c = 0,
	// the point is (0.5, -1, 0).
	float const a = generator.random(-1.0f, 1.0f);
	float const b = generator.random(-1.0f, 1.0f);
	float const c = generator.random(-1.0f, 1.0f);
	return m_center + m_right * a + m_up * b + m_forward * c;
}

char const * BoxShape::getTypeName() const
{
	return "Box";
}

std::shared_ptr<Shape> BoxShape::clone() const
{
	return std::make_shared<BoxShape>(m_center, m_up, m_right, m_forward);
}

void BoxShape::encode(DataEncoder & encoder) const
{
	encoder.setVector("center", m_center);
	encoder.setVector("right", m_right);
	encoder.setVector("up", m_up);
	encoder.setVector("forward", m_forward);
}

void BoxShape::decode(DataEncoder const & encoder)
{
	// Each vector is stored exactly as decoded. Nothing is derived from it, so changing one axis
	// never changes the others.
	static_cast<void>(encoder.getVector("center", m_center));
	static_cast<void>(encoder.getVector("right", m_right));
	static_cast<void>(encoder.getVector("up", m_up));
	static_cast<void>(encoder.getVector("forward", m_forward));
}

void BoxShape::write(DataFileWriteInterface & writer) const
{
	// The order here must match cms_boxFloatNames and create(reader).
	float const v[cms_boxFloats] = {m_center.x, m_center.y, m_center.z, m_up.x, m_up.y, m_up.z, m_right.x, m_right.y, m_right.z, m_forward.x, m_forward.y, m_forward.z};
	ParticleFloatForm::write(writer, cms_tag, cms_boxVersion, v, cms_boxFloatNames, cms_boxFloats);
}

Vector const & BoxShape::getCenter() const
{
	return m_center;
}

Vector const & BoxShape::getUp() const
{
	return m_up;
}

Vector const & BoxShape::getRight() const
{
	return m_right;
}

Vector const & BoxShape::getForward() const
{
	return m_forward;
}
