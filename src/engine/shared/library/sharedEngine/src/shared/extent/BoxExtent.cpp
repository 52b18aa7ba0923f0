/*
 * Reads, writes and tests a box extent: a "BOXE" form holding one "0000" chunk with the box's min
 * and max corners, then the bounding sphere's centre and radius. install binds create to the tag
 * on ExtentFactory and adds remove to the exit chain, so the tag is unbound at exit. Every segment
 * test runs the base class's sphere test before the box's own test.
 */
#include "shared/extent/BoxExtent.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/extent/ExtentFactory.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/PackedArgb.h"

namespace BoxExtentNamespace
{
	Tag const cms_boxTag = makeTag("BOXE");
	Tag const cms_boxVersion = makeTag("0000");
}

using namespace BoxExtentNamespace;

void BoxExtent::install()
{
	ExtentFactory::registerTag(cms_boxTag, &BoxExtent::create);
	ExitChain::add(&BoxExtent::remove, "BoxExtent");
}

void BoxExtent::remove()
{
	ExtentFactory::unregisterTag(cms_boxTag);
}

std::shared_ptr<Extent> BoxExtent::create(DataFileReadInterface & reader)
{
	return std::make_shared<BoxExtent>(reader);
}

BoxExtent::BoxExtent(AxisAlignedBox const & box) :
	Extent(),
	m_box(box)
{
	setSphere(Sphere(box.getCentre(), box.getRadius()));
}

BoxExtent::BoxExtent(DataFileReadInterface & reader) :
	Extent(),
	m_box()
{
	reader.enterForm(cms_boxTag);
	reader.enterChunk(cms_boxVersion);
	// The read order (min, max, centre, radius) must match write below. The sphere comes from the
	// file, not from the box.
	Vector const min = DataFileUtilities::readVector(reader);
	Vector const max = DataFileUtilities::readVector(reader);
	Vector const centre = DataFileUtilities::readVector(reader);
	float const radius = reader.readFloat();
	reader.exitChunk();
	reader.exitForm();

	m_box = AxisAlignedBox(min, max);
	setSphere(Sphere(centre, radius));
}

AxisAlignedBox BoxExtent::getBoundingBox() const
{
	return m_box;
}

bool BoxExtent::intersect(Vector const & start, Vector const & end) const
{
	// The && skips the box test when the sphere test fails, so in the overloads below point and
	// normal are left unwritten on that miss.
	return Extent::intersect(start, end) && m_box.intersectsSegment(start, end);
}

bool BoxExtent::intersect(Vector const & start, Vector const & end, Vector & point) const
{
	return Extent::intersect(start, end) && m_box.intersectsSegment(start, end, point);
}

bool BoxExtent::intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const
{
	return Extent::intersect(start, end) && m_box.intersectsSegment(start, end, point, normal);
}

void BoxExtent::debugDraw(Transform const & transform, PackedArgb const colour, bool const option) const
{
	DebugRenderer::drawBox(transform, colour, option, m_box);
}

void BoxExtent::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_boxTag);
	writer.insertChunk(cms_boxVersion);
	// The sphere is written as held, so a box read from a file keeps the sphere it was read with.
	DataFileUtilities::writeVector(writer, m_box.getMin());
	DataFileUtilities::writeVector(writer, m_box.getMax());
	DataFileUtilities::writeVector(writer, getSphere().getCentre());
	writer.writeFloat(getSphere().getRadius(), nullptr);
	writer.exitChunk();
	writer.exitForm();
}
