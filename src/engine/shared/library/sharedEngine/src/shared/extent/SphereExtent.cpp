/*
 * Implements the sphere-only extent. It stores just the base bounding sphere and keeps the base
 * segment tests, so those tests are its full answer. Reading and writing use a "SPHE" form holding
 * one "0000" chunk of centre then radius. install binds the tag on the extent factory and adds
 * remove to the exit chain, which unbinds it.
 */
#include "shared/extent/SphereExtent.h"

#include "shared/core/CallChain.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/extent/ExtentFactory.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/AxisAlignedBox.h"
#include "shared/math/PackedArgb.h"

namespace SphereExtentNamespace
{
	Tag const cms_sphereTag = makeTag("SPHE");
	Tag const cms_sphereVersion = makeTag("0000");
}

using namespace SphereExtentNamespace;

void SphereExtent::install()
{
	ExtentFactory::registerTag(cms_sphereTag, &SphereExtent::create);
	ExitChain::add(&SphereExtent::remove, "SphereExtent");
}

void SphereExtent::remove()
{
	ExtentFactory::unregisterTag(cms_sphereTag);
}

std::shared_ptr<Extent> SphereExtent::create(DataFileReadInterface & reader)
{
	return std::make_shared<SphereExtent>(reader);
}

SphereExtent::SphereExtent(Sphere const & sphere) :
	Extent()
{
	setSphere(sphere);
}

SphereExtent::SphereExtent(DataFileReadInterface & reader) :
	Extent()
{
	reader.enterForm(cms_sphereTag);
	reader.enterChunk(cms_sphereVersion);
	// Centre then radius: the same order write uses.
	Vector const centre = DataFileUtilities::readVector(reader);
	float const radius = reader.readFloat();
	reader.exitChunk();
	reader.exitForm();
	setSphere(Sphere(centre, radius));
}

AxisAlignedBox SphereExtent::getBoundingBox() const
{
	Vector const & centre = getSphere().getCentre();
	float const radius = getSphere().getRadius();
	// Example: centre (1,2,3) and radius 2 give the box from (-1,0,1) to (3,4,5).
	Vector const reach(radius, radius, radius);
	return AxisAlignedBox(centre - reach, centre + reach);
}

void SphereExtent::debugDraw(Transform const & transform, PackedArgb const colour, bool const option) const
{
	DebugRenderer::drawSphere(transform, colour, option, getSphere());
}

// Writes the same layout, in the same order, that the reader constructor reads.
void SphereExtent::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_sphereTag);
	writer.insertChunk(cms_sphereVersion);
	DataFileUtilities::writeVector(writer, getSphere().getCentre());
	writer.writeFloat(getSphere().getRadius(), nullptr);
	writer.exitChunk();
	writer.exitForm();
}
