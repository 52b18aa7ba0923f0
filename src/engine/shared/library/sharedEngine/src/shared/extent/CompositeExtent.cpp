/*
 * Combines child extents, each under its own transform, into one extent stored as a "CMPE" form.
 * Reading takes "EXNT" child forms through ExtentFactory and then a "DATA" chunk with the
 * enclosing box; building from a child list computes that box instead. Segment tests pass the
 * composite's own sphere and box first, then carry the segment into each child's local space and
 * carry hits back out. Writing always produces version 0002.
 */
#include "shared/extent/CompositeExtent.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/core/Exception.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/DataFileUtilities.h"
#include "shared/data/DataFileWriteInterface.h"
#include "shared/extent/ExtentFactory.h"
#include "shared/graphics/DebugRenderer.h"
#include "shared/math/PackedArgb.h"

#include <algorithm>
#include <cstdio>

namespace CompositeExtentNamespace
{
	Tag const cms_compositeTag = makeTag("CMPE");
	Tag const cms_compositeVersion0001 = makeTag("0001");
	Tag const cms_compositeVersion0002 = makeTag("0002");
	Tag const cms_compositeChildTag = makeTag("EXNT");
	Tag const cms_compositeTransformTag = makeTag("TRAN");
	Tag const cms_compositeDataTag = makeTag("DATA");

	// The box built from children is widened by this much on every side, so children spanning x 0
	// to 2 give a box from -0.01 to 2.01.
	float const cms_compositeMargin = 0.01f;
	// Below this segment length the hit point is set to the start instead of being scaled,
	// avoiding a division by a length near zero.
	float const cms_compositeShortestSegment = 1e-4f;

	// Composites read inside composites recurse; a file nesting them deeper than any
	// appearance needs is refused before the stack runs out.
	int const cms_compositeMaximumReadDepth = 32;
	int ms_compositeReadDepth = 0;
}

using namespace CompositeExtentNamespace;

void CompositeExtent::install()
{
	ExtentFactory::registerTag(cms_compositeTag, &CompositeExtent::create);
	ExitChain::add(&CompositeExtent::remove, "CompositeExtent");
}

void CompositeExtent::remove()
{
	ExtentFactory::unregisterTag(cms_compositeTag);
}

std::shared_ptr<Extent> CompositeExtent::create(DataFileReadInterface & reader)
{
	return std::make_shared<CompositeExtent>(reader);
}

CompositeExtent::CompositeExtent(DataFileReadInterface & reader) :
	Extent(),
	m_children(),
	m_box()
{
	// The scope is held for the whole constructor, so composites read by ExtentFactory::create
	// inside the child loop count against the same depth.
	DataFileReadDepthScope const readDepth(ms_compositeReadDepth, cms_compositeMaximumReadDepth, "CompositeExtent", "composites", reader);

	reader.enterForm(cms_compositeTag);
	Tag const version = reader.getCurrentTag();
	if (version != cms_compositeVersion0001 && version != cms_compositeVersion0002)
		DataFileUtilities::reportUnknownVersionTag(reader);
	reader.enterForm(version);

	// Each pass reads one child: its extent form, then its "TRAN" chunk. The loop stops when
	// enterForm of "EXNT" returns false, and the "DATA" chunk must follow.
	while (reader.enterForm(cms_compositeChildTag, true))
	{
		Child child;
		child.extent = ExtentFactory::create(reader);
		FATAL(!child.extent, ("CompositeExtent::create: extent is NULL"));
		reader.enterChunk(cms_compositeTransformTag);
		child.transform = version == cms_compositeVersion0001 ? DataFileUtilities::readTransformAsPositionAndRotation(reader) : DataFileUtilities::readTransform(reader);
		reader.exitChunk();
		reader.exitForm();
		m_children.push_back(child);
	}

	reader.enterChunk(cms_compositeDataTag);
	Vector const min = DataFileUtilities::readVector(reader);
	Vector const max = DataFileUtilities::readVector(reader);
	m_box = AxisAlignedBox(min, max);
	// Only version 0001 stores a sphere. For 0002 the sphere is rebuilt from the box, which
	// matches what write leaves out.
	if (version == cms_compositeVersion0001)
	{
		Vector const centre = DataFileUtilities::readVector(reader);
		float const radius = reader.readFloat();
		setSphere(Sphere(centre, radius));
	}
	else
		setSphere(Sphere(m_box.getCentre(), m_box.getRadius()));
	reader.exitChunk();
	reader.exitForm();
	reader.exitForm();
}

CompositeExtent::CompositeExtent(ChildList const & children) :
	Extent(),
	m_children(children),
	m_box()
{
	for (size_t index = 0; index < m_children.size(); ++index)
	{
		Child const & child = m_children[index];
		if (!child.extent)
		{
			char text[64];
			// Construction stops at the first child without an extent, with an exception naming
			// that child's index.
			snprintf(text, sizeof(text), "extentVector[%zd] has null extent", static_cast<ssize_t>(index));
			throw Exception(text);
		}
		AxisAlignedBox const childBox = child.extent->getBoundingBox();
		// Every corner of the child's box is carried into the composite's space, so a rotated
		// child still lies inside the grown box.
		for (int corner = 0; corner < childBox.getNumberOfCorners(); ++corner)
			m_box.grow(child.transform.rotateTranslate_l2p(childBox.getCorner(corner)));
	}

	Vector const margin(cms_compositeMargin, cms_compositeMargin, cms_compositeMargin);
	m_box = AxisAlignedBox(m_box.getMin() - margin, m_box.getMax() + margin);
	setSphere(Sphere(m_box.getCentre(), m_box.getRadius()));
}

AxisAlignedBox CompositeExtent::getBoundingBox() const
{
	return m_box;
}

bool CompositeExtent::passesBounds(Vector const & start, Vector const & end) const
{
	return Extent::intersect(start, end) && m_box.intersectsSegment(start, end);
}

// This test needs no nearest hit, so it returns at the first child whose local-space segment hits.
bool CompositeExtent::intersect(Vector const & start, Vector const & end) const
{
	if (!passesBounds(start, end))
		return false;
	for (Child const & child : m_children)
		if (child.extent->intersect(child.transform.rotateTranslate_p2l(start), child.transform.rotateTranslate_p2l(end)))
			return true;
	return false;
}

bool CompositeExtent::intersect(Vector const & start, Vector const & end, Vector & point) const
{
	return passesBounds(start, end) && findNearest(start, end, point, nullptr);
}

bool CompositeExtent::intersect(Vector const & start, Vector const & end, Vector & point, Vector & normal) const
{
	return passesBounds(start, end) && findNearest(start, end, point, &normal);
}

// Every hit pulls the end in to the hit point, so later children are asked about the
// shorter segment and the hit kept is the nearest.
bool CompositeExtent::findNearest(Vector const & start, Vector const & end, Vector & point, Vector * const normal) const
{
	Vector nearest = end;
	bool hit = false;
	for (Child const & child : m_children)
	{
		Vector const childStart = child.transform.rotateTranslate_p2l(start);
		Vector const childEnd = child.transform.rotateTranslate_p2l(nearest);
		Vector childPoint;
		Vector childNormal;
		bool const childHit = normal
			? child.extent->intersect(childStart, childEnd, childPoint, childNormal)
			: child.extent->intersect(childStart, childEnd, childPoint);
		if (!childHit)
			continue;
		hit = true;
		nearest = child.transform.rotateTranslate_l2p(childPoint);
		// The normal is only rotated back to parent space, not translated. The last child to hit
		// sets it, and that child's hit is the nearest.
		if (normal)
			*normal = child.transform.rotate_l2p(childNormal);
	}
	if (!hit)
		return false;

	// The point is put back on the caller's segment at the distance of the nearest hit.
	Vector const direction = end - start;
	float const length = direction.magnitude();
	// The hit's distance along the segment is clamped to the segment's length, so the point never
	// passes end. For example, start 0,0,0, end 10,0,0 and nearest 3,4,0 give a distance of 5 and
	// the point 5,0,0.
	if (length >= cms_compositeShortestSegment)
		point = start + direction * (std::min(length, (nearest - start).magnitude()) / length);
	else
		point = start;
	return true;
}

void CompositeExtent::debugDraw(Transform const & transform, PackedArgb const colour, bool const option) const
{
	// The composite box is drawn red and its child boxes blue. Each switches to white when the
	// caller's colour equals it, so the boxes stay distinct. Each child is drawn under the
	// caller's transform combined with the child's own.
	DebugRenderer::drawBox(transform, colour == PackedArgb::red ? PackedArgb::white : PackedArgb::red, option, m_box);
	PackedArgb const childBoxColour = colour == PackedArgb::blue ? PackedArgb::white : PackedArgb::blue;
	for (Child const & child : m_children)
	{
		Transform const childTransform = transform.multiply(child.transform);
		DebugRenderer::drawBox(childTransform, childBoxColour, option, child.extent->getBoundingBox());
		child.extent->debugDraw(childTransform, colour, option);
	}
}

void CompositeExtent::write(DataFileWriteInterface & writer) const
{
	writer.insertForm(cms_compositeTag);
	// This always writes version 0002, which stores no sphere. A 0001 composite written back
	// therefore gets its sphere from the box on the next read.
	writer.insertForm(cms_compositeVersion0002);
	for (Child const & child : m_children)
	{
		writer.insertForm(cms_compositeChildTag);
		child.extent->write(writer);
		writer.insertChunk(cms_compositeTransformTag);
		DataFileUtilities::writeTransform(writer, child.transform);
		writer.exitChunk();
		writer.exitForm();
	}
	writer.insertChunk(cms_compositeDataTag);
	DataFileUtilities::writeVector(writer, m_box.getMin());
	DataFileUtilities::writeVector(writer, m_box.getMax());
	writer.exitChunk();
	writer.exitForm();
	writer.exitForm();
}

// Forwards to every child, including composite children, which in turn forward to theirs.
void CompositeExtent::finishCreation()
{
	for (Child const & child : m_children)
		child.extent->finishCreation();
}

CompositeExtent const * CompositeExtent::asCompositeExtent() const
{
	return this;
}
