/*
 * Picks uniformly random points on a line segment and registers the shape with ShapeFactory under
 * "LNSH". In a data file the segment is six floats of ParticleFloatForm version "0000", start
 * before end. In the editor encoding it is two vectors named "start" and "end".
 */
#include "shared/particle/LineShape.h"

#include "shared/particle/ParticleFloatForm.h"
#include "shared/particle/ShapeFactory.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataEncoder.h"
#include "shared/random/RandomGenerator.h"

namespace LineShapeNamespace
{
	Tag const cms_lineVersion = makeTag("0000");
	int const cms_lineFloats = 6;
	// create, write and these names must keep the same order: start x, y, z, then end x, y, z.
	char const * const cms_lineFloatNames[cms_lineFloats] = {"start.x", "start.y", "start.z", "end.x", "end.y", "end.z"};
}

using namespace LineShapeNamespace;

Tag const LineShape::cms_tag = makeTag("LNSH");

void LineShape::install()
{
	ShapeFactory::registerShape(cms_tag, "Line", create, create);
	ExitChain::add(LineShape::remove, "LineShape");
}

void LineShape::remove()
{
	ShapeFactory::unregisterShape(cms_tag);
}

std::shared_ptr<Shape> LineShape::create()
{
	return std::make_shared<LineShape>();
}

std::shared_ptr<Shape> LineShape::create(DataFileReadInterface & reader)
{
	float v[cms_lineFloats];
	ParticleFloatForm::read(reader, cms_tag, cms_lineVersion, v, cms_lineFloats);
	// v[0..2] becomes the start and v[3..5] the end.
	return std::make_shared<LineShape>(Vector(v[0], v[1], v[2]), Vector(v[3], v[4], v[5]));
}

LineShape::LineShape() :
	LineShape(Vector(-1.0f, 0.0f, 0.0f), Vector(1.0f, 0.0f, 0.0f))
{
}

LineShape::LineShape(Vector const & start, Vector const & end) :
	Shape(),
	m_start(start),
	m_end(end)
{
}

LineShape::~LineShape() = default;

Vector LineShape::getRandomPoint(RandomGenerator & generator) const
{
	// Linear interpolation by t in 0..1. For the default segment, t of 0.5 gives the origin and t
	// of 0.75 gives (0.5, 0, 0). When start equals end, every point is that one point.
	float const t = generator.random(0.0f, 1.0f);
	return m_start + (m_end - m_start) * t;
}

char const * LineShape::getTypeName() const
{
	return "Line";
}

std::shared_ptr<Shape> LineShape::clone() const
{
	// The copy shares no state with this shape.
	return std::make_shared<LineShape>(m_start, m_end);
}

void LineShape::encode(DataEncoder & encoder) const
{
	encoder.setVector("start", m_start);
	encoder.setVector("end", m_end);
}

void LineShape::decode(DataEncoder const & encoder)
{
	static_cast<void>(encoder.getVector("start", m_start));
	static_cast<void>(encoder.getVector("end", m_end));
}

void LineShape::write(DataFileWriteInterface & writer) const
{
	float const v[cms_lineFloats] = {m_start.x, m_start.y, m_start.z, m_end.x, m_end.y, m_end.z};
	// Packs in the same order that create(reader) unpacks.
	ParticleFloatForm::write(writer, cms_tag, cms_lineVersion, v, cms_lineFloatNames, cms_lineFloats);
}

Vector const & LineShape::getStart() const
{
	return m_start;
}

Vector const & LineShape::getEnd() const
{
	return m_end;
}
